#pragma once
// Finds the folders of recordings, downloaded episodes, the log and the private settings files.
// Folders the user chose are kept by tokens; one that is gone or unwritable falls back to its
// default folder, and a role left without any usable folder is reported to the client once.
// Folders are absolute paths; empty text stands for no folder. Holds no state of its own.

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace Wavoret::Common {

class FolderWorker {
public:
    static constexpr auto EPISODE_HISTORY_FILE = "EpisodeDownloadingHistory.txt";

    // The music library (a Music folder in the home folder when the system names none); on the
    // console the application's cache folder.
    QString GetDefaultFolderDueToDeviceFamily() const;

    // contentType "radio" with formatType "individual" (cut songs) or "continual" (continuous files).
    QCoro::Task<QString> GetFolderForRecording(QString contentType, QString formatType) const;
    // contentType "podcast" with formatType "individual".
    QCoro::Task<QString> GetFolderForPodcastDownloading(QString contentType, QString formatType) const;
    QCoro::Task<QString> GetFolderForLogging() const;
    // The download-history file when it exists; the start-up creates it at EpisodeHistoryFilePath().
    QCoro::Task<QString> GetEpisodeHistoryFile() const;
    static QString EpisodeHistoryFilePath();

    // Registers the role's default folder, creating it when needed.
    QCoro::Task<bool> ResetTrackFolder() const;
    QCoro::Task<bool> ResetContinuousFolder() const;
    QCoro::Task<bool> ResetPodcastFolder() const;

    // Registers a folder the user chose; false, and the settings unchanged, when it cannot be used.
    bool SetTrackFolder(const QString &folder) const;
    bool SetContinuousFolder(const QString &folder) const;
    bool SetPodcastFolder(const QString &folder) const;

    // True when the role's folder is usable, after falling back to the default when needed.
    QCoro::Task<bool> CheckForCutFolderExisting() const;
    QCoro::Task<bool> CheckForContinueFolderExisting() const;
    QCoro::Task<bool> CheckForPodcastFolderExisting() const;
    QCoro::Task<> CheckForFolderExisting() const;

    // Deletes the temporary recording files an earlier run left, but a continuous recording left under
    // its temporary name gets its result name; keptRecordings, when given, gets the names those got.
    // True when both folders were cleaned.
    QCoro::Task<bool> CleanTemporaryFiles(QStringList *keptRecordings = nullptr) const;
};

} // namespace Wavoret::Common
