// Episode downloads against the stand-in's episode server: whole downloads, pause and resume with
// and without Range, a process stopped in the middle of a transfer or right after it, and transfers
// that fail; each with what the download history holds afterwards.

#include "FakeCredentialStore.h"
#include "PacedFileServer.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "common/FolderWorker.h"
#include "common/settings/SettingsContainer.h"
#include "engine/controller/EpisodeController.h"
#include "engine/controller/EpisodeDownloader.h"
#include "engine/download/DownloadSticker.h"
#include "engine/download/DownloadedFileFinisher.h"
#include "engine/tags/ID3Helper.h"
#include "platform/BackgroundDownloader.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <sys/resource.h>

using namespace Wavoret::Testing;
using Wavoret::Common::ShadowDownloaderState;
using Wavoret::Controller::Episode::EpisodeController;
using Wavoret::Downloader::DownloadedFileFinisher;
using Wavoret::Downloader::DownloadSticker;
using Wavoret::Downloader::EpisodeDownloader;
using Wavoret::Downloader::HistoryDownloadingOperator;
using Wavoret::Platform::BackgroundDownloader;
using Wavoret::Platform::DownloadOperation;
using Wavoret::Platform::TransferStatus;
using Episode = Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisodeDownload;
using States = std::vector<ShadowDownloaderState>;

namespace {

constexpr auto kCore = "Night_ Talk - Signals";

// Both parameters are taken by value because a coroutine keeps copies in its own frame; references
// could be gone after the co_await. The manager lives in that frame too and so outlasts the
// transfer.
QCoro::Task<QByteArray> Fetch(QByteArray method, QUrl url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.sendCustomRequest(QNetworkRequest(url), method);
    co_await reply;
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    co_return answer;
}

QByteArray Call(const QByteArray &method, const QUrl &url)
{
    return RunTask(Fetch(method, url)).value_or(QByteArray());
}

QString Control(const QString &path)
{
    return qEnvironmentVariable("WAVORET_STANDIN_CONTROL") + path;
}

// The address ends in .mp3 whatever the episode's media type: episodes and ep-tones-1 give
// /media/episodes/ep-tones-1.mp3, though that download is later saved as .mp4.
QString EpisodeUrl(const QString &folder, const QString &uid)
{
    return QStringLiteral("http://%1/media/%2/%3.mp3").arg(qEnvironmentVariable("WAVORET_STANDIN_SERVER"), folder, uid);
}

// The UIDs are the same for each episode made here, so a Process ends up with a single controller.
// The colon in the podcast name becomes an underscore in the file name, as kCore has it, but stays
// in the tags.
std::shared_ptr<Episode> MakeEpisode(const QString &url, const QString &mediaType = QStringLiteral("audio"))
{
    auto episode = std::make_shared<Episode>();
    episode->set_episodeUID(QStringLiteral("ep-under-test"));
    episode->set_podcastUID(QStringLiteral("pod-under-test"));
    episode->set_podcastName(QStringLiteral("Night: Talk"));
    episode->set_episodeName(QStringLiteral("Signals"));
    episode->set_mediaType(mediaType);
    episode->set_url(url);
    return episode;
}

// The requests the episode server received: the Range header sent ("" for none) and the status.
std::vector<std::pair<QString, int>> EpisodeRequests()
{
    std::vector<std::pair<QString, int>> found;
    const QByteArray answer = Call("GET", QUrl(Control(QStringLiteral("/requests?path=/media/"))));
    const auto all = QJsonDocument::fromJson(answer).array();
    for (const auto &value : all) {
        const QJsonObject request = value.toObject();
        QString range;
        for (const auto &header : request.value(QStringLiteral("headers")).toArray()) {
            if (header.toArray().at(0).toString().compare(QLatin1String("Range"), Qt::CaseInsensitive) == 0)
                range = header.toArray().at(1).toString();
        }
        found.emplace_back(range, request.value(QStringLiteral("status")).toInt());
    }
    return found;
}

// One run of the application: the history, the transfers and the episode controllers it holds.
class Process {
public:
    // The callbacks look into controllers, which is constructed after episodes, so they can be
    // used only once the Process is complete.
    explicit Process(const QString &jobFolder)
        : downloader(jobFolder),
          episodes(history, downloader,
                   {[this](auto episode) { return ForDownloading(episode); },
                    [this](QString uid) { return Find(uid); }})
    {
    }

    // Takes the first controller in the map, which is enough as long as a Process downloads one
    // episode. The result is null until a controller exists, so callers check it.
    std::shared_ptr<DownloadSticker> Sticker() const
    {
        const auto controller = controllers.empty() ? nullptr : controllers.begin()->second;
        return controller ? controller->Sticker() : nullptr;
    }

    // Starts a download and watches its progress from the first byte on; started sees the
    // transfer before any byte has come.
    bool Start(std::shared_ptr<Episode> episode, std::function<void(DownloadOperation &)> started = {})
    {
        // The listeners are attached in the same coroutine, right behind the start, and not after
        // RunTask, whose event loop could already have let progress go by.
        auto start = [this, episode, started]() -> QCoro::Task<> {
            co_await episodes.StartDownloadEpisode(episode);
            if (const auto sticker = Sticker()) {
                if (started && sticker->Operation())
                    started(*sticker->Operation());
                const auto progress = [this](const QString &name) {
                    if (name == QLatin1String("PercentProgress"))
                        percents.push_back(Sticker()->PercentProgress());
                };
                // The handler holds only this, not the sticker: a shared pointer kept in the
                // sticker's own connection would keep the sticker alive for good.
                QObject::connect(sticker.get(), &DownloadSticker::PropertyChanged, sticker.get(), progress);
            }
        };
        return RunTask(start()) && Sticker();
    }

    // True after an error or a cancel as well, so tests also look at the states to tell how the
    // download ended.
    bool Finished() const { return Sticker() && Sticker()->IsFinished(); }

    // Members are constructed in the order declared, and episodes is built from history and
    // downloader, so both have to stand before it.
    HistoryDownloadingOperator history;
    BackgroundDownloader downloader;
    EpisodeDownloader episodes;
    std::map<QString, std::shared_ptr<EpisodeController>> controllers;
    States states;
    std::vector<int> percents;

private:
    std::shared_ptr<EpisodeController> ForDownloading(const std::shared_ptr<Episode> &episode)
    {
        // The slot is made on first sight of the UID. Later calls get the same controller back,
        // and the listener is connected only once, so no change is recorded twice.
        auto &controller = controllers[episode->episodeUID()];
        if (!controller) {
            controller = std::make_shared<EpisodeController>();
            controller->StartController(episode);
            const auto record = controller->StateOperator()->Status();
            QObject::connect(record.get(), &Wavoret::Model::Record::PropertyChanged, record.get(),
                             [this, record = record.get()](const QString &name) {
                                 if (name == QLatin1String("DownloaderStateIndex"))
                                     states.push_back(record->DownloaderStateIndex());
                             });
        }
        return controller;
    }

    std::shared_ptr<EpisodeController> Find(const QString &uid)
    {
        // Uses find() because [] would add an empty entry for an unknown UID, and Sticker() could
        // then pick that entry and return null.
        const auto found = controllers.find(uid);
        return found == controllers.end() ? nullptr : found->second;
    }
};

QString PodcastFolder()
{
    return RunTask(Wavoret::Common::FolderWorker().GetFolderForPodcastDownloading(QStringLiteral("podcast"),
                                                                                  QStringLiteral("individual")))
        .value_or(QString());
}

QStringList History()
{
    // A fresh operator shares none of a running Process's entries, so what it lists is what has
    // been stored and what the next start would see.
    HistoryDownloadingOperator reader;
    RunTask(reader.GetAllActualHistoryDownloading());
    QStringList guids;
    for (const auto &item : reader.HistoryDownloadingList())
        guids << item->DownloadGuid();
    return guids;
}

// The history file is written in the background.
bool HistoryBecomes(const QStringList &guids)
{
    return WaitUntil([&guids] { return History() == guids; });
}

QString GuidOf(const DownloadSticker &sticker)
{
    return sticker.HistoryDownloadingItem()->DownloadGuid();
}

std::shared_ptr<Episode> PacedEpisode(const PacedFileServer &server)
{
    return MakeEpisode(server.Url(QStringLiteral("/file")).toString());
}

class EngineDownloads : public TempHomeTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()) << "run inside tools/standin/run";
        TempHomeTest::SetUp();
        // Starts the test with an empty history, so that the GUID lists compared later hold only
        // its own downloads.
        WriteText(Wavoret::Common::FolderWorker::EpisodeHistoryFilePath(), {});
        ASSERT_TRUE(jobs.isValid());
        folder = PodcastFolder();
        ASSERT_FALSE(folder.isEmpty());
    }

    QByteArray Served(const QString &url)
    {
        const QByteArray bytes = Call("GET", QUrl(url));
        Call("DELETE", QUrl(Control(QStringLiteral("/requests"))));
        return bytes;
    }

    QStringList Files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    // A new start of the application over the same jobs and history.
    void Restart(Process &process) { ASSERT_TRUE(RunTask(process.episodes.GetAllActualDownloadings())); }

    QTemporaryDir jobs;
    QString folder;
};

TEST_F(EngineDownloads, AWholeDownloadShowsProgressAndEndsInTheFinalFile)
{
    // Audio passes through TAGGING because title and artist are written into the file; video goes
    // straight to FINISHED and keeps the served bytes unchanged.
    const struct {
        const char *uid;
        const char *mediaType;
        const char *extension;
        States states;
    } cases[] = {
        {"ep-signals-1", "audio", ".mp3",
         {ShadowDownloaderState::DOWNLOADING, ShadowDownloaderState::TAGGING, ShadowDownloaderState::FINISHED}},
        {"ep-tones-1", "video", ".mp4", {ShadowDownloaderState::DOWNLOADING, ShadowDownloaderState::FINISHED}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uid);
        const QString url = EpisodeUrl(QStringLiteral("episodes"), QLatin1String(c.uid));
        const QByteArray served = Served(url);
        ASSERT_FALSE(served.isEmpty());
        Process process(jobs.path());
        ASSERT_TRUE(process.Start(MakeEpisode(url, QLatin1String(c.mediaType))));
        ASSERT_TRUE(WaitUntil([&] { return process.Finished(); }));

        const auto sticker = process.Sticker();
        EXPECT_EQ(process.states, c.states);
        EXPECT_EQ(sticker->StatusText(), QStringLiteral("Completed"));
        ASSERT_FALSE(process.percents.empty());
        EXPECT_TRUE(std::is_sorted(process.percents.begin(), process.percents.end()));
        EXPECT_EQ(process.percents.back(), 100);

        const QString name = QLatin1String(kCore) + QLatin1String(c.extension);
        EXPECT_EQ(Files(), QStringList{name});
        const QByteArray file = ReadBytes(QDir(folder).filePath(name));
        if (QLatin1String(c.mediaType) == QLatin1String("audio")) {
            // The tag is put in front of the audio, so the file only ends with the served bytes.
            EXPECT_TRUE(file.endsWith(served));
            const auto tags = RunTask(Wavoret::Common::ShoutCast::ID3Helper().ReadTags(QDir(folder).filePath(name)));
            ASSERT_TRUE(tags && *tags);
            EXPECT_EQ((*tags)->Title, QStringLiteral("Signals"));
            EXPECT_EQ((*tags)->Artist, QStringLiteral("Night: Talk"));
        } else {
            EXPECT_EQ(file, served);
        }

        // The entry stays until the next start finds the transfer gone.
        const auto entry = sticker->HistoryDownloadingItem();
        EXPECT_TRUE(HistoryBecomes({entry->DownloadGuid()}));
        EXPECT_EQ(entry->EpisodeDownloadingName(), QLatin1String(kCore) + entry->EpisodeMediaType());
        EXPECT_EQ(entry->EpisodeUrl(), url);
        Process next(jobs.path());
        Restart(next);
        EXPECT_TRUE(HistoryBecomes({}));
        EXPECT_EQ(Files(), QStringList{name});
        // The next case compares the whole folder, so this file has to go first.
        QFile::remove(QDir(folder).filePath(name));
    }
}

// The audio of a tagged episode file: what follows its ID3v2 tag.
QByteArray AudioAfterTag(const QByteArray &file)
{
    // A file without a tag, or too short for the 10-byte tag header, is taken as all audio.
    if (!file.startsWith("ID3") || file.size() < 10)
        return file;
    // ID3v2 stores the tag size in four bytes of 7 bits each and does not count the 10-byte
    // header. Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the audio begins at byte 267.
    const auto byte = [&file](int i) { return qint64(quint8(file.at(i)) & 0x7f); };
    return file.mid(10 + ((byte(6) << 21) | (byte(7) << 14) | (byte(8) << 7) | byte(9)));
}

// Pauses a transfer as soon as its first bytes are on disk; the bytes it had then.
std::function<void(DownloadOperation &)> PauseAtTheFirstBytes(quint64 &pausedAt)
{
    return [&pausedAt](DownloadOperation &operation) {
        QObject::connect(&operation, &DownloadOperation::ProgressChanged, &operation, [&pausedAt, &operation] {
            const auto progress = operation.Progress();
            // pausedAt doubles as the once-only flag. It is set before Pause(), so a progress
            // signal caused by the pause itself, or one that comes after Resume(), does not pause
            // again.
            if (pausedAt == 0 && progress.status == TransferStatus::Running && progress.bytesReceived > 0) {
                pausedAt = progress.bytesReceived;
                operation.Pause();
            }
        });
    };
}

// The stand-in sends an episode in one piece; a paced server with its bytes gives a moment mid-transfer.
TEST_F(EngineDownloads, PauseAndResumeContinueFromTheByteReached)
{
    const QByteArray served = Served(EpisodeUrl(QStringLiteral("episodes"), QStringLiteral("ep-signals-2")));
    // a server that ignores the range sends the whole file again: the download starts over
    for (const bool honoursRanges : {true, false}) {
        SCOPED_TRACE(honoursRanges ? "ranges" : "no ranges");
        PacedFileServer server(served);
        server.honoursRanges = honoursRanges;
        Process process(jobs.path());
        quint64 pausedAt = 0;
        ASSERT_TRUE(process.Start(PacedEpisode(server), PauseAtTheFirstBytes(pausedAt)));
        ASSERT_TRUE(WaitUntil([&] { return pausedAt > 0; }));
        ASSERT_LT(pausedAt, quint64(served.size()));
        // Time for a transfer that ignored the pause to run on and be noticed by the checks below.
        QTest::qWait(200);
        EXPECT_FALSE(process.Finished());
        EXPECT_EQ(process.states, States{ShadowDownloaderState::DOWNLOADING});
        // Whole-number division, rounded down: 1000 of 3000 bytes shows as 33.
        EXPECT_EQ(process.Sticker()->PercentProgress(), int(pausedAt * 100 / quint64(served.size())));
        EXPECT_FALSE(Files().contains(QLatin1String(kCore) + QStringLiteral(".mp3")));

        process.Sticker()->Operation()->Resume();
        ASSERT_TRUE(WaitUntil([&] { return process.Finished(); }));
        EXPECT_EQ(process.Sticker()->Status()->DownloaderStateIndex(), ShadowDownloaderState::FINISHED);
        const QString mp3 = QDir(folder).filePath(QLatin1String(kCore) + QStringLiteral(".mp3"));
        EXPECT_EQ(Files(), QStringList{QFileInfo(mp3).fileName()});
        EXPECT_EQ(AudioAfterTag(ReadBytes(mp3)), served);
        // The one range asked for starts at the byte reached, so a pause at 4096 gives
        // bytes=4096-. The request is the same when the server ignores it; the audio must then
        // still hold the bytes once, not the first part twice.
        EXPECT_EQ(server.rangesSeen, QList<QByteArray>{"bytes=" + QByteArray::number(pausedAt) + '-'});
        EXPECT_TRUE(HistoryBecomes({GuidOf(*process.Sticker())}));
        QFile::remove(mp3);
    }
}

// Runs a download in a child process that stops dead at the moment named ("mid": the first bytes
// are on disk; "completed": the transfer has its whole file, the episode file is not made yet).
bool RunChildUntil(const QString &moment, const QString &jobFolder, const QString &url)
{
    // The child is this same test program, told by a filter to run just the disabled test; its
    // orders travel in the environment. Success means exit code 0, which the child gives at the
    // named moment, while a failed test there exits with another code.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAVORET_CHILD_MOMENT"), moment);
    environment.insert(QStringLiteral("WAVORET_CHILD_JOBS"), jobFolder);
    environment.insert(QStringLiteral("WAVORET_CHILD_URL"), url);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=EngineDownloadChild.DISABLED_StopsDead")});
    // The parent may be the one serving the file: keep its loop running.
    return WaitUntil([&] { return child.state() == QProcess::NotRunning; }, 30s)
           && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Disabled so that ordinary runs pass it over; RunChildUntil asks for it by name. It is a plain
// TEST because the EngineDownloads fixture would set up a home of its own.
TEST(EngineDownloadChild, DISABLED_StopsDead)
{
    // Uses the home folder of the parent, which it inherits.
    using Wavoret::Common::Settings::SettingsContainer;
    SettingsContainer::Install(std::make_shared<SettingsContainer>(QDir::home().filePath(QStringLiteral("child.ini")),
                                                                   std::make_shared<FakeCredentialStore>()));
    const QString moment = qEnvironmentVariable("WAVORET_CHILD_MOMENT");
    Process process(qEnvironmentVariable("WAVORET_CHILD_JOBS"));
    const auto stopDead = [moment](DownloadOperation &operation) {
        QObject::connect(&operation, &DownloadOperation::ProgressChanged, &operation, [moment, &operation] {
            const auto progress = operation.Progress();
            const bool due = moment == QLatin1String("mid")
                                 ? progress.status == TransferStatus::Running && progress.bytesReceived > 0
                                 : progress.status == TransferStatus::Completed;
            if (due) {
                QThreadPool::globalInstance()->waitForDone();  // the history entry is on disk
                // _Exit runs no destructors and no exit handlers, so the transfer's files stay as
                // a process that died would leave them, yet the parent still sees a normal exit
                // with code 0.
                std::_Exit(0);
            }
        });
    };
    ASSERT_TRUE(process.Start(MakeEpisode(qEnvironmentVariable("WAVORET_CHILD_URL")), stopDead));
    // Shorter than the 30 s the parent waits, so a child that does not reach its moment can report
    // that itself.
    QTest::qWait(20000);
    FAIL() << "the transfer never reached " << moment.toStdString();
}

TEST_F(EngineDownloads, ATransferLeftByAStoppedProcessIsTakenOverOnTheNextStart)
{
    const QString url = EpisodeUrl(QStringLiteral("episodes"), QStringLiteral("ep-tones-2"));
    const QByteArray served = Served(url);
    const QString mp3 = QDir(folder).filePath(QLatin1String(kCore) + QStringLiteral(".mp3"));
    const QString inProgress =
        QDir(folder).filePath(QLatin1String(kCore) + QLatin1String(DownloadedFileFinisher::AUDIO_MARKER));

    // stopped in the middle: the transfer goes on from the bytes on disk
    {
        PacedFileServer server(served);
        // However late the child reads, it can only have half: the rest comes with the next start.
        server.stalls = 1;
        server.stallAfter = served.size() / 2;
        ASSERT_TRUE(RunChildUntil(QStringLiteral("mid"), jobs.path(), server.Url(QStringLiteral("/file")).toString()));
        // Measured after the child has ended, so this is the exact byte from which the next start
        // has to ask, as rangesSeen confirms below.
        const qint64 onDisk = QFileInfo(inProgress + QStringLiteral(".part")).size();
        ASSERT_GT(onDisk, 0);
        ASSERT_LT(onDisk, served.size());
        const QStringList entry = History();
        ASSERT_EQ(entry.size(), 1);
        Process restarted(jobs.path());
        Restart(restarted);
        ASSERT_TRUE(WaitUntil([&] { return restarted.Finished(); }));
        EXPECT_EQ(restarted.states, (States{ShadowDownloaderState::DOWNLOADING, ShadowDownloaderState::TAGGING,
                                            ShadowDownloaderState::FINISHED}));
        EXPECT_EQ(Files(), QStringList{QFileInfo(mp3).fileName()});
        EXPECT_EQ(AudioAfterTag(ReadBytes(mp3)), served);
        EXPECT_EQ(server.rangesSeen, QList<QByteArray>{"bytes=" + QByteArray::number(onDisk) + '-'});
        // The same GUID as before the restart: the entry is taken over, not replaced by a new one.
        EXPECT_EQ(History(), entry);
        QFile::remove(mp3);
    }

    // stopped right after the transfer completed: the next start makes the episode file
    ASSERT_TRUE(RunChildUntil(QStringLiteral("completed"), jobs.path(), url));
    // The marker file without .part is a complete transfer that has not been turned into the
    // episode file.
    ASSERT_TRUE(QFileInfo::exists(inProgress));
    // Forgets the child's own download, so that an empty request list at the end proves the
    // restart fetched nothing.
    Call("DELETE", QUrl(Control(QStringLiteral("/requests"))));
    Process restarted(jobs.path());
    Restart(restarted);
    // No waiting here: with all bytes on disk, the episode file is made before the restart's task
    // ends.
    EXPECT_TRUE(restarted.Finished());
    EXPECT_EQ(restarted.states, (States{ShadowDownloaderState::TAGGING, ShadowDownloaderState::FINISHED}));
    EXPECT_EQ(Files(), QStringList{QFileInfo(mp3).fileName()});
    EXPECT_EQ(AudioAfterTag(ReadBytes(mp3)), served);
    const auto tags = RunTask(Wavoret::Common::ShoutCast::ID3Helper().ReadTags(mp3));
    ASSERT_TRUE(tags && *tags);
    EXPECT_EQ((*tags)->Title, QStringLiteral("Signals"));
    EXPECT_TRUE(EpisodeRequests().empty());
    EXPECT_TRUE(HistoryBecomes({}));
    // A new downloader over the same job folder finds nothing, so no job is left for a later start
    // to pick up.
    EXPECT_TRUE(BackgroundDownloader(jobs.path()).GetCurrentDownloads().empty());
}

// A file-size limit on this process, so that writing the episode fails as on a full disk.
class SmallDisk {
public:
    explicit SmallDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. The hard one keeps its value, so the destructor may
        // raise the soft limit again without privileges.
        const rlimit small{bytes, saved.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead, so it has to be ignored before the limit drops.
        previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk()
    {
        // Lifts the limit first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

TEST_F(EngineDownloads, AFailedTransferEndsInErrorAndLeavesNoFile)
{
    const struct {
        const char *name;
        const char *uid;
        rlim_t fileSizeLimit;
    } cases[] = {
        {"not found", "no-such-episode", RLIM_INFINITY},
        {"full disk", "ep-signals-1", 64 * 1024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Process process(jobs.path());
        {
            // The limit holds for every file the process writes, so it is lifted at the end of
            // this block, before the history is checked and the next Process starts. RLIM_INFINITY
            // in the table means that no limit is set; the other case stops at 64 * 1024 = 65536
            // bytes.
            std::optional<SmallDisk> disk;
            if (c.fileSizeLimit != RLIM_INFINITY)
                disk.emplace(c.fileSizeLimit);
            ASSERT_TRUE(process.Start(MakeEpisode(EpisodeUrl(QStringLiteral("episodes"), QLatin1String(c.uid)))));
            ASSERT_TRUE(WaitUntil([&] { return process.Finished(); }));
        }
        const auto sticker = process.Sticker();
        EXPECT_EQ(process.states, (States{ShadowDownloaderState::DOWNLOADING, ShadowDownloaderState::ERROR}));
        EXPECT_EQ(sticker->StatusText(), QStringLiteral("Error"));
        EXPECT_EQ(Files(), QStringList());
        // kept until the next start finds no transfer
        EXPECT_TRUE(HistoryBecomes({GuidOf(*sticker)}));
        Process next(jobs.path());
        Restart(next);
        EXPECT_TRUE(HistoryBecomes({}));
    }
}

TEST_F(EngineDownloads, ACancelledDownloadLeavesNoFile)
{
    PacedFileServer server(Served(EpisodeUrl(QStringLiteral("episodes"), QStringLiteral("ep-signals-2"))));
    Process process(jobs.path());
    quint64 pausedAt = 0;
    // The pause holds the transfer in the middle, so the cancel cannot come too late and meet a
    // download that has already finished.
    ASSERT_TRUE(process.Start(PacedEpisode(server), PauseAtTheFirstBytes(pausedAt)));
    ASSERT_TRUE(WaitUntil([&] { return pausedAt > 0; }));
    ASSERT_TRUE(RunTask(process.episodes.CancelDownloadEpisode(QStringLiteral("ep-under-test"))));
    ASSERT_TRUE(WaitUntil([&] { return process.Finished(); }));
    EXPECT_EQ(process.states, (States{ShadowDownloaderState::DOWNLOADING, ShadowDownloaderState::CANCELED}));
    EXPECT_EQ(process.Sticker()->StatusText(), QStringLiteral("Canceled"));
    EXPECT_TRUE(process.Sticker()->ReadyToDelete());
    EXPECT_FALSE(process.controllers.begin()->second->IsDownloadingController());
    EXPECT_EQ(Files(), QStringList());
    EXPECT_TRUE(HistoryBecomes({GuidOf(*process.Sticker())}));
}

} // namespace
