/*
 * Checks where recordings and podcasts are stored, inside a temporary home directory. A table of
 * roles lets the same steps run for cut songs, continuous recordings and podcasts: setting a
 * folder stores a path and a token, and asking for it returns a usable folder or falls back to the
 * default. Further tests cover the cleaning of temporary files at start and whole-file reading and
 * writing. The fixture gives each test an empty chosen folder and undoes changes to its
 * permissions.
 */
#include "common/Core.h"
#include "common/FileWorker.h"
#include "common/FolderWorker.h"
#include "common/settings/ApplicationSettings.h"
#include "platform/FolderAccessList.h"

#include "QuietWavoretClient.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <atomic>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace Wavoret::Common;
using namespace Wavoret::Common::Settings;
using namespace Wavoret::Testing;
using Wavoret::Platform::FolderAccessList;

namespace {

// Counts the library errors shown to the user. The counter is atomic so that the tests can poll it
// whatever thread makes the call.
class CountingClient : public QuietWavoretClient {
public:
    std::atomic<int> libraryErrors{0};

    QCoro::Task<> ShowWindowsLibraryError() override
    {
        ++libraryErrors;
        co_return;
    }
};

// One folder role as a set of calls: get asks for the folder to record into, set chooses another
// one, and path and token read back what the settings hold.
struct RoleCase {
    const char *name;
    QString defaultFolder;
    std::function<QCoro::Task<QString>()> get;
    std::function<bool(const QString &)> set;
    std::function<QString()> path;
    std::function<QString()> token;
};

// Built on the first call and kept until the program ends, so the tests may hold references into
// it. A role is picked by a pair of content and format, for example "radio" with "continual".
const std::vector<RoleCase> &Roles()
{
    static const std::vector<RoleCase> roles = {
        {"cut songs", QStringLiteral("Wavoret Recorded Music"),
         [] { return FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual")); },
         [](const QString &f) { return FolderWorker().SetTrackFolder(f); }, &ApplicationSettings::LocationRecordedTracks,
         &ApplicationSettings::LocationRecordedTracksToken},
        {"continuous recordings", QStringLiteral("Wavoret Recorded Streams"),
         [] { return FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("continual")); },
         [](const QString &f) { return FolderWorker().SetContinuousFolder(f); },
         &ApplicationSettings::LocationContinuousRecordings, &ApplicationSettings::LocationContinuousRecordingsToken},
        {"podcasts", QStringLiteral("Wavoret Podcasts"),
         [] { return FolderWorker().GetFolderForPodcastDownloading(QStringLiteral("podcast"), QStringLiteral("individual")); },
         [](const QString &f) { return FolderWorker().SetPodcastFolder(f); }, &ApplicationSettings::LocationPodcasts,
         &ApplicationSettings::LocationPodcastsToken},
    };
    return roles;
}

class FolderTest : public TempHomeTest {
protected:
    static QString Chosen() { return Home() + QStringLiteral("/chosen"); }

    void SetUp() override
    {
        TempHomeTest::SetUp();
        QDir(Chosen()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Chosen()));
    }

    void TearDown() override
    {
        // A client set by a test is a local of its body and is gone by now, so the pointer must
        // not carry over to the next test.
        Core::SetWavoretClient(nullptr);
        // Removing entries from a folder needs write and execute rights on it, so a read-only
        // folder has to be opened up first.
        QFile::setPermissions(Chosen(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(Chosen()).removeRecursively();
        // Covers the case where a test left a file at this path, which removing a directory does
        // not touch.
        QFile::remove(Chosen());
        TempHomeTest::TearDown();
    }
};

} // namespace

TEST_F(FolderTest, FreshInstallationGetsTheDefaultFolders)
{
    ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    for (const RoleCase &role : Roles()) {
        SCOPED_TRACE(role.name);
        const QString expected = Music() + u'/' + role.defaultFolder;
        EXPECT_TRUE(QFileInfo(expected).isDir());
        EXPECT_EQ(role.path(), expected);
        // The token must lead to the same folder as the stored path, since the two are kept
        // separately.
        EXPECT_EQ(FolderAccessList::Instance().GetFolder(role.token()).value_or(QString()), expected);
    }
}

// Many recordings starting together each find the folder, also while it is being made again.
TEST_F(FolderTest, RecordingsAskingAtOnceAllGetTheFolder)
{
    const RoleCase &role = Roles().front();
    const QString expected = Music() + u'/' + role.defaultFolder;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // From the second round on, the settings still name the folder although it is gone, so the
        // callers meet while it is being made again.
        QDir(expected).removeRecursively();
        std::vector<QCoro::Task<QString>> asks;
        for (int i = 0; i < 32; ++i) {
            // Each call starts its task at once, so the 32 requests are under way before the first
            // result is collected.
            asks.push_back(role.get());
        }
        for (auto &ask : asks) {
            // A task that does not finish becomes an empty string and fails the comparison as
            // well.
            EXPECT_EQ(RunTask(std::move(ask)).value_or(QString()), expected);
        }
    }
}

// A chosen folder that can no longer be used is replaced by the default folder.
TEST_F(FolderTest, BrokenChosenFolderFallsBackToTheDefault)
{
    struct Breakage {
        const char *what;
        std::function<void()> apply;
    };
    std::vector<Breakage> breakages = {
        {"deleted", [] { QDir(Chosen()).removeRecursively(); }},
        {"replaced by a file", [] { QDir(Chosen()).removeRecursively(); WriteText(Chosen(), "x"); }},
    };
    if (geteuid() != 0) {  // permissions do not bind root
        breakages.push_back({"read-only", [] { QFile::setPermissions(Chosen(), QFile::ReadOwner | QFile::ExeOwner); }});
    }
    for (std::size_t i = 0; i < Roles().size(); ++i) {
        const RoleCase &role = Roles()[i];
        // Gives each role one kind of breakage: the first is deleted, the second replaced by a
        // file, the third made read-only. For root only two kinds exist, so the third role wraps
        // round to 2 % 2 = 0, deleted.
        const Breakage &breakage = breakages[i % breakages.size()];
        SCOPED_TRACE(std::string(role.name) + ", " + breakage.what);
        // The round before may have left the folder missing or a file in its place, so both are
        // cleared before it is made again.
        QDir(Chosen()).removeRecursively();
        QFile::remove(Chosen());
        ASSERT_TRUE(QDir().mkpath(Chosen()));
        ASSERT_TRUE(role.set(Chosen()));
        // Shows that the choice took effect, so that the default seen after the breakage really is
        // a fallback.
        EXPECT_EQ(RunTask(role.get()).value_or(QString()), Chosen());

        breakage.apply();
        const QString expected = Music() + u'/' + role.defaultFolder;
        EXPECT_EQ(RunTask(role.get()).value_or(QString()), expected);
        // The fallback is also stored, so the settings no longer point to the broken folder.
        EXPECT_EQ(role.path(), expected);
        // Without this, the next round and the teardown could not clear a read-only folder.
        QFile::setPermissions(Chosen(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(FolderTest, ChoosingAFolderDropsTheReplacedToken)
{
    const RoleCase &role = Roles().front();
    ASSERT_TRUE(role.set(Chosen()));
    const QString first = role.token();
    // Only an existing folder can be chosen, as the missing one below shows, and the music folder
    // may not have been made yet.
    ASSERT_TRUE(QDir().mkpath(Music()));
    ASSERT_TRUE(role.set(Music()));
    EXPECT_NE(role.token(), first);
    EXPECT_FALSE(FolderAccessList::Instance().GetFolder(first).has_value()) << "the replaced token is still kept";

    // A folder that cannot be used changes nothing.
    EXPECT_FALSE(role.set(Home() + QStringLiteral("/missing")));
    EXPECT_EQ(role.path(), Music());
}

TEST_F(FolderTest, UnusableLibraryIsReportedToTheClientOnce)
{
    CountingClient client;
    Core::SetWavoretClient(&client);
    // With a file at this path no folder can be made below it, so both the role's folder and the
    // default fail.
    WriteText(Music(), "a file where the music library belongs");

    const RoleCase &role = Roles().front();
    // The "?" stands for a task that did not finish. An empty string therefore means that the call
    // completed and found no usable folder.
    EXPECT_EQ(RunTask(role.get()).value_or(QStringLiteral("?")), QString());
    EXPECT_EQ(RunTask(role.get()).value_or(QStringLiteral("?")), QString());
    EXPECT_FALSE(RunTask(FolderWorker().CheckForCutFolderExisting()).value_or(true));
    ASSERT_TRUE(WaitUntil([&] { return client.libraryErrors > 0; }));
    // The condition is never true, so this just lets 100 ms pass, in which a second report would
    // arrive. Three failed calls in a row must produce one report.
    WaitUntil([] { return false; }, 100ms);
    EXPECT_EQ(client.libraryErrors, 1);

    // Once the folder works again, a new failure is reported again.
    ASSERT_TRUE(QFile::remove(Music()));
    // This success is what arms the report again; without it the next failure would count as part
    // of the first one and stay silent.
    EXPECT_EQ(RunTask(role.get()).value_or(QString()), Music() + u'/' + role.defaultFolder);
    QDir(Music()).removeRecursively();
    WriteText(Music(), "x");
    EXPECT_EQ(RunTask(role.get()).value_or(QStringLiteral("?")), QString());
    EXPECT_TRUE(WaitUntil([&] { return client.libraryErrors == 2; }));
}

// Content and format are matched exactly, including upper and lower case, and each call serves its
// own content only. Other pairs give an empty path.
TEST_F(FolderTest, OnlyTheNamedRolesHaveFolders)
{
    const std::vector<std::pair<QString, QString>> recording = {
        {"Radio", "individual"}, {"radio", "Individual"}, {"podcast", "individual"}, {"radio", ""}};
    for (const auto &[content, format] : recording) {
        EXPECT_EQ(RunTask(FolderWorker().GetFolderForRecording(content, format)).value_or(QStringLiteral("?")), QString())
            << content.toStdString() << ", " << format.toStdString();
    }
    const std::vector<std::pair<QString, QString>> podcast = {{"podcast", "continual"}, {"Podcast", "individual"}, {"radio", "individual"}};
    for (const auto &[content, format] : podcast) {
        EXPECT_EQ(RunTask(FolderWorker().GetFolderForPodcastDownloading(content, format)).value_or(QStringLiteral("?")), QString())
            << content.toStdString() << ", " << format.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Music())) << "no folder is made for a wrong role";
}

TEST_F(FolderTest, TemporaryFilesOfAnEarlierRunAreCleanedAtStart)
{
    // Creates the folders and stores their paths, which the lines below read.
    ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    const QString cut = ApplicationSettings::LocationRecordedTracks();
    const QString continuous = ApplicationSettings::LocationContinuousRecordings();
    // One file before the cleaning; kept says whether it should still be there under that name
    // afterwards.
    struct File {
        QString folder;
        QString name;
        bool kept;
    };
    // What goes depends on the folder as well as the prefix: "~dGVtcGN1dGZpbGU=-" is cleaned among
    // the cut songs but left alone among the continuous recordings. The comparison respects case,
    // so "~awrsaw5n-0f1e" stays.
    const std::vector<File> files = {
        {cut, "~aWRsaW5n-0f1e", false},
        {cut, "~dGVtcGN1dGZpbGU=-0f1eQXJ0aXN0", false},
        {cut, "~dGVtcGNvbnRpbnVlZmlsZQ==-QXJ0", true},
        {cut, "Artist - Title.mp3", true},
        {cut, "~awrsaw5n-0f1e", true},
        {continuous, "~aWRsaW5n-77aa", false},
        {continuous, "~dGVtcGNvbnRpbnVlZmlsZQ==-U3RhdGlvbg", false},
        {continuous, "~dGVtcGN1dGZpbGU=-0f1e", true},
        {continuous, "Station_01_02_2024.mp3", true},
    };
    for (const File &f : files) {
        WriteText(f.folder + u'/' + f.name, "audio");
    }
    EXPECT_TRUE(RunTask(FolderWorker().CleanTemporaryFiles()).value_or(false));
    for (const File &f : files) {
        EXPECT_EQ(QFile::exists(f.folder + u'/' + f.name), f.kept) << f.name.toStdString();
    }
}

TEST_F(FolderTest, ARecordingLeftUnderItsTemporaryNameIsKeptUnderItsResultNameAtStart)
{
    ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    const QString folder = ApplicationSettings::LocationContinuousRecordings();
    const QString head = QStringLiteral("~dGVtcGNvbnRpbnVlZmlsZQ==-");
    // Occupies the name that the first case below would get, so that recording must become " (2)"
    // and this one must not be overwritten.
    WriteText(folder + QStringLiteral("/Radio Eins 2024_01_02 10-00-00.mp3"), "an earlier recording");
    // Set as the modification time of each file. The last two cases take their names from it,
    // because their temporary names do not yield one.
    const QDateTime written(QDate(2024, 3, 4), QTime(5, 6, 7));
    // Each row gives the temporary name, the contents and the expected final name. In the last two
    // the contents choose the ending: the one starting with ID3 becomes .mp3, the other .aac, so
    // the same date does not make them collide.
    const struct {
        QString temporary;
        QByteArray bytes;
        QString kept;
    } cases[] = {
        {head + QStringLiteral("UmFkaW8gRWlucyAyMDI0XzAxXzAyIDEwLTAwLTAwLm1wMw=="), "ID3 a",
         QStringLiteral("Radio Eins 2024_01_02 10-00-00 (2).mp3")},
        {head + QStringLiteral("w5Zrb2Z1bmsgMjAyNF8wMV8wMiAxMC0wMC0wMC5hYWM="), "adts b",
         QString::fromUtf8("\u00d6kofunk 2024_01_02 10-00-00.aac")},
        // the file-safe alphabet, and a name no file may have
        {head + QStringLiteral("SmF6ej4-PjIwMjQuYWFj"), "adts c", QStringLiteral("Jazz___2024.aac")},
        // a digest stands for a name too long: the bytes tell the kind
        {head + QStringLiteral("LXEWQrcmsEQBYnyp-6wy9chTD7GQPMTbAiWHF5IaSIE="), "ID3 d",
         QStringLiteral("Recording 2024-03-04 05-06-07.mp3")},
        {head + QStringLiteral("qTTM9Sg1C9fLf9dcgSOBlwZSbtEr9Mp8tMkUxTiFhsM="), "adts e",
         QStringLiteral("Recording 2024-03-04 05-06-07.aac")},
    };
    for (const auto &c : cases) {
        WriteText(folder + u'/' + c.temporary, c.bytes);
        QFile file(folder + u'/' + c.temporary);
        // The time can only be set through an open file, hence the open in the same condition.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    QStringList kept;
    // The final names of the rescued recordings are added to the list that is passed in.
    EXPECT_TRUE(RunTask(FolderWorker().CleanTemporaryFiles(&kept)).value_or(false));
    QStringList expected;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kept.toStdString());
        EXPECT_FALSE(QFile::exists(folder + u'/' + c.temporary));
        QFile file(folder + u'/' + c.kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes must be unchanged: the recording gets a new name, not new contents.
        EXPECT_EQ(file.readAll(), c.bytes);
        expected.append(c.kept);
    }
    // The order in which files are found in a folder is not fixed, so both lists are sorted before
    // comparing.
    kept.sort();
    expected.sort();
    EXPECT_EQ(kept, expected);
    // once kept, never again
    EXPECT_TRUE(RunTask(FolderWorker().CleanTemporaryFiles(&kept)).value_or(false));
    // The second run gets the list that is already filled. An unchanged size shows that it added
    // nothing and did not rename the kept files once more.
    EXPECT_EQ(kept.size(), expected.size());
}

TEST_F(FolderTest, ConsoleKeepsItsFoldersInTheCache)
{
    // The device family decides the base folder: with this value it is the application's cache,
    // and the music folder is not even created.
    StoreSetting(QStringLiteral("DeviceFamily"), QStringLiteral("Windows.Xbox"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    EXPECT_EQ(FolderWorker().GetDefaultFolderDueToDeviceFamily(), cache);
    ASSERT_TRUE(RunTask(FolderWorker().CheckForFolderExisting()));
    EXPECT_EQ(ApplicationSettings::LocationPodcasts(), cache + QStringLiteral("/Wavoret Podcasts"));
    EXPECT_EQ(RunTask(FolderWorker().GetFolderForLogging()).value_or(QString()), cache + QStringLiteral("/Wavoret Logs"));
    EXPECT_FALSE(QFileInfo::exists(Music()));
}

TEST_F(FolderTest, EpisodeHistoryFileIsFoundOnlyWhenItExists)
{
    const QString file = FolderWorker::EpisodeHistoryFilePath();
    // A history file left from before would make the first check below meaningless.
    QFile::remove(file);
    EXPECT_EQ(RunTask(FolderWorker().GetEpisodeHistoryFile()).value_or(QStringLiteral("?")), QString());
    WriteText(file, "[]");
    EXPECT_TRUE(file.endsWith(QStringLiteral("/Settings/EpisodeDownloadingHistory.txt")));
    EXPECT_EQ(RunTask(FolderWorker().GetEpisodeHistoryFile()).value_or(QString()), file);
}

TEST_F(FolderTest, WholeFileWritesAndReads)
{
    const QString file = Chosen() + QStringLiteral("/history.txt");
    const FileWorker worker;
    ASSERT_TRUE(RunTask(worker.WriteFile(file, QStringLiteral("Größe ✓"))).value_or(false));
    // Reads the raw bytes, so this checks that the file holds plain UTF-8 without a byte-order
    // mark, independently of ReadFile.
    EXPECT_EQ(ReadBytes(file), QStringLiteral("Größe ✓").toUtf8());
    EXPECT_EQ(RunTask(worker.ReadFile(file)).value_or(QString()), QStringLiteral("Größe ✓"));

    // No text, or no file name, leaves everything as it was.
    EXPECT_FALSE(RunTask(worker.WriteFile(file, QString())).value_or(true));
    EXPECT_FALSE(RunTask(worker.WriteFile(QString(), QStringLiteral("x"))).value_or(true));
    EXPECT_EQ(ReadBytes(file), QStringLiteral("Größe ✓").toUtf8());
    // Writing does not create missing parent folders; it reports failure.
    EXPECT_FALSE(RunTask(worker.WriteFile(Chosen() + QStringLiteral("/missing/h.txt"), QStringLiteral("x"))).value_or(true));

    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    WriteText(file, QByteArray("\xFF\xFE" "h\0i\0", 6));  // UTF-16LE with its byte-order mark
    EXPECT_EQ(RunTask(worker.ReadFile(file)).value_or(QString()), QStringLiteral("hi"));
    WriteText(file, "");
    EXPECT_EQ(RunTask(worker.ReadFile(file)).value_or(QStringLiteral("?")), QString());
    // A missing file reads as an empty string, just like an empty one, so a caller cannot tell the
    // two apart by the result.
    EXPECT_EQ(RunTask(worker.ReadFile(Chosen() + QStringLiteral("/none.txt"))).value_or(QStringLiteral("?")), QString());
}
