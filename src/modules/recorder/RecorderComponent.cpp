/*
 * Carries one record or stop request from start to end under a lock shared by the process.
 * SwitchTheRecording takes the lock and awaits Record or Stop, which return with nothing changed
 * when the station gives no stream UID. Record has the registry supply a controller, while Stop
 * only looks one up by that UID and does nothing when none fits. Record and Stop take no lock
 * themselves, so callers that need the ordering go through SwitchTheRecording. Exceptions are
 * logged inside each of them, and the reports go out only after the last step succeeded.
 */
#include "RecorderComponent.h"

#include "common/AsyncLock.h"
#include "common/logs/ImprovedLogger.h"
#include "engine/controller/StreamController.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "modules/controller/ControllersOperationModule.h"

#include <exception>
#include <functional>

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

using namespace Wavoret::Common;
using StreamController = Wavoret::Controller::Stream::StreamController;
using StreamFilesHolder = Wavoret::Controller::Stream::Streaming::StreamFilesHolder;

namespace {

// One record or stop at a time in the process, whichever component asks.
AsyncLock &SemaphoreSlimObject()
{
    // A function-local static is built once, at the first call, even when threads race for it.
    static AsyncLock lock;
    return lock;
}

void LogFailure(const QString &operation)
{
    QString why = QStringLiteral("unknown failure");
    try {
        // Rethrows the exception being handled to learn its type, so this may be called only from
        // inside a catch block; elsewhere a bare throw ends the process.
        throw;
    } catch (const std::exception &e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("RecorderComponent : ") + operation + QStringLiteral(" : EXCEPTION "), why});
}

QString StreamUidOf(const RecorderComponent::Station &station)
{
    // Each link may be null; the empty result tells Record and Stop that there is nothing to act
    // on.
    if (!station || !station->data() || !station->data()->stream())
        return {};
    return station->data()->stream()->streamUID();
}

} // namespace

RecorderComponent::RecorderComponent(Controller::ControllersOperationModule &controllersModule,
                                     std::shared_ptr<IStoredFilesDecision> decision)
    : controllersModule(controllersModule), decision(std::move(decision))
{
}

QCoro::Task<> RecorderComponent::SwitchTheRecording(RecordingCommand recordingCommand, Station singleStationView)
{
    // Record and Stop end quietly on every failure, so the guard always releases the lock.
    const auto guard = co_await SemaphoreSlimObject().Lock();
    switch (recordingCommand) {
    case RecordingCommand::RECORD:
        co_await Record(std::move(singleStationView));
        break;
    case RecordingCommand::STOP:
        co_await Stop(std::move(singleStationView));
        break;
    default:
        break;
    }
}

QCoro::Task<> RecorderComponent::Record(Station singleStationView)
{
    if (StreamUidOf(singleStationView).isEmpty())
        co_return;
    try {
        const auto controller = co_await controllersModule.GetStreamControllerForUsing(singleStationView, false, nullptr);
        if (!controller || !controller->Recorder())
            co_return;
        co_await controller->Recorder()->ManageRecording(ShadowRecorderState::RECORD_WAIT);
        // Set only once the recorder has accepted the wait state; if that throws, the flag keeps
        // its value and no report is sent.
        controller->set_IsRecordingController(true);
        UpdateRecordingStateInDifferentThread(false);
    } catch (...) {
        LogFailure(QStringLiteral("Record"));
    }
}

QCoro::Task<> RecorderComponent::Stop(Station singleStationView)
{
    const QString streamUid = StreamUidOf(singleStationView);
    if (streamUid.isEmpty())
        co_return;
    try {
        const auto item = controllersModule.GetControllerByControllerId(streamUid);
        // The cast of a null item gives null, so the check below covers both an unknown UID and a
        // controller of another class.
        const auto controller = std::dynamic_pointer_cast<StreamController>(item);
        if (!item || item->Type() != ControllerType::RADIO || !controller || !controller->Recorder())
            co_return;
        auto *recorder = controller->Recorder();
        // Asked before anything is changed, so UNSET can leave the recording running just by
        // returning.
        const FinishRecordType finishRecordType = co_await GetUsersDecisionForStoredFiles(recorder->FilesHolder());
        if (finishRecordType == FinishRecordType::UNSET)
            co_return;
        controller->set_IsRecordingController(false);
        // Read after the answer, because playback may have started or stopped while the question
        // was open.
        if (controller->IsPlayingController())
            co_await recorder->ManageRecording(ShadowRecorderState::IDLINGRECORDING);
        else
            co_await controller->StopControllerAsync();
        // The files are finished by the user's choice first; clearing the holder earlier would
        // leave nothing to process.
        co_await recorder->RingRecorder()->ProcessStoredFiles(finishRecordType);
        co_await recorder->FilesHolder()->ClearAll();
        UpdateRecordingStateInDifferentThread(true);
    } catch (...) {
        LogFailure(QStringLiteral("Stop"));
    }
}

QCoro::Task<FinishRecordType> RecorderComponent::GetUsersDecisionForStoredFiles(StreamFilesHolder *filesHolder)
{
    // With nobody to ask or nothing to ask about, UNSET makes Stop return with the recording
    // untouched.
    if (!decision || !filesHolder)
        co_return FinishRecordType::UNSET;
    // This copy keeps the decision object alive while the user thinks, even if the component goes.
    const auto asked = decision;
    co_return co_await asked->AskAboutStoredFiles(filesHolder);
}

void RecorderComponent::UpdateRecordingStateInDifferentThread(bool notifyAboutNewFileCreated)
{
    // The same two reports as after a new session.
    std::function<void()> afterwards;
    if (notifyAboutNewFileCreated) {
        // Captures nothing, so it can run later without this component; without a new file an
        // empty function is passed on.
        afterwards = [] {
            Wavoret::Controller::ControllerStatusUpdater::Instance().NotifyAboutNewFileCreated(ControllerType::RADIO,
                                                                                              true);
        };
    }
    controllersModule.SynchronizeRecordingWithServer(std::move(afterwards));
}

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
