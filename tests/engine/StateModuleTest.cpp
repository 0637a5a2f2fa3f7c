/*
 * Checks how a state module records controller, player, recorder and downloader changes in one
 * live status record and publishes them through the process-wide updater. A helper subscribes to
 * the updater and copies what the record shows at the moment of each event, because the record
 * itself goes on changing afterwards. Tests create that helper, drive the module, then compare the
 * copies with the final record. The contract under test is that a sent change raises the revision
 * by one before subscribers hear of it, while an unsent change alters the record silently.
 */
#include "engine/state/ControllerStatusUpdater.h"
#include "engine/state/StateModule.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace Wavoret::Common;
using Wavoret::Controller::ControllerStatusUpdater;
using Wavoret::Controller::StateModule;
using Wavoret::Types::LivingItems::ControllerStatus;

namespace {

// What a status-changed event carried, and what its record showed while it was raised.
struct Published {
    // Kept only to compare identity with the module's record. It holds no ownership, so read the
    // copied fields instead of going through it.
    const ControllerStatus *record;
    UpdateType type;
    int revision;
    QString controllerText;
    QString playerText;
    QString recorderText;
};

// The updater is a singleton, so this hears the events of whichever modules exist while it lives.
// A test that compares counts or revisions must therefore have just one module publishing at a
// time.
class StatusEvents {
public:
    StatusEvents()
    {
        // The connection has no context object, so the lambda runs directly on the thread that
        // raises the event. That is why `seen` needs a mutex, and why the destructor must
        // disconnect: the lambda holds `this`.
        connection = QObject::connect(
            &ControllerStatusUpdater::Instance(), &ControllerStatusUpdater::OnControllerStatusWasChanged,
            [this](const std::shared_ptr<ControllerStatus> &status, UpdateType type) {
                {
                    // The lock ends before `onEvent` runs. A callback that changes the state
                    // raises a nested event on the same thread, which takes this non-recursive
                    // mutex again. Storing first also keeps the outer event ahead of the nested
                    // one in `seen`.
                    std::lock_guard lock(mutex);
                    seen.push_back({status.get(), type, status->ControllerRevision(), status->ControllerStateText(),
                                    status->PlayerStateText(), status->RecorderStateText()});
                }
                if (onEvent) {
                    onEvent(*status, type);
                }
            });
    }
    ~StatusEvents() { QObject::disconnect(connection); }

    std::vector<Published> Seen()
    {
        std::lock_guard lock(mutex);
        return seen;
    }

    // Runs on the publishing thread and is not covered by the mutex, so set it before anything can
    // publish.
    std::function<void(const ControllerStatus &, UpdateType)> onEvent;

private:
    QMetaObject::Connection connection;
    std::mutex mutex;
    std::vector<Published> seen;
};

} // namespace

TEST(StateModule, NewModuleIsStoppedAndPublishesNothing)
{
    // Subscribed before the module is built, so that an event raised by the constructor would be
    // counted too.
    StatusEvents events;
    const StateModule module;
    const ControllerStatus &status = *module.Status();

    EXPECT_EQ(status.ControllerStateIndex(), ControllerState::STOPPED);
    EXPECT_EQ(status.ControllerStateText(), QStringLiteral("CONTROLLER_STOPPED"));
    EXPECT_EQ(status.PlayerStateIndex(), ShadowPlayerState::STOPPED);
    EXPECT_EQ(status.PlayerStateText(), QStringLiteral("PLAYER_STOPPED"));
    EXPECT_EQ(status.RecorderStateIndex(), ShadowRecorderState::STOPPED);
    EXPECT_EQ(status.RecorderStateText(), QStringLiteral("RECORDER_STOPPED"));
    EXPECT_EQ(status.DownloaderStateIndex(), ShadowDownloaderState::INACTIVE);
    EXPECT_EQ(status.DownloaderStateText(), QStringLiteral("DOWNLOADER_INACTIVE"));
    EXPECT_EQ(status.DownloaderStateProgress(), 0);
    EXPECT_EQ(status.ControllerRevision(), 0);
    EXPECT_TRUE(events.Seen().empty());
}

TEST(StateModule, TransitionsSetIndexAndTextAndPublishWhenAsked)
{
    struct Case {
        const char *name;
        std::function<void(StateModule &)> change;
        std::function<int(const ControllerStatus &)> index;
        std::function<QString(const ControllerStatus &)> text;
        int expectedIndex;
        QString expectedText;
        int expectedProgress;
        // Empty means that the change is made with its send flag off: the record must change, but
        // no event may appear and the revision must stay 0.
        std::optional<UpdateType> sent;
    };
    // The getters cast to int so that four different enum types fit one table column. This also
    // lets a row hold a number that no enumerator names, such as 299.
    const auto controllerIndex = [](const ControllerStatus &s) { return int(s.ControllerStateIndex()); };
    const auto controllerText = [](const ControllerStatus &s) { return s.ControllerStateText(); };
    const auto playerIndex = [](const ControllerStatus &s) { return int(s.PlayerStateIndex()); };
    const auto playerText = [](const ControllerStatus &s) { return s.PlayerStateText(); };
    const auto recorderIndex = [](const ControllerStatus &s) { return int(s.RecorderStateIndex()); };
    const auto recorderText = [](const ControllerStatus &s) { return s.RecorderStateText(); };
    const auto downloaderIndex = [](const ControllerStatus &s) { return int(s.DownloaderStateIndex()); };
    const auto downloaderText = [](const ControllerStatus &s) { return s.DownloaderStateText(); };

    // Each row starts from a new module, so a row that keeps the text expects the initial one. For
    // NONE the index moves to 100 while the text still reads CONTROLLER_STOPPED from construction.
    // The index is thus stored even when no text belongs to it.
    const Case cases[] = {
        {"controller starting", [](StateModule &m) { m.SetControllerStatus(ControllerState::STARTING, true); },
         controllerIndex, controllerText, 102, "CONTROLLER_STARTING", 0, UpdateType::CONTROLLER},
        {"controller error, not sent", [](StateModule &m) { m.SetControllerStatus(ControllerState::ERROR, false); },
         controllerIndex, controllerText, 105, "CONTROLLER_ERROR", 0, std::nullopt},
        {"controller none keeps the text", [](StateModule &m) { m.SetControllerStatus(ControllerState::NONE, true); },
         controllerIndex, controllerText, 100, "CONTROLLER_STOPPED", 0, UpdateType::CONTROLLER},
        {"controller terminated keeps the text",
         [](StateModule &m) { m.SetControllerStatus(ControllerState::TERMINATED, false); }, controllerIndex,
         controllerText, 107, "CONTROLLER_STOPPED", 0, std::nullopt},
        {"player playing", [](StateModule &m) { m.SetPlayerStatus(ShadowPlayerState::PLAYING, true); }, playerIndex,
         playerText, 203, "PLAYER_PLAYING", 0, UpdateType::PLAYER},
        {"player number outside the table",
         [](StateModule &m) { m.SetPlayerStatus(static_cast<ShadowPlayerState>(299), true); }, playerIndex,
         playerText, 299, "PLAYER_STOPPED", 0, UpdateType::PLAYER},
        {"recorder waiting, not sent", [](StateModule &m) { m.SetRecorderStatus(ShadowRecorderState::RECORD_WAIT, false); },
         recorderIndex, recorderText, 303, "RECORDER_RECORD_WAIT", 0, std::nullopt},
        {"recorder tagging", [](StateModule &m) { m.SetRecorderStatus(ShadowRecorderState::TAGGING, true); },
         recorderIndex, recorderText, 305, "RECORDER_TAGGING", 0, UpdateType::RECORDER},
        {"downloader canceled reads stopped",
         [](StateModule &m) { m.SetDownloaderStatus(ShadowDownloaderState::CANCELED, 40, true); }, downloaderIndex,
         downloaderText, 403, "DOWNLOADER_STOPPED", 40, UpdateType::DOWNLOADER},
        {"downloader tagging keeps the text",
         [](StateModule &m) { m.SetDownloaderStatus(ShadowDownloaderState::TAGGING, 75, true); }, downloaderIndex,
         downloaderText, 406, "DOWNLOADER_INACTIVE", 75, UpdateType::DOWNLOADER},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both objects are rebuilt for each row; a module carried over would bring its earlier
        // texts and its revision into the next expectations.
        StatusEvents events;
        StateModule module;
        c.change(module);
        const ControllerStatus &status = *module.Status();

        EXPECT_EQ(c.index(status), c.expectedIndex);
        EXPECT_EQ(c.text(status), c.expectedText);
        EXPECT_EQ(status.DownloaderStateProgress(), c.expectedProgress);
        const std::vector<Published> seen = events.Seen();
        if (!c.sent) {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(status.ControllerRevision(), 0);
            continue;
        }
        // A fatal check, because the lines below index the first element.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].record, module.Status().get()) << "the live record goes out, not a copy";
        EXPECT_EQ(seen[0].type, *c.sent);
        EXPECT_EQ(seen[0].revision, 1) << "counted before it is published";
        EXPECT_EQ(status.ControllerRevision(), 1);
    }
}

// The change is complete when subscribers hear of it, and every send counts, changed or not.
TEST(StateModule, EverySendCountsTheRevisionOnce)
{
    StatusEvents events;
    StateModule module;
    // The same state is sent twice and both sends count, giving revisions 1 and 2. The recorder
    // change is not sent and adds nothing, yet its text travels with the later ALL event, which
    // carries revision 3.
    module.SetPlayerStatus(ShadowPlayerState::BUFFERING, true);
    module.SetPlayerStatus(ShadowPlayerState::BUFFERING, true);
    module.SetRecorderStatus(ShadowRecorderState::RECORDING, false);
    module.SendStatus(UpdateType::ALL);

    const std::vector<Published> seen = events.Seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].revision, 1);
    EXPECT_EQ(seen[1].revision, 2);
    EXPECT_EQ(seen[2].revision, 3);
    EXPECT_EQ(seen[0].playerText, QStringLiteral("PLAYER_BUFFERING"));
    EXPECT_EQ(seen[2].type, UpdateType::ALL);
    EXPECT_EQ(seen[2].recorderText, QStringLiteral("RECORDER_RECORDING"));
    EXPECT_EQ(module.Status()->ControllerRevision(), 3);
}

// Several threads change one controller: each change and its publication form one step, so every
// event sees the revision one above the last and the text of the index it reports.
TEST(StateModule, ChangesFromSeveralThreadsArePublishedOneAtATime)
{
    StateModule module;
    // Holds the revision of the previous event. When revision 5 arrives after 4, the exchange
    // returns 4 and 4 + 1 matches; a repeated, skipped or overtaken revision does not match and
    // counts as a fault.
    std::atomic<int> lastRevision{0};
    std::atomic<int> faults{0};
    std::atomic<int> eventsOffPublisher{0};
    StatusEvents events;
    // Each thread has its own copy, and the lambdas name it without capturing it. The main
    // thread's copy stays false, so an event delivered there instead of on a publishing thread is
    // counted.
    thread_local bool publishing = false;
    events.onEvent = [&](const ControllerStatus &status, UpdateType) {
        if (!publishing) {
            ++eventsOffPublisher;
        }
        if (status.ControllerRevision() != lastRevision.exchange(status.ControllerRevision()) + 1) {
            ++faults;
        }
        const bool playing = status.PlayerStateIndex() == ShadowPlayerState::PLAYING;
        // The threads set just PLAYING and PAUSED, so the text must belong to one of these two. A
        // mismatch would mean that another thread changed the record between the change and its
        // event.
        if (status.PlayerStateText() != (playing ? QStringLiteral("PLAYER_PLAYING") : QStringLiteral("PLAYER_PAUSED"))) {
            ++faults;
        }
    };

    constexpr int threads = 4;
    constexpr int changesPerThread = 250;
    std::vector<std::thread> publishers;
    for (int t = 0; t < threads; ++t) {
        publishers.emplace_back([&module, t] {
            publishing = true;
            for (int i = 0; i < changesPerThread; ++i) {
                // Adding `t` puts neighbouring threads out of step: at i = 0, threads 0 and 2 ask
                // for PAUSED while 1 and 3 ask for PLAYING. Interleaved changes therefore tend to
                // differ.
                module.SetPlayerStatus((i + t) % 2 ? ShadowPlayerState::PLAYING : ShadowPlayerState::PAUSED, true);
            }
        });
    }
    for (std::thread &publisher : publishers) {
        // The joins must come before the checks below, so that the counters and the revision are
        // final: 4 threads with 250 changes each give 1000.
        publisher.join();
    }

    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(eventsOffPublisher.load(), 0);
    EXPECT_EQ(module.Status()->ControllerRevision(), threads * changesPerThread);
}

TEST(StateModule, SubscriberMayChangeTheStateItIsToldAbout)
{
    StateModule module;
    StatusEvents events;
    events.onEvent = [&module](const ControllerStatus &, UpdateType type) {
        // The callback calls back into the module on the same thread while the first event is
        // still being delivered, so the module must tolerate re-entry. The type check ends the
        // chain: the nested RECORDER event triggers no further change, leaving two events with
        // revisions 1 and 2.
        if (type == UpdateType::PLAYER) {
            module.SetRecorderStatus(ShadowRecorderState::RECORD_WAIT, true);
        }
    };
    module.SetPlayerStatus(ShadowPlayerState::CONNECTING, true);

    const std::vector<Published> seen = events.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, UpdateType::RECORDER);
    EXPECT_EQ(seen[1].revision, 2);
    EXPECT_EQ(seen[1].recorderText, QStringLiteral("RECORDER_RECORD_WAIT"));
}
