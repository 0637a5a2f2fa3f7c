/*
 * Exercises the lists of recorded files, first in memory and then against real folders under a
 * temporary home. Entries come from File, which touches no disk, so a test that needs the file
 * itself writes it separately under the same name. The clearing tests lay out more files than the
 * list names and then check which ones are left. Together they fix the rule that clearing empties
 * the list but takes from the disk only unfinished files, by plain name, in the folder given.
 */
#include "engine/box/FilesHolder.h"
#include "engine/box/StreamFilesHolder.h"

#include "common/FolderWorker.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using namespace Wavoret::Controller::Stream::Streaming;
using namespace Wavoret::Testing;
using Wavoret::Common::FolderWorker;

namespace {

// The name and length are only stored, not checked, so a test can list files that do not exist or
// names that point elsewhere.
std::shared_ptr<StoredFile> File(const QString &tempName, qint64 seconds, bool finished = false)
{
    auto file = std::make_shared<StoredFile>();
    file->set_TempFileName(tempName);
    file->set_FileLengthInSeconds(seconds);
    file->set_IsFinished(finished);
    return file;
}

bool Exists(const QString &folder, const QString &name)
{
    return QFileInfo::exists(QDir(folder).filePath(name));
}

class FilesHolderTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // a desktop session has it; the trash is made inside
        ASSERT_TRUE(QDir().mkpath(Home() + QStringLiteral("/.local/share")));
    }
};

} // namespace

TEST_F(FilesHolderTest, CountAndLengthFollowTheFilesAdded)
{
    FilesHolder holder;
    QStringList notified;
    QObject::connect(&holder, &FilesHolder::PropertyChanged, [&notified](const QString &name) { notified << name; });

    // A null file is ignored completely: no entry and no notification.
    holder.AddFile(nullptr);
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_EQ(holder.TotalStoredFilesCount(), 0);

    const auto first = File(QStringLiteral("~a-1"), 100);
    const auto second = File(QStringLiteral("~a-2"), 20);
    holder.AddFile(first);
    holder.AddFile(second);
    EXPECT_EQ(holder.TotalStoredFilesCount(), 2);
    EXPECT_EQ(holder.TotalFilesLengthInSeconds(), 120);
    EXPECT_EQ(holder.StoredFiles(), (FilesHolder::StoredFileList{first, second}));
    // Each added file notifies twice, the count first and then the length, which makes four names
    // for two files.
    EXPECT_EQ(notified, (QStringList{"TotalStoredFilesCount", "TotalFilesLengthInSeconds", "TotalStoredFilesCount",
                                     "TotalFilesLengthInSeconds"}));

    // the recorder lengthens the current file as packs arrive
    first->set_FileLengthInSeconds(130);
    // 130 + 20: the total follows a file already in the list, while a sum kept from the time of
    // adding would still say 120.
    EXPECT_EQ(holder.TotalFilesLengthInSeconds(), 150);

    holder.ClearList();
    EXPECT_TRUE(holder.StoredFiles().isEmpty());
    EXPECT_EQ(holder.TotalStoredFilesCount(), 0);
    EXPECT_EQ(holder.TotalFilesLengthInSeconds(), 0);
}

TEST_F(FilesHolderTest, FilesAddedFromSeveralThreadsAreAllKept)
{
    FilesHolder holder;
    constexpr int threads = 4;
    constexpr int filesPerThread = 100;
    std::vector<std::thread> recorders;
    for (int t = 0; t < threads; ++t) {
        recorders.emplace_back([&holder] {
            for (int i = 0; i < filesPerThread; ++i) {
                // Four threads add 100 files of 3 seconds each, so 400 entries and 1200 seconds
                // are expected; an entry lost between threads would show in these numbers.
                holder.AddFile(File(QStringLiteral("~x"), 3));
            }
        });
    }
    for (std::thread &recorder : recorders) {
        // All threads must have ended before the holder is read, and before it is destroyed, since
        // they hold a reference to it.
        recorder.join();
    }
    EXPECT_EQ(holder.StoredFiles().size(), threads * filesPerThread);
    EXPECT_EQ(holder.TotalStoredFilesCount(), threads * filesPerThread);
    EXPECT_EQ(holder.TotalFilesLengthInSeconds(), 3 * threads * filesPerThread);
}

TEST_F(FilesHolderTest, ClearingDeletesOnlyUnfinishedFilesOfTheList)
{
    const QString folder = Music() + QStringLiteral("/recordings");
    // The song lies in the folder but is not put in the list, so it shows whether clearing goes by
    // the list or by the folder's contents.
    const QStringList onDisk = {"~a-unfinished", "~a-finished", "song.mp3"};
    for (const QString &name : onDisk) {
        WriteText(QDir(folder).filePath(name), "audio");
    }
    FilesHolder holder;
    holder.AddFile(File(QStringLiteral("~a-unfinished"), 10));
    holder.AddFile(File(QStringLiteral("~a-finished"), 10, true));
    // This one has no file on disk, as when the user has already removed it; clearing has to carry
    // on past it.
    holder.AddFile(File(QStringLiteral("~a-gone"), 10));
    // names that must never reach the folder itself or outside it
    holder.AddFile(File(QString(), 10));
    // Seen from the recordings folder this name leads to the song in the music folder, which is
    // written next so that a wrong deletion would be noticed.
    holder.AddFile(File(QStringLiteral("../song.mp3"), 10));
    WriteText(Music() + QStringLiteral("/song.mp3"), "outside");

    ASSERT_TRUE(RunTask(holder.ClearFiles(folder)));

    EXPECT_FALSE(Exists(folder, QStringLiteral("~a-unfinished")));
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("/.local/share/Trash/files/~a-unfinished")))
        << "deleted the usual way, so the user can still get it back";
    // A finished recording stays on disk although its entry leaves the list with the others.
    EXPECT_TRUE(Exists(folder, QStringLiteral("~a-finished")));
    EXPECT_TRUE(Exists(folder, QStringLiteral("song.mp3")));
    EXPECT_TRUE(Exists(Music(), QStringLiteral("song.mp3")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(holder.StoredFiles().isEmpty());
    EXPECT_EQ(holder.TotalStoredFilesCount(), 0);
}

// Each list is cleared in its own folder: a cut song's name found among the continuous files is
// not touched, and the other way round.
TEST_F(FilesHolderTest, StreamFilesAreClearedFromTheirOwnFolders)
{
    ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    const QString cutFolder =
        RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    const QString continueFolder =
        RunTask(FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("continual"))).value();
    ASSERT_FALSE(cutFolder.isEmpty());
    ASSERT_NE(cutFolder, continueFolder);
    // Both names are written into both folders, so a list cleared in the wrong folder would find a
    // file there and delete it.
    for (const QString &folder : {cutFolder, continueFolder}) {
        WriteText(QDir(folder).filePath(QStringLiteral("~cut")), "audio");
        WriteText(QDir(folder).filePath(QStringLiteral("~continue")), "audio");
    }

    StreamFilesHolder files;
    files.StreamCutFiles().AddFile(File(QStringLiteral("~cut"), 200));
    files.StreamContinueFiles().AddFile(File(QStringLiteral("~continue"), 3600));
    ASSERT_TRUE(RunTask(files.ClearAll()));

    // Of the four files exactly two go: each list's own name in its own folder.
    EXPECT_FALSE(Exists(cutFolder, QStringLiteral("~cut")));
    EXPECT_TRUE(Exists(cutFolder, QStringLiteral("~continue")));
    EXPECT_FALSE(Exists(continueFolder, QStringLiteral("~continue")));
    EXPECT_TRUE(Exists(continueFolder, QStringLiteral("~cut")));
    EXPECT_EQ(files.StreamCutFiles().TotalStoredFilesCount(), 0);
    EXPECT_EQ(files.StreamContinueFiles().TotalStoredFilesCount(), 0);
}
