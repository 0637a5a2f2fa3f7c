// DownloadSticker's ends that go wrong: a start that fails, and a file left that cannot be deleted.

#include "engine/download/DownloadSticker.h"

#include "common/FolderWorker.h"
#include "engine/download/DownloadedFileFinisher.h"
#include "platform/BackgroundDownloader.h"

#include "../platform/PacedFileServer.h"
#include "ProcessLogTest.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

using namespace Wavoret::Testing;
using Wavoret::Common::ShadowDownloaderState;
using Wavoret::Downloader::DownloadedFileFinisher;
using Wavoret::Downloader::DownloadSticker;
using Wavoret::Platform::BackgroundDownloader;

namespace {

class DownloadStickerTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        ASSERT_TRUE(jobs.isValid());
        folder = RunTask(Wavoret::Common::FolderWorker().GetFolderForPodcastDownloading(
                             QStringLiteral("podcast"), QStringLiteral("individual")))
                     .value_or(QString());
        ASSERT_FALSE(folder.isEmpty());
    }

    std::shared_ptr<DownloadSticker::Episode> MakeEpisode(const QString &url) const
    {
        auto episode = std::make_shared<DownloadSticker::Episode>();
        episode->set_podcastName(QStringLiteral("Night: Talk"));
        episode->set_episodeName(QStringLiteral("Signals"));
        episode->set_mediaType(QStringLiteral("audio"));
        episode->set_url(url);
        return episode;
    }

    // Where the sticker puts a new download of MakeEpisode's episode.
    QString InProgressPath() const
    {
        const QString core = DownloadedFileFinisher::CoreName(QStringLiteral("Night: Talk"), QStringLiteral("Signals"));
        return QDir(folder).filePath(DownloadedFileFinisher::InProgressName(
            folder, core, QLatin1String(DownloadedFileFinisher::AUDIO_MARKER)));
    }

    // A path that no deletion removes: a folder with a file in it.
    static void Block(const QString &path)
    {
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(path));
        WriteText(QDir(path).filePath(QStringLiteral("kept")), "x");
    }

    static std::shared_ptr<DownloadSticker> MakeSticker()
    {
        return std::make_shared<DownloadSticker>(std::make_shared<DownloadSticker::StatusRecord>());
    }

    QTemporaryDir jobs;
    QString folder;
    BackgroundDownloader downloader{jobs.path()};
};

TEST_F(DownloadStickerTest, AStartThatFailsEndsTheStickerInError)
{
    const struct {
        const char *name;
        const char *url;
        bool fileBlocked;
    } cases[] = {
        {"no web address", "ftp://127.0.0.1/episode.mp3", false},
        {"file not creatable", "http://127.0.0.1:9/episode.mp3", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto sticker = MakeSticker();
        int errors = 0;
        QObject::connect(sticker.get(), &DownloadSticker::OnEpisodeDownloadingError, [&errors] { ++errors; });
        if (c.fileBlocked)
            Block(InProgressPath());
        ASSERT_TRUE(RunTask(sticker->StartDownload(MakeEpisode(QLatin1String(c.url)), downloader)));
        EXPECT_EQ(sticker->Status()->DownloaderStateIndex(), ShadowDownloaderState::ERROR);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(sticker->StatusText(), QStringLiteral("Error"));
        EXPECT_TRUE(sticker->IsFinished());
        EXPECT_FALSE(sticker->HistoryDownloadingItem());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList()) << "a file left behind";
    }
    EXPECT_EQ(LogText().count(QStringLiteral("]: StartDownload : EXCEPTION ")), 2);
}

TEST_F(DownloadStickerTest, AnAddressWithRawSpacesAndLettersBeyondAsciiIsAskedEncoded)
{
    PacedFileServer server(QByteArray(64 * 1024, 'v'));
    const auto sticker = MakeSticker();
    const auto episode = MakeEpisode(QLatin1Char(' ') + server.Url(QStringLiteral("/file/")).toString()
                                     + QString::fromUtf8("Night Talk \u2013 \u00e9.mp4?show=a b"));
    episode->set_mediaType(QStringLiteral("video"));
    ASSERT_TRUE(RunTask(sticker->StartDownload(episode, downloader)));
    ASSERT_TRUE(WaitUntil([&] { return sticker->IsFinished(); }));
    EXPECT_EQ(sticker->Status()->DownloaderStateIndex(), ShadowDownloaderState::FINISHED);
    EXPECT_EQ(server.pathsSeen, QList<QByteArray>{"/file/Night%20Talk%20%E2%80%93%20%C3%A9.mp4?show=a%20b"});
    const QString final = QDir(folder).filePath(
        DownloadedFileFinisher::CoreName(QStringLiteral("Night: Talk"), QStringLiteral("Signals")) + QStringLiteral(".mp4"));
    EXPECT_EQ(QFileInfo(final).size(), 64 * 1024);
}

TEST_F(DownloadStickerTest, AFileThatCannotBeDeletedIsReported)
{
    PacedFileServer server(QByteArray(512 * 1024, 'a'));
    const auto sticker = MakeSticker();
    const auto episode = MakeEpisode(server.Url(QStringLiteral("/file")).toString());
    ASSERT_TRUE(RunTask(sticker->StartDownload(episode, downloader)));
    ASSERT_TRUE(sticker->Operation());
    Block(sticker->Operation()->ResultFile());
    ASSERT_TRUE(RunTask(sticker->CancelDownloadOperation()));
    ASSERT_TRUE(WaitUntil([&] { return sticker->IsFinished(); }));
    EXPECT_EQ(sticker->Status()->DownloaderStateIndex(), ShadowDownloaderState::CANCELED);
    EXPECT_EQ(sticker->StatusText(), QStringLiteral("Canceled"));
    EXPECT_EQ(LogText().count(QStringLiteral("]: DeleteCanceledFile : Error\r\n")), 1);
}

} // namespace
