#pragma once
// The recording tab's shared steps: the folder that holds a kind of file, the recordings a folder
// holds, and the list item of one stored file, filled from its name, its times, its duration and its
// ID3 tags. Files are read on the pool; items are made on the caller's (user interface) thread.

#include "engine/tags/ID3Helper.h"
#include "model/enums/ApplicationEnums.h"
#include "model/local/BroadcastLocalListItem.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {

class RecordViewerHelper {
public:
    using ID3Helper = Common::ShoutCast::ID3Helper;
    using BroadcastLocalListItem = Types::Local::BroadcastLocalListItem;

    // What a kind of file is in the lists: cut songs, continuous recordings, downloaded episodes.
    struct Kind {
        Common::LocalFileType fileType;
        QString broadcastType; // "radio", "podcast"
        QString placeType;     // "individual", "continual"
        QString mediaType;     // "audio", "video"
    };
    // What the tab reads of one file.
    struct StoredFile {
        QString path;
        qint64 durationMs = 0;
        QDateTime created;
        std::optional<Common::ShoutCast::ID3Items> tags;
    };

    static const Kind CUT_SONGS;
    static const Kind CONTINUOUS_RECORDINGS;

    // "individual" (cut songs) or "continual" (continuous recordings); empty text for no folder.
    static QCoro::Task<QString> GetRecordingFolders(QString recordingType);
    // The downloaded episodes' folder ("individual"); empty text for no folder.
    static QCoro::Task<QString> GetDownloadingFolders(QString recordingType);

    // The folder's own files (not its subfolders') whose extension is exactly one of these (".mp3"),
    // as the system lists them.
    static QCoro::Task<QStringList> ListFiles(QString folder, QStringList extensions);
    // A null id3Helper: one of its own.
    static QCoro::Task<StoredFile> ReadStoredFile(QString path, ID3Helper *id3Helper);

    // The item with every field but the display name, which each list forms its own way.
    static std::shared_ptr<BroadcastLocalListItem> CreateItem(const StoredFile &storedFile, const Kind &kind);
    // The search's item: named by the tags' title, else by the file's name.
    static QCoro::Task<std::shared_ptr<BroadcastLocalListItem>> CreteLocalListItem(QString path, Kind kind,
                                                                                   ID3Helper *id3Helper);

    // "mm:ss", with the hours in front from an hour on ("1:05:00").
    static QString FileLengthText(qint64 milliseconds);
    // "MP3", "AAC", "MP4", "WAV", "WMA" by the extension (".mp3"); empty text for any other.
    static QString StreamDisplayType(const QString &extension);
    // The file's name without its extension.
    static QString DisplayName(const QString &path);
};

} // namespace Wavoret::Shared::ViewModel::RecordingTabViewModel
