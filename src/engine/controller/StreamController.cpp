/*
 * Runs the life of one radio stream's controller. StartController stores the session under the
 * start lock, and Start then fills the state record, connects the reader, builds the info box from
 * what the reader learned and puts the recorder module on top of both. DestroyController marks the
 * stop before it waits for that lock, so a start in progress can end early, and then stops the
 * reader and the recorder in that order. A lost stream ends in ERROR through LoseStream, and
 * SetControllerToZeroState hands a new session to the running modules. The member status is kept
 * beside the state module's record, so both have to be updated on a change.
 */
#include "StreamController.h"

#include "engine/EngineLog.h"
#include "engine/connection/ServiceStreamReports.h"

#include <QUuid>

#include <stdexcept>

namespace Wavoret::Controller::Stream {

using namespace Wavoret::Common;
using Engine::EngineLog;

// semaphoreSlimObject is passed on to the reader and is not the start lock;
// connectionSemaphoreSlimObject is the one that orders start, destroy, loss and zero state.
StreamController::StreamController(std::shared_ptr<IStreamReports> streamRequests)
    : semaphoreSlimObject(std::make_shared<AsyncLock>()),
      streamRequests(streamRequests ? std::move(streamRequests) : std::make_shared<ServiceStreamReports>())
{
}

StreamController::~StreamController() = default;

// The arguments come by value because a coroutine keeps its own copies across suspensions, while
// references could outlive the caller's objects. An exception from Start ends in the handler here
// as ERROR and a false result.
QCoro::Task<bool> StreamController::StartController(
    QString sessionId, QString wavoretServer, std::shared_ptr<Station> station, bool,
    std::shared_ptr<Types::LivingItems::ControllerStatus> controllerStatus)
{
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    try {
        set_SessionId(sessionId);
        set_WavoretServer(wavoretServer);
        co_return co_await Start(std::move(station), std::move(controllerStatus));
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StartController : EXCEPTION "));
        status = ControllerState::ERROR;
    }
    co_return false;
}

QCoro::Task<bool> StreamController::Start(std::shared_ptr<Station> station,
                                          std::shared_ptr<Types::LivingItems::ControllerStatus> controllerStatus)
{
    // Thrown before the record or a module is touched; StartController catches it and sets ERROR.
    if (!station || !station->data() || !station->data()->stream())
        throw std::invalid_argument("the station has no stream");
    const auto &stream = station->data()->stream();
    const QString streamUid = stream->streamUID();
    EngineLog::Add(QStringLiteral("[Starting new radio controller] : ") + streamUid);
    status = ControllerState::STARTING;
    set_Type(ControllerType::RADIO);
    set_ControllerId(streamUid);
    stationData = station;

    const auto &record = StateOperator()->Status();
    if (controllerStatus) {
        record->set_ControllerId(controllerStatus->ControllerId());
        record->set_AdditionalId(controllerStatus->AdditionalId());
        record->set_ControllerType(controllerStatus->ControllerType());
        record->set_ControllerStateIndex(controllerStatus->ControllerStateIndex());
        record->set_PlayerStateIndex(controllerStatus->PlayerStateIndex());
        record->set_RecorderStateIndex(controllerStatus->RecorderStateIndex());
        record->set_DownloaderStateIndex(controllerStatus->DownloaderStateIndex());
    }
    // Set after the copy, so this stream's UID and the RADIO type replace those of a given record,
    // while its AdditionalId and its player, recorder and downloader states are kept.
    record->set_ControllerId(streamUid);
    record->set_ControllerType(ControllerType::RADIO);
    record->set_MediaType(MediaType::AUDIO);
    StateOperator()->SetControllerStatus(ControllerState::STARTING, false);

    // The session, server and controller ID go into the constructor, so all three must be set by
    // now.
    readerModule = std::make_unique<ReaderModule>(SessionId(), WavoretServer(), ControllerId(),
                                                  stream->streamDisplayType(), semaphoreSlimObject, streamRequests);
    connect(readerModule.get(), &ReaderModule::OnStreamReadingFailed, this,
            &StreamController::Reader_OnStreamReadingFailed);
    set_ControllerGuid(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const bool connected = co_await readerModule->StartConnectionToTheStation();

    // A destroy may have set the flag while the connection was awaited, and it now waits for the
    // lock held here. This check comes before the one for a failed connection, so a requested stop
    // is not announced as an error; the waiting destroy publishes STOPPED.
    if (Terminated()) {
        status = ControllerState::TERMINATED;
        co_return false;
    }
    if (!connected) {
        // The record and status both hold ERROR before the signal, so its slots see the final
        // state.
        StateOperator()->SetControllerStatus(ControllerState::ERROR, true);
        status = ControllerState::ERROR;
        Q_EMIT OnControllerErrorStarting(this);
        co_return false;
    }
    const MediaStreamType type = readerModule->StreamType();
    if (type != MediaStreamType::MP3 && type != MediaStreamType::AAC && type != MediaStreamType::AACP)
        co_return false;  // stays STARTING; the registry stops it

    // Built after the connection because the file type, metadata interval and bit rate come from
    // the connected reader.
    streamInfoBox = std::make_unique<Streaming::StreamInfoBox>(
        SessionId(), WavoretServer(), ControllerId(), ControllerGuid(), readerModule->StreamFileExtensionType(),
        static_cast<std::int32_t>(readerModule->IcyMetaint()), readerModule->Id3BitRate(), RING_LENGTH_IN_MINUTES,
        stream->name(), stream->logo());
    // The recorder module gets plain pointers to the box and the state module, so both must
    // outlive it.
    recorderModule = std::make_unique<RecorderModule>(streamInfoBox.get(), readerModule->RecorderChannel(),
                                                      StateOperator().get());
    co_await recorderModule->StartRecorderModule();
    StateOperator()->SetControllerStatus(ControllerState::STARTED, false);
    StateOperator()->SetRecorderStatus(ShadowRecorderState::IDLINGRECORDING, false);
    // From here on a reading failure is handled by LoseStream; until this line
    // Reader_OnStreamReadingFailed ignores it.
    status = ControllerState::STARTED;
    Q_EMIT OnControllerStarted(this);
    co_return true;
}

QCoro::Task<> StreamController::StopControllerAsync()
{
    co_await DestroyController();
}

QCoro::Task<> StreamController::DestroyController()
{
    // A LoseStream already waiting for the lock checks this flag when it gets its turn, and leaves
    // the work to the destroy.
    stopRequested = true;
    // The start holds the start lock: it must end now, not when the station or the service answers.
    if (status == ControllerState::STARTING) {
        // The flag is set before the reader is terminated, so a start resumed by that finds it and
        // returns instead of going on to build the box and the recorder.
        set_Terminated(true);
        if (readerModule)
            readerModule->Terminate();
    }
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    bool published = false;
    try {
        co_await Destroy();
        published = true;
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("DestroyController : EXCEPTION "));
    }
    // Whatever failed, the controller ends stopped and the registry can drop it.
    if (!published) {
        // Destroy may have failed before it published the stop, so that is made up for here. It
        // has its own handler because a second failure must not keep the code from reaching
        // STOPPED and FinishStop.
        try {
            PublishStopped();
        } catch (...) {
            EngineLog::AddCurrentException(QStringLiteral("DestroyController : EXCEPTION "));
        }
    }
    status = ControllerState::STOPPED;
    FinishStop();
}

QCoro::Task<> StreamController::Destroy()
{
    status = ControllerState::STOPPING;
    EngineLog::Add(QStringLiteral("[Stopping radio controller] : ") + StateOperator()->Status()->ControllerId());
    StateOperator()->SetControllerStatus(ControllerState::STOPPING, false);
    // The reader stops first, since the recorder module takes its data from the reader's channel.
    // Either may be null when the start ended before creating it.
    if (readerModule)
        co_await readerModule->StopConnectionToTheStation();
    if (recorderModule)
        co_await recorderModule->StopRecorderModule();
    PublishStopped();
}

void StreamController::PublishStopped()
{
    // The player and recorder states go first and the controller state last, so the call that
    // passes true comes when the other two are already STOPPED.
    StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, false);
    StateOperator()->SetRecorderStatus(ShadowRecorderState::STOPPED, false);
    StateOperator()->SetControllerStatus(ControllerState::STOPPED, true);
}

// LoseStream is started without being awaited and may continue after this slot has returned, which
// is why it handles its own exceptions.
void StreamController::Reader_OnStreamReadingFailed()
{
    // A destroy asked for first ends the controller anyway; the loss must not wait behind it.
    if (!stopRequested && status == ControllerState::STARTED)
        LoseStream();
}

QCoro::Task<> StreamController::LoseStream()
{
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    // Checked again because a destroy or an earlier loss may have held the lock in the meantime.
    // After a handled loss status is ERROR, so a repeated signal ends here.
    if (stopRequested || status != ControllerState::STARTED)
        co_return;
    try {
        EngineLog::Add(QStringLiteral("StreamController : OnStreamReadingFailed : Error"),
                       QStringLiteral("the stream of %1 has ended").arg(ControllerId()));
        // Set before the first wait, so further failure signals are dropped by the slot while the
        // reader is being destroyed.
        status = ControllerState::ERROR;
        co_await readerModule->Destroy();
        if (recorderModule)
            co_await recorderModule->StopTakingPacks();
        StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, false);
        StateOperator()->SetRecorderStatus(ShadowRecorderState::STOPPED, false);
        StateOperator()->SetControllerStatus(ControllerState::ERROR, true);
        Q_EMIT OnControllerErrorStarting(this);
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamController : OnStreamReadingFailed : EXCEPTION "));
    }
}

QCoro::Task<> StreamController::SetControllerToZeroState(QString sessionId, QString wavoretServer)
{
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    try {
        set_SessionId(sessionId);
        set_WavoretServer(wavoretServer);
        // The new session is stored here even when the controller is not running, so it is updated
        // before the state checks below.
        if (streamInfoBox) {
            streamInfoBox->set_SessionId(sessionId);
            streamInfoBox->set_WavoretServer(wavoretServer);
        }
        // The modules are renewed only when the record says STARTED and the reader itself is
        // started; otherwise the stored session is the whole effect.
        if (StateOperator()->Status()->ControllerStateIndex() != ControllerState::STARTED || !readerModule
            || readerModule->Status() != ReaderState::STARTED) {
            co_return;
        }
        readerModule->SetSessionId(sessionId);
        readerModule->SetWavoretServer(wavoretServer);
        if (recorderModule && recorderModule->Status() == RecorderState::STARTED) {
            // The event worker and the idling ring are reset before the reader simulates its
            // connection, so what follows meets modules already in their zero state.
            recorderModule->XmppWorker()->SetXmppWorkerToZeroState();
            recorderModule->RingRecorder()->SetIdlingStreamToZeroState();
        }
        co_await readerModule->SimulateConnectionToTheStation();
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("SetControllerToZeroState : EXCEPTION "));
    }
}

} // namespace Wavoret::Controller::Stream
