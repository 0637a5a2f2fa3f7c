/*
 * Chooses between two localised button texts by the downloader state.
 */
#include "DownloadButtonContentConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Downloading {

QVariant DownloadButtonContentConverter::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::ShadowDownloaderState;
    // Only a present, unreadable value stops here. An absent one goes on as an empty optional,
    // which equals neither state and so gives the download text.
    if (IsWrongType(value, ConverterInput::Int32)) {
        return {};
    }
    const auto state = ConverterInput::Int32(value);
    const bool running = state == qint32(DOWNLOADING) || state == qint32(PAUSED);
    return Text(running ? QStringLiteral("downloadButton_Cancel") : QStringLiteral("downloadButton_Download"));
}

} // namespace Wavoret::Shared::Converters::Downloading
