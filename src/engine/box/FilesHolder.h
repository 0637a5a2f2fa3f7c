#pragma once
// One list of files that a recording produced (cut songs, or continuous files), kept until they are
// finished or deleted, with their count and total length for the stored-files dialog.
//
// The recording adds files on its own thread while the user interface reads: the list is guarded,
// and readers get copies.

#include "StoredFile.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

namespace Wavoret::Controller::Stream::Streaming {

class FilesHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> StoredFiles READ qml_StoredFiles NOTIFY StoredFilesChanged)
    Q_PROPERTY(qint32 TotalStoredFilesCount READ TotalStoredFilesCount NOTIFY TotalStoredFilesCountChanged)
    Q_PROPERTY(qint64 TotalFilesLengthInSeconds READ TotalFilesLengthInSeconds NOTIFY TotalFilesLengthInSecondsChanged)

public:
    using StoredFileList = QList<std::shared_ptr<StoredFile>>;

    StoredFileList StoredFiles() const;
    void set_StoredFiles(StoredFileList value);
    std::int32_t TotalStoredFilesCount() const;
    void set_TotalStoredFilesCount(std::int32_t value);
    // Recomputed from the list on every read.
    std::int64_t TotalFilesLengthInSeconds() const;
    void set_TotalFilesLengthInSeconds(std::int64_t value);

    // A null file is ignored.
    void AddFile(std::shared_ptr<StoredFile> file);
    // Deletes the unfinished files from the folder of recordings of that content and format.
    QCoro::Task<> ClearAll(QString contentType, QString formatType);
    // Deletes every unfinished file (by its temporary name in destinationFolder) and empties the
    // list; files that cannot be found or deleted are skipped. The deletion is the desktop's usual
    // one: to the trash, or for good where there is none.
    QCoro::Task<> ClearFiles(QString destinationFolder);
    // Empties the list; the count and the length follow.
    void ClearList();
    std::int64_t CalculateTotalFilesLengthInSeconds() const;

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void StoredFilesChanged();
    void TotalStoredFilesCountChanged();
    void TotalFilesLengthInSecondsChanged();

private:
    QList<QObject *> qml_StoredFiles() const;
    void NotifyStoredFiles();
    void NotifyTotalStoredFilesCount();
    void NotifyTotalFilesLengthInSeconds();

    // re-entrant: a subscriber told about a change may read the holder again
    mutable std::recursive_mutex lockObject;
    StoredFileList storedFiles;
    std::int32_t totalStoredFilesCount = 0;
    mutable std::int64_t totalFilesLengthInSeconds = 0;
};

} // namespace Wavoret::Controller::Stream::Streaming
