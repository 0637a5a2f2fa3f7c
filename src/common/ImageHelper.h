#pragma once
// Keeps remote pictures (secondary-tile logos) in the application's "TilesLogotypes" folder.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Common {

class ImageHelper {
public:
    static QString TilesFolder();
    // Where SaveUrlImageToLocalFolder keeps the picture of that name.
    static QString TileImageFile(const QString &imageName);
    // The picture at an http or https address (PictureFetch's bounds), stored whole under
    // NameCleaner::GetPlainFileName(imageName, "image") or not at all.
    static QCoro::Task<bool> SaveUrlImageToLocalFolder(QString imageName, QString imageUrl);
    // ".png" for an address whose last path segment is logo.png; empty text without a dot.
    static QString GetUrlExtension(const QString &url);
};

} // namespace Wavoret::Common
