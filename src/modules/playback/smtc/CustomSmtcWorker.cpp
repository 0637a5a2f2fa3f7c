/*
 * Writes what is playing into the system's media controls. Two paths lead to WriteControls:
 * UpdateSMTC, which also passes a playback status, and a replaced station item, which refreshes
 * the shared info first and then starts a pool task without a status. Writes of all workers queue
 * on one lock, which is held until a write is complete, its delay included. Failures on both paths
 * end in the log.
 */
#include "CustomSmtcWorker.h"

#include "common/AsyncLock.h"
#include "common/PoolWork.h"
#include "common/ResumeContext.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"

#include <QTimer>
#include <QUrl>

#include <coroutine>
#include <exception>

namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC {

namespace {
const QString kUpdatePrefix = QStringLiteral("CustomSystemMediaTransportController : UpdateRealSMTC() : ");
const QString kReplacePrefix =
    QStringLiteral("CustomSystemMediaTransportController : XmppManager_OnMessageStreamListItemReplaceReceived() : ");

// One for all workers: their writes into the controls never overlap.
Common::AsyncLock &semaphoreSlimObject()
{
    static Common::AsyncLock lock;
    return lock;
}

void LogFailure(const QString &prefix, const QString &text)
{
    Common::Logs::ImprovedLogger::Instance().AddToLog({prefix + text, QStringLiteral("")});
}

// Call this only inside a catch block: it rethrows the exception being handled to learn its type,
// and with none active the bare throw ends the process.
QString CurrentFailure()
{
    try {
        throw;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

// Pool threads run no event loop: the timer runs on the main loop, the wait goes on where it began.
struct Pause {
    std::chrono::milliseconds duration;

    // A zero or negative delay does not suspend at all, so no timer is made.
    bool await_ready() const noexcept { return duration.count() <= 0; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        // Taken here and not inside the posted function, where the current context would already
        // be the main loop. The lambdas hold copies, so they do not depend on this object.
        const Common::ResumeContext back = Common::ResumeContext::Current();
        const auto wait = duration;
        Common::ResumeContext::MainLoop().Post([wait, back, handle] {
            QTimer::singleShot(wait, Qt::PreciseTimer, [back, handle] { back.Post([handle] { handle.resume(); }); });
        });
    }
    void await_resume() const noexcept {}
};

// The phone and the small device families show no cover.
bool ShowsCover(Common::DeviceFamily family)
{
    // Families left out here keep whatever thumbnail the controls already have, since
    // WriteControls then skips that step.
    return family == Common::DeviceFamily::DESKTOP || family == Common::DeviceFamily::TABLET
           || family == Common::DeviceFamily::SURFACEHUB || family == Common::DeviceFamily::XBOX;
}

// Both mirror the platform's status, value for value.
Platform::SystemMediaTransportControls::MediaPlaybackStatus ToControls(Common::MediaPlaybackStatus status)
{
    return static_cast<Platform::SystemMediaTransportControls::MediaPlaybackStatus>(static_cast<int>(status));
}
} // namespace

const QString CustomSmtcWorker::DefaultCoverUrl = QStringLiteral("qrc:/Images/Square150x150Logo.scale-100.png");

CustomSmtcWorker::CustomSmtcWorker(Platform::SystemMediaTransportControls &smtc,
                                   std::shared_ptr<CustomSmtcInfo> smtcInfo, std::chrono::milliseconds localDelay)
    : smtc(&smtc), smtcInfo(std::move(smtcInfo)), localDelay(localDelay)
{
    // A direct connection runs the handler on the thread that raises the event, without waiting
    // for an event loop of this worker.
    connect(&Api::Events::XmppManager::Instance(), &Api::Events::XmppManager::OnMessageStreamListReplaceItemReceived,
            this, &CustomSmtcWorker::XmppManager_OnMessageStreamListReplaceItemReceived, Qt::DirectConnection);
}

QCoro::Task<> CustomSmtcWorker::UpdateSMTC(std::shared_ptr<CustomSmtcInfo> smtcInfo,
                                           Common::MediaPlaybackStatus mediaPlaybackStatus)
{
    co_await WriteControls(smtc, std::move(smtcInfo), mediaPlaybackStatus, localDelay);
}

// Works on its arguments alone, so a write started on the pool does not need the worker to stay
// alive. The info is shared and lives as long as the write, but the controls are a plain pointer
// and must outlast it.
QCoro::Task<> CustomSmtcWorker::WriteControls(Platform::SystemMediaTransportControls *smtc,
                                              std::shared_ptr<CustomSmtcInfo> info,
                                              std::optional<Common::MediaPlaybackStatus> status,
                                              std::chrono::milliseconds localDelay)
{
    if (!info) {
        co_return;
    }
    const auto guard = co_await semaphoreSlimObject().Lock();
    try {
        // Only local playback waits. The lock is already held, so writes of other workers wait
        // through this delay too.
        if (info->PlaybackType() == Common::PlaybackType::LOCAL) {
            co_await Pause{localDelay};
        }
        // Without a status the controls keep the one they show; a replaced station item changes
        // the texts and cover, not the playback.
        if (status) {
            smtc->set_PlaybackStatus(ToControls(*status));
        }
        auto &updater = smtc->DisplayUpdater();
        updater.set_AppMediaId(info->ItemUid());
        updater.set_Artist(info->Artist());
        updater.set_Title(info->Title());
        if (ShowsCover(Common::Settings::LocalSettings::DeviceFamily())) {
            if (info->CoverUrl().isEmpty()) {
                // The default is stored in the shared info as well, so later readers of the info
                // see it instead of an empty address.
                info->set_CoverUrl(DefaultCoverUrl);
            }
            updater.set_Thumbnail(QUrl(info->CoverUrl()));
        }
        smtc->set_IsPreviousEnabled(info->IsPreviousEnabled());
        smtc->set_IsNextEnabled(info->IsNextEnabled());
        updater.Update();
    } catch (...) {
        // The exception stops here, so a caller awaiting UpdateSMTC does not learn of the failure.
        // Values written before it stay in the controls.
        LogFailure(kUpdatePrefix, CurrentFailure());
    }
}

void CustomSmtcWorker::XmppManager_OnMessageStreamListReplaceItemReceived(
    const Api::Events::StationReplaceEvents &eventItems)
{
    try {
        const QString uid = smtcInfo->ItemUid();
        // An empty uid is turned away because it would equal that of an item without one.
        if (smtcInfo->PlaybackType() != Common::PlaybackType::RADIO || uid.isEmpty()) {
            return;
        }
        for (const auto &event : eventItems) {
            if (!event || !event->data()) {
                continue;
            }
            for (const auto &item : *event->data()) {
                if (item && item->stream() && item->stream()->streamUID() == uid) {
                    // The info is filled before the task starts, so the write reads the new
                    // values.
                    smtcInfo->FillCustomRadioSMTC(item);
                    Common::PoolWork::StartTask(
                        QStringLiteral("CustomSmtcWorker : UpdateSMTC"),
                        [smtc = smtc, info = smtcInfo, delay = localDelay] {
                            return WriteControls(smtc, info, std::nullopt, delay);
                        });
                    // Ends the search in this event only. If a later event in the same batch holds
                    // the uid too, it fills the info again and starts another write.
                    break;
                }
            }
        }
    } catch (...) {
        LogFailure(kReplacePrefix, CurrentFailure());
    }
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC
