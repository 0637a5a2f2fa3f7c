#include "engine/download/DownloadedFileFinisher.h"

#include "engine/tags/ID3Helper.h"
#include "platform/BackgroundDownloader.h"

#include "AudioFixture.h"
#include "../platform/PacedFileServer.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Wavoret::Testing;
using Wavoret::Downloader::DownloadedFileFinisher;
using Wavoret::Platform::BackgroundDownloader;
using Wavoret::Platform::TransferStatus;
using Wavoret::Types::LivingItems::DownloadingItem;

namespace {

const QString kAudio = QLatin1String(DownloadedFileFinisher::AUDIO_MARKER);
const QString kVideo = QLatin1String(DownloadedFileFinisher::VIDEO_MARKER);

TEST(DownloadNames, CoreNameIsPathSafe)
{
    EXPECT_EQ(DownloadedFileFinisher::CoreName(QStringLiteral("Night: Talk"), QStringLiteral("Part 1/2 ")),
        QStringLiteral("Night_ Talk - Part 1_2"));
    EXPECT_EQ(DownloadedFileFinisher::CoreName(QStringLiteral("../x"), QStringLiteral("..\\y")),
        QStringLiteral(".._x - .._y"));
}

TEST(DownloadNames, InProgressNameSkipsTakenDisplayNames)
{
    struct Case {
        QStringList present;
        QString expected;
    };
    const Case cases[] = {
        {{}, QStringLiteral("N") + kAudio},
        {{QStringLiteral("N.mp4")}, QStringLiteral("N_2") + kAudio},
        {{QStringLiteral("N.mp3"), QStringLiteral("N_2.mp3")}, QStringLiteral("N_3") + kAudio},
        {{QStringLiteral("N_2.mp3")}, QStringLiteral("N") + kAudio},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        for (const QString &name : c.present)
            WriteText(QDir(folder.path()).filePath(name), "x");
        EXPECT_EQ(DownloadedFileFinisher::InProgressName(folder.path(), QStringLiteral("N"), kAudio), c.expected)
            << c.present.join(u',').toStdString();
    }
}

class DownloadFinishTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        QTemporaryDir sources;
        ASSERT_TRUE(folder.isValid() && jobs.isValid() && sources.isValid());
        const QString wav = MakeToneSilenceTone(sources.path(), 0.5, 0.2, 0.5);
        const QString mp3 = EncodeMp3(wav, QDir(sources.path()).filePath(QStringLiteral("source.mp3")));
        ASSERT_FALSE(mp3.isEmpty());
        audio = ReadAll(mp3);
        entry->set_EpisodeOriginName(QStringLiteral("Episode 7"));
        entry->set_PodcastOriginName(QStringLiteral("Night: Talk"));
        entry->set_EpisodeCover(QStringLiteral(""));
    }

    // Runs a transfer of the served file into an in-progress file to its end.
    QString Download(BackgroundDownloader &downloader, PacedFileServer &server, const QString &marker)
    {
        const QString core = DownloadedFileFinisher::CoreName(entry->PodcastOriginName(), entry->EpisodeOriginName());
        const QString name = DownloadedFileFinisher::InProgressName(folder.path(), core, marker);
        auto operation = downloader.CreateDownload(server.Url(QStringLiteral("/file")), QDir(folder.path()).filePath(name));
        EXPECT_TRUE(operation);
        if (!operation)
            return {};
        operation->Start();
        EXPECT_EQ(RunTask(operation->WaitForEnd()), TransferStatus::Completed);
        return operation->ResultFile();
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
    QTemporaryDir jobs;
    QByteArray audio;
    std::shared_ptr<DownloadingItem> entry = std::make_shared<DownloadingItem>();
};

TEST_F(DownloadFinishTest, AudioIsTaggedAndVideoOnlyRenamed)
{
    PacedFileServer server(audio);
    BackgroundDownloader downloader(jobs.path());

    const QString mp3 = *RunTask(DownloadedFileFinisher::Finish(Download(downloader, server, kAudio), entry));
    EXPECT_EQ(mp3, QDir(folder.path()).filePath(QStringLiteral("Night_ Talk - Episode 7.mp3")));
    const auto tags = RunTask(Wavoret::Common::ShoutCast::ID3Helper().ReadTags(mp3));
    ASSERT_TRUE(tags && *tags);
    EXPECT_EQ((*tags)->Title, QStringLiteral("Episode 7"));
    EXPECT_EQ((*tags)->Artist, QStringLiteral("Night: Talk"));
    EXPECT_EQ((*tags)->FileTakenFromResource, QStringLiteral("Night: Talk"));
    EXPECT_TRUE(ReadAll(mp3).endsWith(audio));

    // the second download of the same episode takes the next free name
    const QString mp4 = *RunTask(DownloadedFileFinisher::Finish(Download(downloader, server, kVideo), entry));
    EXPECT_EQ(mp4, QDir(folder.path()).filePath(QStringLiteral("Night_ Talk - Episode 7_2.mp4")));
    EXPECT_EQ(ReadAll(mp4), audio);
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("Night_ Talk - Episode 7.mp3"),
                           QStringLiteral("Night_ Talk - Episode 7_2.mp4")}));
}

TEST_F(DownloadFinishTest, LongAndHiddenNamesFinishUnderAFileName)
{
    PacedFileServer server(audio);
    BackgroundDownloader downloader(jobs.path());
    // 3 bytes a character: podcast and episode together are far longer than a file name may be
    const QString word = QString::fromUtf16(u"\u8bdd");
    const QString longPiece = word.repeated(130);
    const struct {
        QString podcast;
        QString episode;
        QString marker;
        QString finished;
    } cases[] = {
        {longPiece, longPiece, kAudio, word.repeated(76) + QStringLiteral(".mp3")},
        {longPiece, longPiece, kVideo, word.repeated(76) + QStringLiteral("_2.mp4")},
        {QStringLiteral(".hidden"), QStringLiteral("..x"), kAudio, QStringLiteral("hidden - ..x.mp3")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.finished.toStdString());
        entry->set_PodcastOriginName(c.podcast);
        entry->set_EpisodeOriginName(c.episode);
        const QString result = Download(downloader, server, c.marker);
        ASSERT_FALSE(result.isEmpty());
        EXPECT_LE(QFileInfo(result).fileName().toUtf8().size(), 255);
        const QString finished = *RunTask(DownloadedFileFinisher::Finish(result, entry));
        EXPECT_EQ(finished, QDir(folder.path()).filePath(c.finished));
        EXPECT_TRUE(ReadAll(finished).endsWith(audio));
    }
    EXPECT_EQ(Files().size(), 3) << Files().join(u',').toStdString();
}

TEST_F(DownloadFinishTest, ATransferThatCompletedWhileClosedIsFinishedOnTheNextStart)
{
    PacedFileServer server(audio);
    {
        BackgroundDownloader closing(jobs.path());
        ASSERT_FALSE(Download(closing, server, kAudio).isEmpty());
    }
    BackgroundDownloader restarted(jobs.path());
    const auto left = restarted.GetCurrentDownloads();
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(left.front()->Progress().status, TransferStatus::Completed);
    const QString mp3 = *RunTask(DownloadedFileFinisher::Finish(left.front()->ResultFile(), entry));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Night_ Talk - Episode 7.mp3")});
    EXPECT_TRUE(ReadAll(mp3).endsWith(audio));
}

} // namespace
