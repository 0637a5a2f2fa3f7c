// Episode and local controllers: start, destroy (also when publishing the stopped state fails) and
// the upkeep of an episode's download sticker.

#include "engine/controller/EpisodeController.h"
#include "engine/controller/LocalController.h"
#include "engine/state/ControllerStatusUpdater.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Wavoret::Controller;
using namespace Wavoret::Common;
using Wavoret::Controller::Episode::EpisodeController;
using Wavoret::Controller::Local::LocalController;

namespace {

// The episode UID becomes the controller's id and the podcast UID its additional id. The media
// type is a parameter because the start test varies it.
std::shared_ptr<EpisodeController::Episode> MakeEpisode(const QString &mediaType)
{
    auto episode = std::make_shared<EpisodeController::Episode>();
    episode->set_episodeUID(QStringLiteral("ep-1"));
    episode->set_podcastUID(QStringLiteral("pod-1"));
    episode->set_mediaType(mediaType);
    return episode;
}

// The identity sits in the nested file record. A local file has no parent to name, so its
// additional id stays empty after the start.
std::shared_ptr<LocalController::LocalFile> MakeLocalFile(const QString &mediaType)
{
    auto file = std::make_shared<LocalController::LocalFile>();
    file->file()->set_fileUID(QStringLiteral("file-1"));
    file->file()->set_mediaType(mediaType);
    return file;
}

// What the status notifier was sent, and a way to make its subscriber fail.
class Published : public QObject {
public:
    // The direct connection runs the handler inside the emit, so an exception thrown here comes up
    // in the controller's own publishing code. Passing this as context ends the subscription with
    // the object, which matters because the notifier is a shared instance that outlives it.
    Published()
    {
        connect(&ControllerStatusUpdater::Instance(), &ControllerStatusUpdater::OnControllerStatusWasChanged, this,
                [this](const auto &status, UpdateType) {
                    // The state is stored before the throw, so a failed publication is listed too
                    // and both passes of the destroy test can expect the same list.
                    states.push_back(status->ControllerStateIndex());
                    if (failOn == status->ControllerStateIndex())
                        throw std::runtime_error("subscriber failed");
                },
                Qt::DirectConnection);
    }
    std::vector<ControllerState> states;
    // While this is empty the comparison with a state is false, and the subscriber doesn't fail.
    std::optional<ControllerState> failOn;
};

// The events in the order they came.
std::shared_ptr<QStringList> Record(ItemController &controller)
{
    // The handlers share ownership of the list because they stay connected for as long as the
    // controller lives, which may be longer than the caller keeps its pointer.
    auto events = std::make_shared<QStringList>();
    QObject::connect(&controller, &ItemController::OnControllerStarted,
                     [events] { *events << QStringLiteral("started"); });
    QObject::connect(&controller, &ItemController::OnControllerStopped,
                     [events] { *events << QStringLiteral("stopped"); });
    QObject::connect(&controller, &ItemController::OnControllerReadyToRemove,
                     [events, &controller] {
                         // The roles are read at the moment of the signal. Plain "ready" therefore
                         // shows that all three were cleared before it was sent, not some time
                         // afterwards.
                         const bool roles = controller.IsPlayingController() || controller.IsRecordingController()
                                            || controller.IsDownloadingController();
                         *events << (roles ? QStringLiteral("ready with roles") : QStringLiteral("ready"));
                     });
    return events;
}

TEST(ItemControllers, StartTakesIdentityAndMediaType)
{
    // The match is case-sensitive: "Audio" is UNKNOWN, just like an empty type.
    const struct {
        const char *mediaType;
        MediaType expected;
    } cases[] = {
        {"audio", MediaType::AUDIO},
        {"video", MediaType::VIDEO},
        {"Audio", MediaType::UNKNOWN},
        {"", MediaType::UNKNOWN},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mediaType);
        Published published;
        EpisodeController episode;
        // Copied by value, so it still stands for the old status after the start. The inequality
        // below then shows that starting puts in a new record and doesn't refill the old one.
        const auto before = episode.StateOperator()->Status();
        const auto events = Record(episode);
        episode.StartController(MakeEpisode(QLatin1String(c.mediaType)));
        const auto &record = episode.StateOperator()->Status();
        EXPECT_NE(record, before);
        EXPECT_EQ(episode.Status(), ControllerState::STARTED);
        EXPECT_EQ(episode.Type(), ControllerType::EPISODE);
        EXPECT_EQ(episode.ControllerId(), QStringLiteral("ep-1"));
        EXPECT_EQ(record->ControllerId(), QStringLiteral("ep-1"));
        EXPECT_EQ(record->AdditionalId(), QStringLiteral("pod-1"));
        EXPECT_EQ(record->ControllerType(), ControllerType::EPISODE);
        EXPECT_EQ(record->ControllerStateIndex(), ControllerState::STARTED);
        EXPECT_EQ(record->MediaType(), c.expected);
        EXPECT_EQ(*events, QStringList{QStringLiteral("started")});

        // a local file's start is sent, an episode's is not
        LocalController local;
        local.StartController(MakeLocalFile(QLatin1String(c.mediaType)));
        EXPECT_EQ(local.Type(), ControllerType::LOCAL);
        EXPECT_EQ(local.StateOperator()->Status()->ControllerId(), QStringLiteral("file-1"));
        EXPECT_EQ(local.StateOperator()->Status()->AdditionalId(), QString());
        EXPECT_EQ(local.StateOperator()->Status()->MediaType(), c.expected);
        // Two controllers were started under this one subscription, but the list holds a single
        // STARTED, the local one's.
        EXPECT_EQ(published.states, std::vector<ControllerState>{ControllerState::STARTED});
    }
}

TEST(ItemControllers, DestroyEndsStoppedAndReadyToRemoveEvenWhenPublishingFails)
{
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "publishing fails" : "publishing works");
        // The episode goes in first and the local file second. The casts at the end of the loop
        // rely on this order.
        std::vector<std::unique_ptr<ItemController>> controllers;
        auto episode = std::make_unique<EpisodeController>();
        // The start takes a different type for each controller, so it is called on the concrete
        // pointer before that moves into the list of base pointers.
        episode->StartController(MakeEpisode(QStringLiteral("audio")));
        controllers.push_back(std::move(episode));
        auto local = std::make_unique<LocalController>();
        local->StartController(MakeLocalFile(QStringLiteral("audio")));
        controllers.push_back(std::move(local));
        for (const auto &controller : controllers) {
            // Subscribing after both starts and anew for each controller leaves just this
            // controller's stop in the list.
            Published published;
            if (failing)
                published.failOn = ControllerState::STOPPED;
            // All three roles are switched on so that the stop has something to clear. Otherwise a
            // plain "ready" would prove nothing.
            controller->set_IsPlayingController(true);
            controller->set_IsRecordingController(true);
            controller->set_IsDownloadingController(true);
            // A finished download at 100 makes the reset visible: after the stop the record must
            // read INACTIVE and 0.
            controller->StateOperator()->SetDownloaderStatus(ShadowDownloaderState::FINISHED, 100, false);
            const auto events = Record(*controller);
            controller->StopController();

            // The same two events in the same order are expected in both passes. A throwing
            // subscriber must neither escape from StopController nor keep the later steps from
            // running, or the controller would never be reported as ready to remove.
            EXPECT_EQ(*events, (QStringList{QStringLiteral("stopped"), QStringLiteral("ready")}));
            EXPECT_EQ(published.states, std::vector<ControllerState>{ControllerState::STOPPED});
            const auto &record = controller->StateOperator()->Status();
            EXPECT_EQ(record->ControllerStateIndex(), ControllerState::STOPPED);
            EXPECT_EQ(record->PlayerStateIndex(), ShadowPlayerState::STOPPED);
            EXPECT_EQ(record->RecorderStateIndex(), ShadowRecorderState::STOPPED);
            EXPECT_EQ(record->DownloaderStateIndex(), ShadowDownloaderState::INACTIVE);
            EXPECT_EQ(record->DownloaderStateProgress(), 0);
        }
        // The casts are unchecked and are right only while the list keeps the order in which it
        // was filled.
        EXPECT_EQ(static_cast<EpisodeController &>(*controllers[0]).Status(), ControllerState::STOPPED);
        EXPECT_EQ(static_cast<LocalController &>(*controllers[1]).Status(), ControllerState::STOPPED);
    }
}

TEST(ItemControllers, AnEndedDownloadWearsOutTheStickerAndStopsAControllerThatDoesNotPlay)
{
    // Downloads still running, DOWNLOADING or TAGGING, leave the sticker alone. An ended one makes
    // it ready whether it finished, was canceled or failed. The last row differs from the first
    // FINISHED row just in playing: the sticker is ready, but the controller goes on.
    const struct {
        ShadowDownloaderState state;
        bool playing;
        bool ready;
        bool stopped;
    } cases[] = {
        {ShadowDownloaderState::DOWNLOADING, false, false, false},
        {ShadowDownloaderState::TAGGING, false, false, false},
        {ShadowDownloaderState::FINISHED, false, true, true},
        {ShadowDownloaderState::CANCELED, false, true, true},
        {ShadowDownloaderState::ERROR, false, true, true},
        {ShadowDownloaderState::FINISHED, true, true, false},
    };
    for (const auto &c : cases) {
        // The state is multiplied by ten and the playing flag added, so the two FINISHED rows get
        // different numbers in a failure message.
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.playing);
        EpisodeController controller;
        controller.StopReadyDownloadingControllers();  // no sticker yet: nothing to do
        controller.StartController(MakeEpisode(QStringLiteral("audio")));
        controller.ResetSticker();
        // The sticker refers to the controller's current status record itself, so the download
        // state written to that record below is the one the sticker is judged by.
        EXPECT_EQ(controller.Sticker()->Status(), controller.StateOperator()->Status());
        EXPECT_EQ(controller.Sticker()->LinkedControllerId(), QStringLiteral("ep-1"));
        controller.set_IsPlayingController(c.playing);
        controller.StateOperator()->Status()->set_DownloaderStateIndex(c.state);
        // The order matters: wearing out marks the sticker as ready from the download state, and
        // the next call stops the controller on the strength of that mark, unless it is playing.
        controller.WearOutSticker();
        controller.StopReadyDownloadingControllers();
        EXPECT_EQ(controller.Sticker()->ReadyToDelete(), c.ready);
        EXPECT_EQ(controller.Status() == ControllerState::STOPPED, c.stopped);
    }
}

} // namespace
