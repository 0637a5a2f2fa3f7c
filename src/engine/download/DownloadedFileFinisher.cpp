/*
 * Names an episode's file before the transfer and turns the finished transfer into the file the
 * user keeps. The marker put into the in-progress name is the only thing Finish goes by: it
 * decides between a plain rename and tagging, and is taken out again to get the stem of the final
 * name. Renames and the creation of the tagged file run on the pool, and each step is awaited
 * before the next one touches the same file.
 */
#include "DownloadedFileFinisher.h"

#include "common/NameCleaner.h"
#include "common/PoolWork.h"
#include "engine/EngineLog.h"
#include "engine/tags/ID3Helper.h"
#include "platform/TransferJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Wavoret::Downloader {

using Engine::EngineLog;

QString DownloadedFileFinisher::CoreName(const QString &podcastName, const QString &episodeName)
{
    const QString blank = QStringLiteral("_");
    QString name = Common::NameCleaner::GetNameWithoutWrongSymbols(podcastName, blank) + QStringLiteral(" - ")
                   + Common::NameCleaner::GetNameWithoutWrongSymbols(episodeName, blank);
    // A space at the end would otherwise stand right before the copy number, marker or extension
    // added later.
    if (name.endsWith(u' '))
        name.chop(1);
    return name;
}

QString DownloadedFileFinisher::InProgressName(const QString &folder, const QString &coreName, const QString &marker)
{
    // Base names without the last extension are compared, so "X.mp3" and "X.mp4" both take "X" and
    // the next download becomes "X_2".
    QSet<QString> taken;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        taken.insert(file.completeBaseName());
    // While the transfer runs, the downloader keeps the bytes under this name with its part ending.
    const QString part = Platform::TransferJob().PartFile();
    for (int counter = 1;; ++counter) {
        const QString copy = counter == 1 ? QString() : u'_' + QString::number(counter);
        // The full ending is passed in so that the core name is cut for the longest form; marker
        // and part ending are then chopped off again to get the name to compare.
        const QString display = Common::NameCleaner::GetFileName(coreName, QString(), copy + marker + part)
                                    .chopped(marker.size() + part.size());
        if (!taken.contains(display))
            return display + marker;
    }
}

namespace {

// Renames on the pool to a free name base + ending; the new path, or empty when the rename failed.
QCoro::Task<QString> MoveTo(QString from, QString folder, QString base, QString ending)
{
    // The search for a free name and the rename share one job; QFile::rename does not overwrite,
    // so a name taken in between gives an empty result.
    auto move = [from, folder, base, ending] {
        const QString to = Common::NameCleaner::FreePath(folder, base, ending);
        return QFile::rename(from, to) ? to : QString();
    };
    co_return co_await Common::PoolWork::Run(std::move(move));
}

} // namespace

QCoro::Task<QString> DownloadedFileFinisher::Finish(
    QString resultFile, std::shared_ptr<Types::LivingItems::DownloadingItem> entry)
{
    const QFileInfo result(resultFile);
    const QString folder = result.path();
    const QString name = result.fileName();
    const QString audio = QLatin1String(AUDIO_MARKER);
    if (name.contains(QLatin1String(VIDEO_MARKER))) {
        const QString stem = QString(name).remove(QLatin1String(VIDEO_MARKER));
        const QString moved = co_await MoveTo(resultFile, folder, stem, QStringLiteral(".mp4"));
        if (moved.isEmpty())
            QFile::remove(resultFile);
        co_return moved;
    }
    if (!name.contains(audio))
        co_return resultFile;

    // Every name on the way is made from the stem, so that none grows beyond a file name.
    const QString stem = QString(name).remove(audio);
    const QString mp3 = QStringLiteral(".mp3");
    // The marker stays in the name until tagging is done, so an untagged file never stands under
    // the final name.
    const QString withExtension = co_await MoveTo(resultFile, folder, stem, audio + mp3);
    if (withExtension.isEmpty()) {
        QFile::remove(resultFile);
        co_return QString();
    }
    Common::ShoutCast::ID3Items items;
    // Without a history entry the file is still tagged, just without title, artist, source and
    // cover.
    if (entry) {
        items.Title = entry->EpisodeOriginName();
        items.Artist = entry->PodcastOriginName();
        items.FileTakenFromResource = entry->PodcastOriginName();
        items.CoverURL = entry->EpisodeCover();
    }
    items.Album = QLatin1String("");
    const QString tagged = QDir(folder).filePath(Common::NameCleaner::GetFileName(
        QLatin1String(TAGGING_PREFIX) + QFileInfo(withExtension).completeBaseName(), QString(), mp3));
    // Append mode creates the file if it is missing; if that fails, WriteTags is not called at
    // all.
    auto create = [tagged] { return QFile(tagged).open(QIODevice::Append); };
    const bool created = co_await Common::PoolWork::Run(std::move(create));
    const bool written =
        created && co_await Common::ShoutCast::ID3Helper().WriteTags(withExtension, tagged, std::move(items));
    // The untagged source goes whether or not tagging worked, as the caller is promised on
    // failure.
    QFile::remove(withExtension);
    if (!written) {
        EngineLog::Add(QStringLiteral("HandleDownloadAsync : Error"), QStringLiteral("tagging failed: ") + tagged);
        co_return QString();
    }
    co_return co_await MoveTo(tagged, folder, stem, mp3);
}

} // namespace Wavoret::Downloader
