/*
 * Keeps a recording's files in step with their announced count and length, and deletes the
 * unfinished ones from disk on request. Changes go through setters that store and notify while
 * holding one recursive mutex, so methods that hold it can call them. Clearing works from a copied
 * list: names are gathered, the disk work is awaited without the lock, and the list is emptied
 * last.
 */
#include "FilesHolder.h"

#include "common/FolderWorker.h"
#include "common/PoolWork.h"
#include "model/ForQml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Wavoret::Controller::Stream::Streaming {

namespace {

// Only a plain name inside the folder, and only a file: an empty or odd name must never reach the
// folder itself or anything outside it.
void DeleteFromFolder(const QDir &folder, const QString &name)
{
    // "../a.mp3" fails here because its file name is "a.mp3"; ".." passes but is stopped by the
    // isFile test below.
    if (name.isEmpty() || QFileInfo(name).fileName() != name) {
        return;
    }
    const QString path = folder.filePath(name);
    if (!QFileInfo(path).isFile()) {
        return;
    }
    if (!QFile::moveToTrash(path)) {
        QFile::remove(path);
    }
}

} // namespace

FilesHolder::StoredFileList FilesHolder::StoredFiles() const
{
    std::lock_guard lock(lockObject);
    return storedFiles;
}

void FilesHolder::set_StoredFiles(StoredFileList value)
{
    std::lock_guard lock(lockObject);
    storedFiles = std::move(value);
    NotifyStoredFiles();
}

std::int32_t FilesHolder::TotalStoredFilesCount() const
{
    std::lock_guard lock(lockObject);
    return totalStoredFilesCount;
}

void FilesHolder::set_TotalStoredFilesCount(std::int32_t value)
{
    std::lock_guard lock(lockObject);
    totalStoredFilesCount = value;
    NotifyTotalStoredFilesCount();
}

std::int64_t FilesHolder::TotalFilesLengthInSeconds() const
{
    // The sum is taken afresh, so a value given to the setter lasts only until the next read;
    // reading emits no signal.
    std::lock_guard lock(lockObject);
    totalFilesLengthInSeconds = CalculateTotalFilesLengthInSeconds();
    return totalFilesLengthInSeconds;
}

void FilesHolder::set_TotalFilesLengthInSeconds(std::int64_t value)
{
    std::lock_guard lock(lockObject);
    totalFilesLengthInSeconds = value;
    NotifyTotalFilesLengthInSeconds();
}

void FilesHolder::AddFile(std::shared_ptr<StoredFile> file)
{
    if (!file) {
        return;
    }
    std::lock_guard lock(lockObject);
    // Appended before the totals are taken: files of 200 and 180 seconds announce a count of 2,
    // then a length of 380.
    storedFiles.append(std::move(file));
    set_TotalStoredFilesCount(static_cast<std::int32_t>(storedFiles.size()));
    set_TotalFilesLengthInSeconds(CalculateTotalFilesLengthInSeconds());
}

QCoro::Task<> FilesHolder::ClearAll(QString contentType, QString formatType)
{
    const QString folder = co_await Common::FolderWorker().GetFolderForRecording(contentType, formatType);
    co_await ClearFiles(folder);
}

QCoro::Task<> FilesHolder::ClearFiles(QString destinationFolder)
{
    QStringList unfinished;
    // StoredFiles() returns a copy, so no lock is held across the co_await below, where the
    // coroutine may resume on another thread than the mutex's owner.
    for (const auto &file : StoredFiles()) {
        if (file && !file->IsFinished()) {
            unfinished.append(file->TempFileName());
        }
    }
    // No folder: nothing can be found, and a relative path must not be tried.
    if (!destinationFolder.isEmpty() && !unfinished.isEmpty()) {
        // The work owns copies of the folder and names and touches neither the holder nor its
        // lock.
        auto work = [destinationFolder, unfinished] {
            const QDir folder(destinationFolder);
            for (const QString &name : unfinished) {
                DeleteFromFolder(folder, name);
            }
        };
        co_await Common::PoolWork::Run(std::move(work));
    }
    // Reached even without a folder or unfinished files; finished files leave the list but stay on
    // disk.
    ClearList();
}

void FilesHolder::ClearList()
{
    std::lock_guard lock(lockObject);
    storedFiles.clear();
    // A count left standing would announce files that are gone.
    set_TotalStoredFilesCount(0);
    set_TotalFilesLengthInSeconds(0);
}

std::int64_t FilesHolder::CalculateTotalFilesLengthInSeconds() const
{
    std::lock_guard lock(lockObject);
    std::int64_t total = 0;
    for (const auto &file : storedFiles) {
        // Null entries can come in through set_StoredFiles; they add nothing to the sum.
        if (file) {
            total += file->FileLengthInSeconds();
        }
    }
    return total;
}

QList<QObject *> FilesHolder::qml_StoredFiles() const
{
    QList<QObject *> objects;
    for (const auto &file : StoredFiles()) {
        objects.append(Wavoret::Model::ForQml(file));
    }
    return objects;
}

void FilesHolder::NotifyStoredFiles()
{
    // Both signals go out under the setter's lock, so a directly connected slot that waits for
    // another thread using this holder would deadlock.
    Q_EMIT PropertyChanged(QStringLiteral("StoredFiles"));
    Q_EMIT StoredFilesChanged();
}

void FilesHolder::NotifyTotalStoredFilesCount()
{
    Q_EMIT PropertyChanged(QStringLiteral("TotalStoredFilesCount"));
    Q_EMIT TotalStoredFilesCountChanged();
}

void FilesHolder::NotifyTotalFilesLengthInSeconds()
{
    Q_EMIT PropertyChanged(QStringLiteral("TotalFilesLengthInSeconds"));
    Q_EMIT TotalFilesLengthInSecondsChanged();
}

} // namespace Wavoret::Controller::Stream::Streaming
