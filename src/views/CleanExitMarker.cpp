/*
 * Passes one bit from a run to the next as the presence of an empty file: Write creates it, Take
 * removes it, and a run that ends without Write leaves none.
 */
#include "CleanExitMarker.h"

#include "common/PoolWork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Wavoret::Shared::Views {

CleanExitMarker::CleanExitMarker()
    : CleanExitMarker(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                      QStringLiteral("/clean-exit"))
{
}

CleanExitMarker::CleanExitMarker(QString file) : file(std::move(file)) {}

QCoro::Task<bool> CleanExitMarker::Take() const
{
    // The path is copied, so the pool work does not depend on this object. A file that cannot be
    // removed counts as absent.
    auto take = [file = file] { return QFile::remove(file); };
    co_return co_await Common::PoolWork::Run(std::move(take));
}

bool CleanExitMarker::Write() const
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return false;
    }
    QSaveFile marker(file);
    return marker.open(QIODevice::WriteOnly) && marker.commit();
}

} // namespace Wavoret::Shared::Views
