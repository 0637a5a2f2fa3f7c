#pragma once
// Base of the engine-side objects behind one item the user plays, records or downloads: identity,
// role flags, the state module and the four life-cycle events the controller registry listens to.

#include "engine/state/StateModule.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace Wavoret::Controller {

class ItemController : public QObject {
    Q_OBJECT

public:
    ItemController();
    ~ItemController() override;

    virtual void StopController() {}
    virtual QCoro::Task<> StopControllerAsync();
    virtual QCoro::Task<> SetControllerToZeroState(QString sessionId, QString wavoretServer);

    Common::ControllerType Type() const { return controllerType; }
    void set_Type(Common::ControllerType value) { controllerType = value; }
    const std::shared_ptr<StateModule> &StateOperator() const { return stateOperator; }
    void set_StateOperator(std::shared_ptr<StateModule> value) { stateOperator = std::move(value); }
    QString SessionId() const { return sessionId; }
    void set_SessionId(QString value) { sessionId = std::move(value); }
    QString WavoretServer() const { return wavoretServer; }
    void set_WavoretServer(QString value) { wavoretServer = std::move(value); }
    QString ControllerId() const { return controllerId; }
    void set_ControllerId(QString value) { controllerId = std::move(value); }
    QString ControllerGuid() const { return controllerGuid; }
    void set_ControllerGuid(QString value) { controllerGuid = std::move(value); }

    bool IsPlayingController() const { return isPlayingController; }
    void set_IsPlayingController(bool value) { isPlayingController = value; }
    bool IsRecordingController() const { return isRecordingController; }
    void set_IsRecordingController(bool value) { isRecordingController = value; }
    bool IsDownloadingController() const { return isDownloadingController; }
    void set_IsDownloadingController(bool value) { isDownloadingController = value; }
    bool Terminated() const { return terminated; }
    void set_Terminated(bool value) { terminated = value; }

Q_SIGNALS:
    void OnControllerStarted(Wavoret::Controller::ItemController *controller);
    void OnControllerErrorStarting(Wavoret::Controller::ItemController *controller);
    void OnControllerStopped(Wavoret::Controller::ItemController *controller);
    void OnControllerReadyToRemove(Wavoret::Controller::ItemController *controller);

protected:
    void ClearRoles();
    // The end of every destroy, also of one that failed, so that the registry can drop the controller.
    void FinishStop();
    // The whole destroy of a controller without a stream of its own (episode, local file).
    void DestroyStateOnly(const QString &logText, Common::ControllerState &status);

private:
    Common::ControllerType controllerType = Common::ControllerType::UNKNOWN;
    std::shared_ptr<StateModule> stateOperator;
    QString sessionId;
    QString wavoretServer;
    QString controllerId;
    QString controllerGuid;
    std::atomic<bool> isPlayingController = false;
    std::atomic<bool> isRecordingController = false;
    std::atomic<bool> isDownloadingController = false;
    std::atomic<bool> terminated = false;
};

// The media type of an episode or a local file: AUDIO for exactly "audio", VIDEO for exactly "video".
Common::MediaType MediaTypeOf(const QString &mediaType);

} // namespace Wavoret::Controller
