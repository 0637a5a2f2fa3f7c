#pragma once
// The one list of the stream engine's item controllers. Users ask it for the controller of an item
// in a role (playing, recording, downloading) and get the one that already runs the item with that
// role free, or a new one, registered and started. A controller leaves the list when it says it may
// be removed. After a new session every controller is put back into its zero state and the service
// is told again what plays and what records.
//
// Removals come from whichever thread ends a stop, so the list is touched only for a moment under
// the lock, and every walk goes over a copy taken under it.

#include "engine/connection/IStreamReports.h"
#include "engine/controller/EpisodeController.h"
#include "engine/controller/LocalController.h"
#include "engine/controller/StreamController.h"
#include "model/living/ControllerStatus.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Request {
class RequestControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}

namespace Wavoret::Shared::ViewModel::Modules::Controller {

class ControllersOperationModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using ItemController = Wavoret::Controller::ItemController;
    using StreamController = Wavoret::Controller::Stream::StreamController;
    using EpisodeController = Wavoret::Controller::Episode::EpisodeController;
    using LocalController = Wavoret::Controller::Local::LocalController;
    using ControllerStatus = Types::LivingItems::ControllerStatus;

    // streamRequests: what the station controllers it makes report to; the service client when null.
    explicit ControllersOperationModule(std::shared_ptr<Wavoret::Controller::Stream::IStreamReports> streamRequests =
                                            nullptr);
    ~ControllersOperationModule() override;

    // What the station controllers made from now on report to (a test's fake service).
    void SetStreamRequests(std::shared_ptr<Wavoret::Controller::Stream::IStreamReports> value)
    {
        streamRequests = std::move(value);
    }

    // Before any other call. navigationController may be null (the footer's station view is then not
    // asked for after a new session).
    void ActivateModule(Session::SessionControllerModule &sessionController,
                        Request::RequestControllerModule &requestController,
                        Navigation::NavigationControllerModule *navigationController);

    // A new controller made for recording comes back without the recording role: the recording
    // control takes it. Null when a new controller could not start; it has been stopped and removed.
    QCoro::Task<std::shared_ptr<StreamController>> GetStreamControllerForUsing(
        std::shared_ptr<StreamController::Station> station, bool controllerForPlaying,
        std::shared_ptr<ControllerStatus> controllerStatus);
    // A new controller made for downloading comes back without the downloading role: the download
    // control takes it.
    std::shared_ptr<EpisodeController> GetEpisodeControllerForUsing(
        std::shared_ptr<EpisodeController::Episode> episodeDownloadData, bool controllerForPlaying);
    // A registered controller of the file is returned as it is, whatever its roles.
    std::shared_ptr<LocalController> GetLocalControllerForUsing(
        std::shared_ptr<LocalController::LocalFile> localFileData, bool controllerForPlaying);

    // The first registered controller with that id.
    std::shared_ptr<ItemController> GetControllerByControllerId(const QString &controllerId) const;
    std::shared_ptr<ItemController> GetCurrentPlayingController() const;
    QStringList GetCurrentRecordingControllersId() const;
    // A copy of the list, in the order the controllers were added.
    QList<std::shared_ptr<ItemController>> Controllers() const;

    // Stops every controller registered when it begins; always true.
    QCoro::Task<bool> StopAllControllers();
    // After a new session: each controller takes the session's id and server, then the service hears
    // what plays and what records. Always true.
    QCoro::Task<bool> SetControllersToZeroState();
    QCoro::Task<> SynchronizePlaybackWithServer();
    // Sends from the pool and returns at once; afterwards, when given, runs there once both are sent.
    void SynchronizeRecordingWithServer(std::function<void()> afterwards = {});

    // At each refresh of the downloads list, in this order: the controllers whose sticker was marked
    // at the refresh before are stopped (unless their episode plays), then ended downloads are marked.
    void DeleteReadyEpisodeDownloaderStickers();
    void WearOutEpisodeDownloaderStickers();

private:
    struct Entry {
        // the item's key, kept here so that look-ups never read a controller that is starting
        QString controllerId;
        std::shared_ptr<ItemController> controller;
    };
    using RoleFlag = bool (ItemController::*)() const;
    using RoleSetter = void (ItemController::*)(bool);

    QCoro::Task<std::shared_ptr<StreamController>> CreateNewController(
        std::shared_ptr<StreamController::Station> station, bool controllerForPlaying,
        std::shared_ptr<ControllerStatus> controllerStatus);
    std::shared_ptr<EpisodeController> CreateNewController(
        std::shared_ptr<EpisodeController::Episode> episodeDownloadData, bool controllerForPlaying);
    std::shared_ptr<LocalController> CreateNewController(std::shared_ptr<LocalController::LocalFile> localFileData,
                                                         bool controllerForPlaying);

    // The first registered controller of the item that is a T and may still be handed out; with a
    // role, only when the role is free, and the role is taken with the same hold of the lock.
    template<typename T>
    std::shared_ptr<T> TakeRegistered(const QString &controllerId, RoleFlag isTaken = nullptr,
                                      RoleSetter take = nullptr);
    void Register(QString controllerId, std::shared_ptr<ItemController> controller);
    std::vector<std::shared_ptr<ItemController>> Snapshot() const;
    bool IsRegistered(const ItemController *controller) const;

    void AddEventHandlers(ItemController *itemController);
    void RemoveEventHandlers(ItemController *itemController);
    void ItemController_OnControllerReadyToRemove(ItemController *controller);

    QString SessionId() const;
    QString Server() const;

    mutable std::mutex controllerLockObject;
    Session::SessionControllerModule *sessionController = nullptr;
    Request::RequestControllerModule *requestController = nullptr;
    Navigation::NavigationControllerModule *navigationController = nullptr;
    std::vector<Entry> controllers;
    std::shared_ptr<Wavoret::Controller::Stream::IStreamReports> streamRequests;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Controller
