/*
 * Drives a worker that copies an info object into the system media controls, and reads the result
 * back from the controls. A test fills the shared info, awaits a write with a playback status and
 * checks what is displayed. Song changes take another path: a replace event from the messaging
 * singleton updates the info and then leads to a write of its own, which keeps the last status.
 * The device family is a global setting that decides whether a missing cover is filled in.
 */
#include "SmtcRecords.h"
#include "TaskRunner.h"
#include "TempHome.h"
#include "api/xmpp/XmppManager.h"
#include "common/settings/LocalSettings.h"
#include "modules/playback/smtc/CustomSmtcWorker.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Wavoret;
using namespace Wavoret::Testing;
using namespace Wavoret::Testing::Smtc;
using namespace std::chrono_literals;
using Common::MediaPlaybackStatus;
using Platform::SystemMediaTransportControls;
using Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcInfo;
using Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcWorker;
using Shown = Platform::SystemMediaTransportControls::MediaPlaybackStatus;

namespace {

const Song kSong{QStringLiteral("Blue Hour"), QStringLiteral("Mira Lane"), QStringLiteral("https://img.example.org/1.jpg")};
const Song kNextSong{QStringLiteral("Low Tide"), QStringLiteral("Oren Vale"), QStringLiteral("https://img.example.org/2.jpg")};

// The controls stay off the bus here: what a worker writes is read back from them directly.
class CustomSmtcWorkerTest : public TempHomeTest {
protected:
    // The family is set anew for each test because one of them changes it. DESKTOP is a family
    // that gets covers.
    void SetUp() override
    {
        TempHomeTest::SetUp();
        Common::Settings::LocalSettings::SetDeviceFamily(Common::DeviceFamily::DESKTOP);
    }

    // True only when the write has finished, so the callers assert it before they read the
    // controls.
    bool Write(MediaPlaybackStatus status) { return RunTask(worker.UpdateSMTC(info, status)); }

    // Emits on the shared singleton, the way a message from the service would arrive. The worker
    // has to pick its own station out of the items by id.
    static void Replace(QList<std::shared_ptr<Types::Radio::BroadcastRadioListItem>> items)
    {
        emit Api::Events::XmppManager::Instance().OnMessageStreamListReplaceItemReceived({ReplaceEvent(std::move(items))});
    }

    // The worker is built from the two members above it, so they must stay declared before it. It
    // shares info with the tests and also writes to it: a default cover shows up there.
    SystemMediaTransportControls controls;
    std::shared_ptr<CustomSmtcInfo> info = std::make_shared<CustomSmtcInfo>();
    CustomSmtcWorker worker{controls, info, 300ms};
};

} // namespace

TEST_F(CustomSmtcWorkerTest, WritesTheStationIntoTheControls)
{
    info->FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong, false, true));
    ASSERT_TRUE(Write(MediaPlaybackStatus::Playing));
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Playing);
    const auto shown = controls.Display();
    EXPECT_EQ(shown.AppMediaId, QStringLiteral("s-1"));
    EXPECT_EQ(shown.Title, kSong.title);
    EXPECT_EQ(shown.Artist, kSong.artist);
    EXPECT_EQ(shown.Thumbnail, QUrl(kSong.cover));
    EXPECT_FALSE(controls.IsPreviousEnabled());
    EXPECT_TRUE(controls.IsNextEnabled());
    // A web cover is passed on unchanged; only the built-in picture has to be turned into a file.
    EXPECT_EQ(controls.Metadata().value(QStringLiteral("mpris:artUrl")).toString(), kSong.cover);

    ASSERT_TRUE(Write(MediaPlaybackStatus::Stopped));
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Stopped);
}

TEST_F(CustomSmtcWorkerTest, StationWithoutCoverShowsOurOwnPictureAsAFileOthersCanRead)
{
    info->FillCustomRadioSMTC(Station(QStringLiteral("s-1"), std::nullopt));
    ASSERT_TRUE(Write(MediaPlaybackStatus::Playing));
    EXPECT_EQ(info->CoverUrl(), CustomSmtcWorker::DefaultCoverUrl);
    EXPECT_EQ(controls.Display().Thumbnail, QUrl(CustomSmtcWorker::DefaultCoverUrl));

    // The built-in picture lives inside the program, where other processes cannot read it, so its
    // metadata entry must name a real file with the same bytes.
    const QUrl art(controls.Metadata().value(QStringLiteral("mpris:artUrl")).toString());
    ASSERT_TRUE(art.isLocalFile()) << art.toString().toStdString();
    QFile resource(QStringLiteral(":/Images/Square150x150Logo.scale-100.png"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray picture = resource.readAll();
    // Makes sure the resource has content, as two empty arrays would also be equal. The escape
    // ends after 89 because P is not a hex digit.
    EXPECT_TRUE(picture.startsWith("\x89PNG"));
    EXPECT_EQ(ReadBytes(art.toLocalFile()), picture);
}

TEST_F(CustomSmtcWorkerTest, OnlyTheFamiliesThatShowCoversGetOne)
{
    const struct {
        Common::DeviceFamily family;
        bool showsCover;
    } cases[] = {
        {Common::DeviceFamily::DESKTOP, true},    {Common::DeviceFamily::TABLET, true},
        {Common::DeviceFamily::SURFACEHUB, true}, {Common::DeviceFamily::XBOX, true},
        {Common::DeviceFamily::MOBILE, false},    {Common::DeviceFamily::IOT, false},
        {Common::DeviceFamily::UNKNOWN, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family));
        // The first write always runs as DESKTOP and puts the song's cover into the controls, so
        // there is a known picture to replace or to leave.
        Common::Settings::LocalSettings::SetDeviceFamily(Common::DeviceFamily::DESKTOP);
        info->FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong));
        ASSERT_TRUE(Write(MediaPlaybackStatus::Playing));

        Common::Settings::LocalSettings::SetDeviceFamily(c.family);
        info->FillCustomRadioSMTC(Station(QStringLiteral("s-2"), std::nullopt));
        ASSERT_TRUE(Write(MediaPlaybackStatus::Playing));
        EXPECT_EQ(controls.Display().Title, QString());
        // A family without covers leaves the thumbnail alone, so the picture of "s-1" stays
        // although the title has been cleared. The info itself then keeps an empty cover.
        EXPECT_EQ(controls.Display().Thumbnail,
                  c.showsCover ? QUrl(CustomSmtcWorker::DefaultCoverUrl) : QUrl(kSong.cover));
        EXPECT_EQ(info->CoverUrl(), c.showsCover ? CustomSmtcWorker::DefaultCoverUrl : QString());
    }
}

TEST_F(CustomSmtcWorkerTest, LocalFileWritesWaitWhileOtherItemsDoNot)
{
    info->FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong));
    // The task is not awaited yet: it runs at once up to its first wait, so the next line sees a
    // station's write before the event loop turns.
    auto station = worker.UpdateSMTC(info, MediaPlaybackStatus::Playing);
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Playing) << "a station is written at once";
    ASSERT_TRUE(RunTask(std::move(station)));

    info->FillCustomLocalSMTC(LocalFile());
    bool done = false;
    // The wrapper reports the end through done, so the test can look at the controls while the
    // write is still waiting. It keeps its name because the running coroutine uses its captures.
    auto drive = [&]() -> QCoro::Task<> {
        co_await worker.UpdateSMTC(info, MediaPlaybackStatus::Paused);
        done = true;
    };
    auto local = drive();
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Playing) << "a local file's write waits first";
    EXPECT_EQ(controls.Display().Title, kSong.title);
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Paused);
    EXPECT_EQ(controls.Display().Title, QStringLiteral("Night Drive"));
}

TEST_F(CustomSmtcWorkerTest, NewSongOfThePlayingStationReachesTheControls)
{
    info->FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong));
    ASSERT_TRUE(Write(MediaPlaybackStatus::Playing));
    // The matching item is second, so a worker that looked only at the first would miss it or take
    // the song of "s-9".
    Replace({ListItem(QStringLiteral("s-9"), kSong), ListItem(QStringLiteral("s-1"), kNextSong)});
    // The info changes during the emit itself, while the controls follow later and have to be
    // waited for.
    EXPECT_EQ(info->Title(), kNextSong.title);
    ASSERT_TRUE(WaitUntil([&] { return controls.Display().Title == kNextSong.title; }));
    EXPECT_EQ(controls.Display().Artist, kNextSong.artist);
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Playing);
}

TEST_F(CustomSmtcWorkerTest, NewSongAfterAStopKeepsTheControlsStopped)
{
    info->FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong));
    ASSERT_TRUE(Write(MediaPlaybackStatus::Playing));
    ASSERT_TRUE(Write(MediaPlaybackStatus::Stopped));
    Replace({ListItem(QStringLiteral("s-1"), kNextSong)});
    // Waiting for the new title proves that a write took place. Without it the status would still
    // be Stopped simply because nothing had been written.
    ASSERT_TRUE(WaitUntil([&] { return controls.Display().Title == kNextSong.title; }));
    EXPECT_EQ(controls.PlaybackStatus(), Shown::Stopped);
}

TEST_F(CustomSmtcWorkerTest, ReplaceEventForAnotherItemChangesNothing)
{
    const struct {
        const char *name;
        std::function<void(CustomSmtcInfo &)> fill;
    } cases[] = {
        {"another station plays", [](CustomSmtcInfo &i) { i.FillCustomRadioSMTC(Station(QStringLiteral("s-2"), kSong)); }},
        {"an episode plays", [](CustomSmtcInfo &i) { i.FillCustomEpisodeSMTC(Episode()); }},
        {"a local file plays", [](CustomSmtcInfo &i) { i.FillCustomLocalSMTC(LocalFile()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.fill(*info);
        const QString title = info->Title();
        // The items also carry the ids of the episode and the local file, so a match by id is not
        // enough: the worker must also see that no station is playing.
        Replace({ListItem(QStringLiteral("s-1"), kNextSong), ListItem(QStringLiteral("e-7"), kNextSong),
                 ListItem(QStringLiteral("f-3"), kNextSong)});
        // Can be checked without waiting, since a matching event would have changed the info
        // before the emit returned.
        EXPECT_EQ(info->Title(), title);
    }
}
