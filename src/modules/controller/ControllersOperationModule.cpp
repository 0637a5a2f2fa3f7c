/*
 * Keeps the registered item controllers and gives each user one for the role it asks for. A
 * request first goes to TakeRegistered, which searches the list and claims the role under one
 * lock; only on a miss is a controller created, connected to its removal signal and appended. The
 * removal handler is the one place that erases entries, so stopped controllers leave the list
 * through that signal. Loops that stop or await controllers run over copies, without the lock.
 * ActivateModule has to come first, because the session and request modules are then used without
 * a null check.
 */
#include "ControllersOperationModule.h"

#include "api/broadcast/DirectoryAddress.h"
#include "common/PoolWork.h"
#include "common/ResumeContext.h"
#include "engine/connection/ServiceStreamReports.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include <algorithm>

namespace Wavoret::Shared::ViewModel::Modules::Controller {

using namespace Wavoret::Common;
using Types::Requests::CommonParameters;

namespace {

// The key a station is registered and looked up under: the UID of its stream, or an empty string
// when the station, its data or its stream is missing.
QString StationKey(const std::shared_ptr<ControllersOperationModule::StreamController::Station> &station)
{
    if (!station || !station->data() || !station->data()->stream())
        return {};
    return station->data()->stream()->streamUID();
}

// A station controller that lost its station keeps its roles until it is stopped; neither it nor one
// on its way out is given to a new user.
bool MayBeHandedOut(const ControllersOperationModule::ItemController &controller)
{
    // Only station controllers are judged by their status; the other kinds may be handed out at
    // any time.
    const auto *stream = qobject_cast<const ControllersOperationModule::StreamController *>(&controller);
    if (!stream)
        return true;
    switch (stream->Status()) {
    case ControllerState::ERROR:
    case ControllerState::STOPPING:
    case ControllerState::STOPPED:
    case ControllerState::TERMINATED:
        return false;
    default:
        return true;
    }
}

} // namespace

// In the initializer the name means the parameter, not the member, so both the null test and the
// move act on what the caller passed.
ControllersOperationModule::ControllersOperationModule(
    std::shared_ptr<Wavoret::Controller::Stream::IStreamReports> streamRequests)
    : streamRequests(streamRequests ? std::move(streamRequests)
                                    : std::make_shared<Wavoret::Controller::Stream::ServiceStreamReports>())
{
}

ControllersOperationModule::~ControllersOperationModule() = default;

void ControllersOperationModule::ActivateModule(Session::SessionControllerModule &sessionController,
                                                Request::RequestControllerModule &requestController,
                                                Navigation::NavigationControllerModule *navigationController)
{
    // The modules are kept as plain pointers and not owned, so they must outlive their use here.
    this->sessionController = &sessionController;
    this->requestController = &requestController;
    this->navigationController = navigationController;
}

QCoro::Task<std::shared_ptr<ControllersOperationModule::StreamController>>
ControllersOperationModule::GetStreamControllerForUsing(std::shared_ptr<StreamController::Station> station,
                                                        bool controllerForPlaying,
                                                        std::shared_ptr<ControllerStatus> controllerStatus)
{
    // The flag pair passed in decides which role is claimed. For example, a station that plays is
    // now to be recorded: its recording flag is still false, so it is set and the same controller
    // comes back, without a second connection. Had it been recording already, the result would be
    // null and a new controller would be made below.
    auto found = controllerForPlaying ? TakeRegistered<StreamController>(StationKey(station),
                                                                         &ItemController::IsPlayingController,
                                                                         &ItemController::set_IsPlayingController)
                                      : TakeRegistered<StreamController>(StationKey(station),
                                                                         &ItemController::IsRecordingController,
                                                                         &ItemController::set_IsRecordingController);
    if (found)
        co_return found;
    co_return co_await CreateNewController(std::move(station), controllerForPlaying, std::move(controllerStatus));
}

std::shared_ptr<ControllersOperationModule::EpisodeController> ControllersOperationModule::GetEpisodeControllerForUsing(
    std::shared_ptr<EpisodeController::Episode> episodeDownloadData, bool controllerForPlaying)
{
    // The episode must not be null, as its UID is read before anything else.
    const QString key = episodeDownloadData->episodeUID();
    auto found = controllerForPlaying
                     ? TakeRegistered<EpisodeController>(key, &ItemController::IsPlayingController,
                                                         &ItemController::set_IsPlayingController)
                     : TakeRegistered<EpisodeController>(key, &ItemController::IsDownloadingController,
                                                         &ItemController::set_IsDownloadingController);
    return found ? found : CreateNewController(std::move(episodeDownloadData), controllerForPlaying);
}

std::shared_ptr<ControllersOperationModule::LocalController> ControllersOperationModule::GetLocalControllerForUsing(
    std::shared_ptr<LocalController::LocalFile> localFileData, bool controllerForPlaying)
{
    // No role is passed, so none is tested or set; controllerForPlaying matters only when a new
    // controller is made. Both the entry and its file must be present.
    auto found = TakeRegistered<LocalController>(localFileData->file()->fileUID());
    return found ? found : CreateNewController(std::move(localFileData), controllerForPlaying);
}

QCoro::Task<std::shared_ptr<ControllersOperationModule::StreamController>>
ControllersOperationModule::CreateNewController(std::shared_ptr<StreamController::Station> station,
                                                bool controllerForPlaying,
                                                std::shared_ptr<ControllerStatus> controllerStatus)
{
    // Registered before the start, so that a second user of the station finds it instead of
    // connecting again.
    auto controller = std::make_shared<StreamController>(streamRequests);
    // Set before Register makes the controller visible, so no look-up finds a playing controller
    // with its playing role still free.
    controller->set_IsPlayingController(controllerForPlaying);
    // The key has to be read before the next statement, which moves the station away.
    Register(StationKey(station), controller);
    const bool started = co_await controller->StartController(SessionId(), Server(), std::move(station),
                                                              controllerForPlaying, std::move(controllerStatus));
    if (started)
        co_return controller;
    // Terminated: a stop came during the start and is under way already.
    if (!controller->Terminated())
        co_await controller->StopControllerAsync();
    // The local pointer has kept the controller alive through its stop, even if the list has
    // already let go of it.
    co_return std::shared_ptr<StreamController>();
}

std::shared_ptr<ControllersOperationModule::EpisodeController> ControllersOperationModule::CreateNewController(
    std::shared_ptr<EpisodeController::Episode> episodeDownloadData, bool controllerForPlaying)
{
    auto controller = std::make_shared<EpisodeController>();
    controller->set_IsPlayingController(controllerForPlaying);
    // Started before it is registered: other threads see it only with its identity and state complete.
    controller->StartController(episodeDownloadData);
    // There is no failure branch here as there is for a station: whatever the start led to, the
    // controller is registered and returned, so the caller never gets null.
    Register(episodeDownloadData->episodeUID(), controller);
    return controller;
}

std::shared_ptr<ControllersOperationModule::LocalController> ControllersOperationModule::CreateNewController(
    std::shared_ptr<LocalController::LocalFile> localFileData, bool controllerForPlaying)
{
    auto controller = std::make_shared<LocalController>();
    controller->set_IsPlayingController(controllerForPlaying);
    // Comes before Register for the same reason as with an episode.
    controller->StartController(localFileData);
    Register(localFileData->file()->fileUID(), controller);
    return controller;
}

// The first entry that matches by key, type and status settles the search. Say two controllers of
// one station are listed, the first playing and the second not: a request to play stops at the
// first, finds the role taken and returns null, without trying the second.
template<typename T>
std::shared_ptr<T> ControllersOperationModule::TakeRegistered(const QString &controllerId, RoleFlag isTaken,
                                                              RoleSetter take)
{
    std::lock_guard lock(controllerLockObject);
    for (const Entry &entry : controllers) {
        // Entries of another kind or on their way out are passed over, not treated as a miss: with
        // a stopping and a fresh controller under one key, the fresh one is still found.
        if (entry.controllerId != controllerId || !qobject_cast<T *>(entry.controller.get())
            || !MayBeHandedOut(*entry.controller)) {
            continue;
        }
        // Test and claim must stay under the same lock; with a gap between them two users could
        // both see the role free and both take it.
        if (isTaken) {
            if ((entry.controller.get()->*isTaken)())
                return nullptr;
            (entry.controller.get()->*take)(true);
        }
        // The qobject_cast above has proved the type, so a static cast is enough.
        return std::static_pointer_cast<T>(entry.controller);
    }
    return nullptr;
}

void ControllersOperationModule::Register(QString controllerId, std::shared_ptr<ItemController> controller)
{
    // Done before the pointer is moved into the entry, and outside the lock.
    AddEventHandlers(controller.get());
    std::lock_guard lock(controllerLockObject);
    controllers.push_back({std::move(controllerId), std::move(controller)});
}

// The copied pointers keep each controller alive during a walk even if it leaves the list. The
// lock is free again on return, which callers rely on: a stop can run the removal handler on the
// same thread, and that handler locks this non-recursive mutex itself.
std::vector<std::shared_ptr<ControllersOperationModule::ItemController>> ControllersOperationModule::Snapshot() const
{
    std::vector<std::shared_ptr<ItemController>> copy;
    std::lock_guard lock(controllerLockObject);
    copy.reserve(controllers.size());
    for (const Entry &entry : controllers)
        copy.push_back(entry.controller);
    return copy;
}

// Compares addresses only, so the caller must hold a reference to the controller; otherwise the
// address could by now belong to a newer one.
bool ControllersOperationModule::IsRegistered(const ItemController *controller) const
{
    std::lock_guard lock(controllerLockObject);
    return std::any_of(controllers.begin(), controllers.end(),
                       [controller](const Entry &entry) { return entry.controller.get() == controller; });
}

std::shared_ptr<ControllersOperationModule::ItemController> ControllersOperationModule::GetControllerByControllerId(
    const QString &controllerId) const
{
    std::lock_guard lock(controllerLockObject);
    // Neither type nor status is looked at, unlike in TakeRegistered, so a controller that is
    // stopping can be returned too.
    for (const Entry &entry : controllers) {
        if (entry.controllerId == controllerId)
            return entry.controller;
    }
    return nullptr;
}

std::shared_ptr<ControllersOperationModule::ItemController> ControllersOperationModule::GetCurrentPlayingController()
    const
{
    std::lock_guard lock(controllerLockObject);
    // If several hold the playing role, the one registered first is returned; null when none does.
    for (const Entry &entry : controllers) {
        if (entry.controller->IsPlayingController())
            return entry.controller;
    }
    return nullptr;
}

QStringList ControllersOperationModule::GetCurrentRecordingControllersId() const
{
    // Stays empty when nothing records, and SynchronizeRecordingWithServer sends that empty list
    // as well.
    QStringList ids;
    std::lock_guard lock(controllerLockObject);
    for (const Entry &entry : controllers) {
        if (entry.controller->IsRecordingController())
            ids << entry.controllerId;
    }
    return ids;
}

QList<std::shared_ptr<ControllersOperationModule::ItemController>> ControllersOperationModule::Controllers() const
{
    const auto copy = Snapshot();
    return QList<std::shared_ptr<ItemController>>(copy.begin(), copy.end());
}

QCoro::Task<bool> ControllersOperationModule::StopAllControllers()
{
    for (const auto &controller : Snapshot()) {
        // one that has left the list meanwhile was stopped by someone else
        if (!IsRegistered(controller.get()))
            continue;
        // Stations are awaited one by one, so the next stop begins only after this one has ended;
        // the other kinds are stopped by a plain call.
        if (qobject_cast<StreamController *>(controller.get()))
            co_await controller->StopControllerAsync();
        else
            controller->StopController();
    }
    co_return true;
}

QCoro::Task<bool> ControllersOperationModule::SetControllersToZeroState()
{
    // Id and server are read once, so every controller gets the same pair even if the session
    // changes during the awaits.
    const QString sessionId = SessionId();
    const QString server = Server();
    for (const auto &controller : Snapshot())
        co_await controller->SetControllerToZeroState(sessionId, server);
    // Comes after the loop, so the service is told only when the controllers have taken the new
    // session. The recording report is merely started, and may still be under way when this task
    // ends.
    co_await SynchronizePlaybackWithServer();
    SynchronizeRecordingWithServer();
    co_return true;
}

QCoro::Task<> ControllersOperationModule::SynchronizePlaybackWithServer()
{
    // This reference keeps the controller alive across the awaits below, even if it is removed
    // from the list meanwhile.
    const auto playing = GetCurrentPlayingController();
    // Only a playing station is reported; with an episode, a local file or nothing playing, no
    // request is sent.
    if (!playing || playing->Type() != ControllerType::RADIO)
        co_return;
    auto parameters = std::make_shared<CommonParameters>();
    parameters->set_RequestType(RequestType::UPDATE_STATE);
    parameters->set_BroadcastType(BroadcastType::RADIO);
    parameters->set_ItemId(playing->ControllerId());
    parameters->set_RequestSpace(HttpRequestSpace::REGULAR);
    parameters->set_NewState(QStringLiteral("play"));
    co_await requestController->SendCommonRequest(sessionController->DiscoveredServers(),
                                                  sessionController->SessionData(), sessionController->GeoData(),
                                                  parameters);
    // The new session learns which station the footer shows; the answer itself is not needed.
    const auto radio = navigationController ? navigationController->RadioNavigation() : nullptr;
    if (radio)
        co_await radio->GetRadioItemFromUid(playing->ControllerId(), QStringLiteral("footer"));
}

void ControllersOperationModule::SynchronizeRecordingWithServer(std::function<void()> afterwards)
{
    // The inputs are captured at the call, so the pool task reads neither the session module nor
    // the controller list. A recording that begins after this point is not among the ids.
    auto send = [request = requestController, servers = sessionController->DiscoveredServers(),
                 session = sessionController->SessionData(), geo = sessionController->GeoData(),
                 ids = GetCurrentRecordingControllersId(), afterwards = std::move(afterwards)]() -> QCoro::Task<> {
        const QStringList resources{QStringLiteral("radio"), QStringLiteral("")};
        for (const QString &resource : resources) {
            // Each request gets its own parameters and its own list of ids; the second is built
            // only after the first has been awaited.
            auto parameters = std::make_shared<CommonParameters>();
            parameters->set_RequestType(RequestType::UPDATE_RECORDING);
            parameters->set_Resource(resource);
            parameters->set_RequestSpace(HttpRequestSpace::REGULAR);
            parameters->set_StringItems(std::make_shared<QList<QString>>(ids));
            co_await request->SendCommonRequest(servers, session, geo, parameters);
        }
        // The default is an empty function, and calling that would throw std::bad_function_call.
        if (afterwards)
            afterwards();
    };
    // The coroutine reads its captures from the lambda object, which therefore has to live until
    // the task ends; it is moved along instead of staying a local here.
    PoolWork::StartTask(QStringLiteral("ControllersOperationModule : SynchronizeRecordingWithServer"),
                        std::move(send));
}

void ControllersOperationModule::WearOutEpisodeDownloaderStickers()
{
    for (const auto &controller : Snapshot()) {
        // Controllers of other kinds have no sticker and give a null cast.
        if (auto *episode = qobject_cast<EpisodeController *>(controller.get()))
            episode->WearOutSticker();
    }
}

void ControllersOperationModule::DeleteReadyEpisodeDownloaderStickers()
{
    for (const auto &controller : Snapshot()) {
        auto *episode = qobject_cast<EpisodeController *>(controller.get());
        // Stopping one controller may take others off the list while the copy is walked; those are
        // skipped.
        if (episode && IsRegistered(episode))
            episode->StopReadyDownloadingControllers();
    }
}

void ControllersOperationModule::AddEventHandlers(ItemController *itemController)
{
    // Direct: the controller leaves the list on the thread that ends its stop, at once. The started,
    // error-starting and stopped events change nothing here.
    connect(itemController, &ItemController::OnControllerReadyToRemove, this,
            &ControllersOperationModule::ItemController_OnControllerReadyToRemove, Qt::DirectConnection);
}

void ControllersOperationModule::RemoveEventHandlers(ItemController *itemController)
{
    disconnect(itemController, &ItemController::OnControllerReadyToRemove, this,
               &ControllersOperationModule::ItemController_OnControllerReadyToRemove);
}

void ControllersOperationModule::ItemController_OnControllerReadyToRemove(ItemController *controller)
{
    // Declared outside the locked block, so the reference outlasts both the entry and the lock.
    std::shared_ptr<ItemController> removed;
    {
        std::lock_guard lock(controllerLockObject);
        const auto entry = std::find_if(controllers.begin(), controllers.end(),
                                        [controller](const Entry &e) { return e.controller.get() == controller; });
        // A repeated signal, or one from a controller that is not listed, ends here without
        // effect.
        if (entry == controllers.end())
            return;
        // Taken out before the erase, which could otherwise drop the last reference and destroy
        // the controller while it is still emitting this signal.
        removed = std::move(entry->controller);
        controllers.erase(entry);
    }
    RemoveEventHandlers(controller);
    // The controller is still inside its stop: it is let go once the main loop has come round.
    ResumeContext::MainLoop().Post([removed]() mutable { removed.reset(); });
}

QString ControllersOperationModule::SessionId() const
{
    // Asked for at each call, so the value follows a new session; without session data the id is
    // empty.
    const auto &session = sessionController->SessionData();
    return session ? session->session_id() : QString();
}

QString ControllersOperationModule::Server() const
{
    return Api::Broadcast::DirectoryAddress::FirstServer(sessionController->DiscoveredServers());
}

} // namespace Wavoret::Shared::ViewModel::Modules::Controller
