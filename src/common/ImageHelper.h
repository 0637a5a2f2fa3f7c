#pragma once
// Keeps remote pictures (secondary-tile logos) in the application's "TilesLogotypes" folder.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Common {

class ImageHelper {
public:
    // Larger pictures are refused rather than held in memory.
    static constexpr qint64 MAX_IMAGE_BYTES = 8 * 1024 * 1024;

    static QString TilesFolder();
    // The picture at an http or https address, stored whole under
    // NameCleaner::GetPlainFileName(imageName, "image") or not at all. Call on the main thread:
    // the request runs on its event loop.
    static QCoro::Task<bool> SaveUrlImageToLocalFolder(QString imageName, QString imageUrl);
    // ".png" for an address whose last path segment is logo.png; empty text without a dot.
    static QString GetUrlExtension(const QString &url);
};

} // namespace Wavoret::Common
