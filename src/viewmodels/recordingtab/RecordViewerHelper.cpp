/*
 * Turns files on disk into list items for the recording tab. A caller asks for a folder, lists its
 * files, reads one file into a StoredFile and makes the item from that; CreteLocalListItem joins
 * the last two steps. Listing and the reading of times and duration run on the pool with copied
 * arguments, while CreateItem does no waiting and works from the gathered values. No state is kept
 * between calls.
 */
#include "RecordViewerHelper.h"

#include "common/FolderWorker.h"
#include "common/PoolWork.h"
#include "engine/tags/MediaDuration.h"

#include <QDir>
#include <QFileInfo>

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {

using Common::LocalFileType;
using Common::PoolWork;

const RecordViewerHelper::Kind RecordViewerHelper::CUT_SONGS{LocalFileType::RADIO_CUT, QStringLiteral("radio"),
                                                             QStringLiteral("individual"), QStringLiteral("audio")};
const RecordViewerHelper::Kind RecordViewerHelper::CONTINUOUS_RECORDINGS{
    LocalFileType::RADIO_CONTINUE, QStringLiteral("radio"), QStringLiteral("continual"), QStringLiteral("audio")};

QCoro::Task<QString> RecordViewerHelper::GetRecordingFolders(QString recordingType)
{
    const Common::FolderWorker folders;
    co_return co_await folders.GetFolderForRecording(QStringLiteral("radio"), std::move(recordingType));
}

QCoro::Task<QString> RecordViewerHelper::GetDownloadingFolders(QString recordingType)
{
    const Common::FolderWorker folders;
    co_return co_await folders.GetFolderForPodcastDownloading(QStringLiteral("podcast"), std::move(recordingType));
}

QCoro::Task<QStringList> RecordViewerHelper::ListFiles(QString folder, QStringList extensions)
{
    // Folder and extensions are captured by value because the lambda runs on another thread.
    auto list = [folder, extensions] {
        QStringList files;
        // Without a filter for hidden entries QDir leaves hidden files out, and a folder that does
        // not exist gives an empty list. The order is not defined, so callers that need one must
        // sort.
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::NoSort);
        for (const QFileInfo &entry : entries) {
            // exactly: "Song.MP3" and the recorder's temporary files are not recordings
            if (extensions.contains(QLatin1Char('.') + entry.suffix()))
                files.append(entry.absoluteFilePath());
        }
        return files;
    };
    co_return co_await PoolWork::Run(std::move(list));
}

QCoro::Task<RecordViewerHelper::StoredFile> RecordViewerHelper::ReadStoredFile(QString path, ID3Helper *id3Helper)
{
    auto read = [path] {
        const QFileInfo info(path);
        // file systems without creation times give the last change
        const QDateTime born = info.birthTime();
        // The tags stay unset here; they are read after the pool work has come back.
        return StoredFile{path, Common::ShoutCast::MediaDuration::Milliseconds(path),
                          born.isValid() ? born : info.lastModified(), std::nullopt};
    };
    StoredFile storedFile = co_await PoolWork::Run(std::move(read));
    // Lives in the coroutine's frame, so it outlasts the wait below. A helper passed in by the
    // caller must likewise live until this task has ended.
    ID3Helper own;
    ID3Helper &reader = id3Helper != nullptr ? *id3Helper : own;
    storedFile.tags = co_await reader.ReadTags(path);
    co_return storedFile;
}

std::shared_ptr<Types::Local::BroadcastLocalListItem> RecordViewerHelper::CreateItem(const StoredFile &storedFile,
                                                                                     const Kind &kind)
{
    const QFileInfo info(storedFile.path);
    const QString extension = QLatin1Char('.') + info.suffix();
    const QString displayName = DisplayName(storedFile.path);
    auto item = std::make_shared<BroadcastLocalListItem>();
    Types::Local::BroadcastLocalFile &file = *item->file();
    file.set_fullName(info.fileName());
    // where the file lies: what tells two recordings of one song apart and what plays
    file.set_fullPath(info.absoluteFilePath());
    // The identifier and the controller id below are the same text, the file name without its
    // extension; keep the two equal when changing either.
    file.set_fileUID(displayName);
    file.set_fileType(static_cast<int>(kind.fileType));
    file.set_broadcastType(kind.broadcastType);
    file.set_placeType(kind.placeType);
    file.set_fileExtension(extension);
    file.set_streamDisplayType(StreamDisplayType(extension));
    file.set_mediaType(kind.mediaType);
    file.set_fileLength(FileLengthText(storedFile.durationMs));
    // The recorded list is sorted by this value; the text below it is only its display form, down
    // to the minute.
    file.set_dateCreated(storedFile.created);
    file.set_dateCreatedStringFormat(storedFile.created.toString(QStringLiteral("yyyy/MM/dd HH:mm")));
    file.Status()->set_ControllerId(displayName);
    file.set_displayName(displayName);
    // Set first as the fallback; tags that name a source replace it below.
    file.set_fileTakenFromResource(QStringLiteral("Unknown resource"));
    if (storedFile.tags) {
        const QString &cover = storedFile.tags->CoverURL;
        // A cover made up of spaces counts as none. The test works on a copy because remove()
        // changes the string it is called on.
        if (!cover.isEmpty() && !QString(cover).remove(QLatin1Char(' ')).isEmpty())
            file.set_cover(cover);
        if (!storedFile.tags->FileTakenFromResource.isEmpty())
            file.set_fileTakenFromResource(storedFile.tags->FileTakenFromResource);
    }
    return item;
}

QCoro::Task<std::shared_ptr<Types::Local::BroadcastLocalListItem>>
RecordViewerHelper::CreteLocalListItem(QString path, Kind kind, ID3Helper *id3Helper)
{
    const StoredFile storedFile = co_await ReadStoredFile(path, id3Helper);
    auto item = CreateItem(storedFile, kind);
    item->set_BroadcastGroupType(Common::BroadcastType::LOCAL);
    // The title alone is used here, without the artist. With no tags or an empty title the file's
    // name set by CreateItem stays.
    if (storedFile.tags && !storedFile.tags->Title.isEmpty())
        item->file()->set_displayName(storedFile.tags->Title);
    co_return item;
}

// Fractions of a second are cut off and negative durations count as 0. For 4000000 ms there are
// 4000 seconds: 4000 / 60 % 60 is 6, 4000 % 60 is 40 and 4000 / 3600 is 1, giving "1:06:40". 65999
// ms gives "01:05".
QString RecordViewerHelper::FileLengthText(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(milliseconds, 0) / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QStringLiteral("%1:").arg(seconds / 3600) + minutesAndSeconds : minutesAndSeconds;
}

QString RecordViewerHelper::StreamDisplayType(const QString &extension)
{
    // Built once, on the first call. The lookup is case-sensitive and needs the leading dot, so
    // ".MP3" and "mp3" both give the empty text.
    static const QHash<QString, QString> types{
        {QStringLiteral(".mp3"), QStringLiteral("MP3")}, {QStringLiteral(".aac"), QStringLiteral("AAC")},
        {QStringLiteral(".aacp"), QStringLiteral("AAC")}, {QStringLiteral(".mp4"), QStringLiteral("MP4")},
        {QStringLiteral(".wav"), QStringLiteral("WAV")}, {QStringLiteral(".wma"), QStringLiteral("WMA")},
    };
    return types.value(extension, QLatin1String(""));
}

QString RecordViewerHelper::DisplayName(const QString &path)
{
    // Cuts at the last dot only: "Song vol.2.mp3" becomes "Song vol.2".
    return QFileInfo(path).completeBaseName();
}

} // namespace Wavoret::Shared::ViewModel::RecordingTabViewModel
