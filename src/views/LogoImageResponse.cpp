/*
 * Keeps the picture before it signals the end, because the engine asks for the texture once
 * finished arrives.
 */
#include "LogoImageResponse.h"

namespace Wavoret::Shared::Views {

QQuickTextureFactory *LogoImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(image);
}

void LogoImageResponse::Finish(QImage picture)
{
    image = std::move(picture);
    Q_EMIT finished();
}

} // namespace Wavoret::Shared::Views
