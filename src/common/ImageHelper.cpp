/*
 * Fetches a picture, shrinks it and stores it as a PNG file under a cleaned name.
 * SaveUrlImageToLocalFolder awaits the download first, then hands decoding and writing to PoolWork
 * as one job. A failed fetch or decode is logged and ends in false. TileImageFile builds the path
 * for the store step, so a caller with the same image name finds the same file.
 */
#include "ImageHelper.h"

#include "FileWorker.h"
#include "NameCleaner.h"
#include "PictureFetch.h"
#include "PictureReader.h"
#include "PoolWork.h"
#include "logs/ImprovedLogger.h"

#include <QBuffer>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace Wavoret::Common {

namespace {

// The picture as a PNG of at most MAX_TILE_SIDE on a side; nothing for one that cannot be decoded.
QByteArray TilePicture(const QByteArray &picture)
{
    const QImage image = PictureReader::ReadAtMost(picture, ImageHelper::MAX_TILE_SIDE);
    QByteArray png;
    QBuffer buffer(&png);
    // The order matters: a picture that could not be decoded must not reach save, and save needs
    // the open buffer. A failed save may have left bytes in png, so a fresh empty array is
    // returned, which the caller takes as failure.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return {};
    }
    return png;
}

void LogFailure(const QString &error)
{
    Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("ImageHelper : SaveUrlImageToLocalFolder : Error"), error});
}

} // namespace

QString ImageHelper::TilesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/TilesLogotypes");
}

QString ImageHelper::TileImageFile(const QString &imageName)
{
    return QDir(TilesFolder()).filePath(NameCleaner::GetPlainFileName(imageName, QStringLiteral("image")));
}

QCoro::Task<bool> ImageHelper::SaveUrlImageToLocalFolder(QString imageName, QString imageUrl)
{
    const std::optional<QByteArray> picture = co_await PictureFetch::Get(imageUrl);
    if (!picture) {
        LogFailure(QStringLiteral("the picture could not be fetched (no web address, an error, or too large)"));
        co_return false;
    }
    const QByteArray bytes = *picture;
    const QString file = TileImageFile(imageName);
    // Named, not written inside co_await: g++ 12 destroys a capturing lambda made there twice.
    auto store = [file, bytes] {
        const QByteArray png = TilePicture(bytes);
        if (png.isEmpty()) {
            LogFailure(QStringLiteral("not a picture that can be decoded"));
            return false;
        }
        // The folder has to exist before the file can be written; mkpath also succeeds when it is
        // already there.
        return QDir().mkpath(TilesFolder()) && FileWorker::WriteWholeFile(file, png);
    };
    co_return co_await PoolWork::Run(std::move(store));
}

QString ImageHelper::GetUrlExtension(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid()) {
        return {};
    }
    // Taking the path of the parsed address leaves out a query: /a/logo.png?v=1.2 gives ".png".
    // Searching only the last segment ignores dots in folder names, so /v1.2/logo gives the empty
    // text.
    const QString segment = parsed.path().section(u'/', -1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    return dot < 0 ? QString() : segment.mid(dot);
}

} // namespace Wavoret::Common
