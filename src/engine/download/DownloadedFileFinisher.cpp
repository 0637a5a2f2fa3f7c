#include "DownloadedFileFinisher.h"

#include "common/NameCleaner.h"
#include "common/PoolWork.h"
#include "engine/EngineLog.h"
#include "engine/tags/ID3Helper.h"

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
    if (name.endsWith(u' '))
        name.chop(1);
    return name;
}

QString DownloadedFileFinisher::InProgressName(const QString &folder, const QString &coreName, const QString &marker)
{
    QSet<QString> taken;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        taken.insert(file.completeBaseName());
    if (!taken.contains(coreName))
        return coreName + marker;
    for (int counter = 2;; ++counter) {
        const QString name = coreName + u'_' + QString::number(counter);
        if (!taken.contains(name))
            return name + marker;
    }
}

QString DownloadedFileFinisher::FreePath(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int counter = 2;; ++counter) {
        const QString candidate = info.dir().filePath(
            QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(counter).arg(suffix));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

namespace {

// Renames on the pool; the new path, or empty when the rename failed.
QCoro::Task<QString> MoveTo(QString from, QString wanted)
{
    auto move = [from, wanted] {
        const QString to = DownloadedFileFinisher::FreePath(wanted);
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
        QString finalName = name;
        finalName.replace(QLatin1String(VIDEO_MARKER), QLatin1String(".mp4"));
        const QString moved = co_await MoveTo(resultFile, QDir(folder).filePath(finalName));
        if (moved.isEmpty())
            QFile::remove(resultFile);
        co_return moved;
    }
    if (!name.contains(audio))
        co_return resultFile;

    const QString withExtension = co_await MoveTo(resultFile, resultFile + QStringLiteral(".mp3"));
    if (withExtension.isEmpty()) {
        QFile::remove(resultFile);
        co_return QString();
    }
    Common::ShoutCast::ID3Items items;
    if (entry) {
        items.Title = entry->EpisodeOriginName();
        items.Artist = entry->PodcastOriginName();
        items.FileTakenFromResource = entry->PodcastOriginName();
        items.CoverURL = entry->EpisodeCover();
    }
    items.Album = QLatin1String("");
    const QString taggedName = QLatin1String(TAGGING_PREFIX) + QFileInfo(withExtension).fileName();
    const QString tagged = QDir(folder).filePath(taggedName);
    auto create = [tagged] { return QFile(tagged).open(QIODevice::Append); };
    const bool created = co_await Common::PoolWork::Run(std::move(create));
    const bool written =
        created && co_await Common::ShoutCast::ID3Helper().WriteTags(withExtension, tagged, std::move(items));
    QFile::remove(withExtension);
    if (!written) {
        EngineLog::Add(QStringLiteral("HandleDownloadAsync : Error"), QStringLiteral("tagging failed: ") + tagged);
        co_return QString();
    }
    QString finalName = taggedName;
    finalName.remove(QLatin1String(TAGGING_PREFIX)).remove(audio);
    co_return co_await MoveTo(tagged, QDir(folder).filePath(finalName));
}

} // namespace Wavoret::Downloader
