#pragma once
// Keeps remote pictures (secondary-tile logos) in the application's "TilesLogotypes" folder.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Common {

class ImageHelper {
public:
    // The longest side of a stored picture: a launcher's icon, which the desktop decodes again.
    static constexpr int MAX_TILE_SIDE = 256;

    static QString TilesFolder();
    // Where SaveUrlImageToLocalFolder keeps the picture of that name.
    static QString TileImageFile(const QString &imageName);
    // The picture at an http or https address (PictureFetch's and PictureReader's bounds), decoded and
    // stored as PNG at most MAX_TILE_SIDE on a side under NameCleaner::GetPlainFileName(imageName,
    // "image"), or not at all.
    static QCoro::Task<bool> SaveUrlImageToLocalFolder(QString imageName, QString imageUrl);
    // ".png" for an address whose last path segment is logo.png; empty text without a dot.
    static QString GetUrlExtension(const QString &url);
};

} // namespace Wavoret::Common
