#pragma once
// One picture that the markup asked the logo provider for. It lives on the user interface thread,
// where the provider finishes it; the engine reads the picture from its own loading thread afterwards.

#include <QImage>
#include <QQuickImageResponse>

namespace Wavoret::Shared::Views {

class LogoImageResponse : public QQuickImageResponse {
public:
    QQuickTextureFactory *textureFactory() const override;

    // Exactly once per response: the engine keeps the response until it has finished.
    void Finish(QImage picture);

private:
    QImage image;
};

} // namespace Wavoret::Shared::Views
