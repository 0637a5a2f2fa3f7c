/*
 * Each pack goes from the channel's signal through MakeDistributorActions to DistributorActions,
 * which writes it and then runs at most one cutting action before telling the channel it is empty.
 * packGate lets one pack, or one stop, work at a time. The atomic status decides what is still
 * accepted: packs need STARTED, while ManageRecording turns away only STOPPING and STOPPED. Both
 * stop methods first disconnect the channel, then release a waiting cut, and only then take the
 * gate, because a pack whose cut still waits would hold it.
 */
#include "RecorderModule.h"

#include "engine/EngineLog.h"

#include "common/PoolWork.h"

namespace Wavoret::Controller::Stream {

using Common::ShadowRecorderState;
using Engine::EngineLog;

const QString RecorderModule::WRITE_ERROR_TEXT = QStringLiteral("RECORDER_WRITE_ERROR");

// The ring recorder and the cutting worker share the stream objects, the files holder and one
// mutex by reference. The header declares those members first, so they are built before their
// users and destroyed after them.
RecorderModule::RecorderModule(Streaming::StreamInfoBox *infoBox, DataChannel *recorderChannel,
                               StateModule *stateOperator)
    : recorderChannel(recorderChannel),
      streamObjects(std::make_unique<Streaming::StreamObjects>()),
      streamFilesHolder(std::make_unique<Streaming::StreamFilesHolder>()),
      streamInfoBox(infoBox),
      streamRingRecorder(std::make_unique<Streaming::StreamRingRecorder>(*infoBox, *streamObjects,
                                                                         *streamFilesHolder, readWriteLockIdling)),
      streamBufferWriter(std::make_unique<Streaming::StreamBufferWriter>()),
      streamXmppWorker(std::make_unique<Streaming::StreamXmppWorker>(*infoBox, *streamObjects, *streamFilesHolder,
                                                                     readWriteLockIdling)),
      stateOperator(stateOperator)
{
    // A direct connection runs the handler on the emitting thread, before the emit returns.
    connect(streamXmppWorker.get(), &Streaming::StreamXmppWorker::OnXmppRecordingStateChangedEventCome, this,
            &RecorderModule::StreamXmppWorker_OnXmppRecordingStateChangedEventCome, Qt::DirectConnection);
}

RecorderModule::~RecorderModule()
{
    RemoveEventHandlers();
}

QCoro::Task<> RecorderModule::StartRecorderModule()
{
    // STARTING gets past the check in ManageRecording below, but a pack is not recorded until
    // STARTED is set at the end.
    status = Common::RecorderState::STARTING;
    if (streamInfoBox->RingParameters().RingLengthInByteCount <= 0) {
        // Every ring position is taken modulo the ring's length.
        EngineLog::Add(QStringLiteral("RecorderModule: StartRecorderModule() : Error"),
                       QStringLiteral("the stream gives a ring of no bytes (bit rate %1, metadata interval %2)")
                           .arg(streamInfoBox->BitRate())
                           .arg(streamInfoBox->MetaInt()));
        status = Common::RecorderState::STOPPED;
        co_return;
    }
    AddEventHandlers();
    recordBytes = QByteArray(streamInfoBox->MetaInt(), '\0');
    // This opens the ring and must come first: SetStreamStartPosition does nothing while no ring
    // is open. The channel starts last, so the first pack already finds its place. With an
    // interval of 16000 and a ring of several packs, that pack is written at byte 16000.
    co_await ManageRecording(ShadowRecorderState::IDLINGRECORDING);
    // The reader keeps a connection's first pack for its analysis: the service's byte counts place
    // the first pack this channel delivers one pack in.
    streamRingRecorder->SetStreamStartPosition(streamInfoBox->MetaInt());
    recorderChannel->StartStreamChannel();
    status = Common::RecorderState::STARTED;
}

QCoro::Task<> RecorderModule::StopRecorderModule()
{
    // Set before the first await, so that a ManageRecording call arriving during the stop returns
    // without opening files again.
    status = Common::RecorderState::STOPPING;
    RemoveEventHandlers();
    // A cut waiting for the service lets go of the pack now.
    streamXmppWorker->StopWaiting();
    {
        // The block gives the gate back before the disconnect. A pack that was waiting for it then
        // sees a status other than STARTED and goes straight to NotifyCleared.
        auto gate = co_await packGate.Lock();
        co_await streamRingRecorder->StopRingRecorder();
        streamXmppWorker->StopXmppWorker();
        streamBufferWriter->ClearBuffer();
    }
    disconnect(streamXmppWorker.get(), nullptr, this, nullptr);
    status = Common::RecorderState::STOPPED;
}

QCoro::Task<> RecorderModule::StopTakingPacks()
{
    RemoveEventHandlers();
    streamXmppWorker->StopWaiting();
    auto gate = co_await packGate.Lock();
    // Halt closes the current continuous file, so that it is no longer being written when
    // ProcessStoredFiles renames it.
    Halt();
    if (streamFilesHolder->StreamContinueFiles().TotalStoredFilesCount() > 0) {
        co_await streamRingRecorder->ProcessStoredFiles(Common::FinishRecordType::SAVE_CONTINUE);
    }
}

void RecorderModule::Halt()
{
    // Packs still waiting for the gate are dropped from here on. EndRecording closes the ring but
    // leaves its file on disk; deleting it is left to StopRecorderModule.
    status = Common::RecorderState::STOPPED;
    streamRingRecorder->EndRecording();
    streamXmppWorker->StopXmppWorker();
    streamBufferWriter->ClearBuffer();
}

void RecorderModule::EndOnWriteError(const QString &error)
{
    EngineLog::Add(QStringLiteral("RecorderModule: MakeDistributorActions() : Error"),
                   QStringLiteral("the recording of %1 ended: %2").arg(streamInfoBox->StreamId(), error));
    // DistributorActions calls this with the gate already held, so it must not lock it again and
    // goes to Halt directly.
    RemoveEventHandlers();
    Halt();
    // The player may still take the stream; the reader no longer waits for this channel.
    recorderChannel->StopStreamChannel();
    stateOperator->SetRecorderStatus(ShadowRecorderState::STOPPED, WRITE_ERROR_TEXT, true);
}

QCoro::Task<> RecorderModule::ManageRecording(Common::ShadowRecorderState newState)
{
    // Read once, so that both comparisons judge the same value even if another thread changes the
    // status in between.
    const auto now = status.load();
    if (now == Common::RecorderState::STOPPING || now == Common::RecorderState::STOPPED) {
        co_return;
    }
    co_await streamRingRecorder->SwitchRecordingType(newState);
    // With no next song to wait for, RECORD_WAIT is published as RECORDING. The ring recorder
    // still keeps RECORD_WAIT as its own type; both types write the continuous file.
    if (newState == ShadowRecorderState::RECORD_WAIT && !streamXmppWorker->WaitingFoNextSong()) {
        stateOperator->SetRecorderStatus(ShadowRecorderState::RECORDING, true);
    } else {
        stateOperator->SetRecorderStatus(newState, true);
    }
}

void RecorderModule::Channel_OnChannelIsFilled(qint32 /*number*/)
{
    MakeDistributorActions();
}

void RecorderModule::MakeDistributorActions()
{
    recorderChannel->GetBytesFromChannel(recordBytes, false);
    // The pack's work runs on the module's own thread (the reader's): the tasks it awaits finish
    // there too, and the file work goes to the pool from there.
    QMetaObject::invokeMethod(this, [this, pack = recordBytes] { DistributorActions(pack); });
}

// The pack is taken by value so that it lives in the coroutine's frame: the write lambda below
// refers to it from a pool thread while this coroutine is suspended.
QCoro::Task<> RecorderModule::DistributorActions(QByteArray pack)
{
    {
        auto gate = co_await packGate.Lock();
        try {
            // A pack queued behind the stop finds the module no longer started and is dropped.
            if (status == Common::RecorderState::STARTED && streamRingRecorder->IsReady()) {
                // While the worker is busy, packs queue up. The first pack after that drains the
                // queue before itself: with 7 and 8 waiting, pack 9 causes the writes 7, 8, 9,
                // which keeps ring positions in step with the stream.
                if (streamXmppWorker->IsReady()) {
                    auto write = [this, &pack] {
                        while (auto waiting = streamBufferWriter->GetBytes()) {
                            streamRingRecorder->RecordBytes(*waiting);
                        }
                        streamRingRecorder->RecordBytes(pack);
                    };
                    co_await Common::PoolWork::Run(std::move(write));
                } else {
                    streamBufferWriter->StoreBytes(pack);
                }
                // Runs after the write, so that an action finds this pack already in the ring when
                // it was not queued.
                co_await RunDueAction();
                // RecordBytes returns nothing and only leaves the error text behind, so it has to
                // be asked for here.
                if (const QString error = streamRingRecorder->WriteError(); !error.isEmpty()) {
                    EndOnWriteError(error);
                }
            }
        } catch (...) {
            EngineLog::AddCurrentException(QStringLiteral("RecorderModule: MakeDistributorActions() : EXCEPTION "));
        }
    }
    // Reached for dropped packs and after exceptions too, since the reader waits for it. The gate
    // is already free, so the next pack need not wait for this one.
    recorderChannel->NotifyCleared();
}

QCoro::Task<> RecorderModule::RunDueAction()
{
    // A due end or begin action goes first and uses up this pack's turn; a realignment has to wait
    // for a later pack.
    if (streamXmppWorker->CheckForEndBeginActions()) {
        auto pair = streamXmppWorker->ItemForBeginEndAction();
        co_await streamXmppWorker->MakeEndBeginAction(std::move(pair));
        co_return;
    }
    const ShadowRecorderState type = streamRingRecorder->RecordType();
    if ((type == ShadowRecorderState::RECORD_WAIT || type == ShadowRecorderState::RECORDING)
        && streamXmppWorker->CheckForRealignmentActions()) {
        auto realignment = streamXmppWorker->RealignmentXmppItem();
        co_await streamXmppWorker->MakeRealignmentAction(std::move(realignment));
    }
}

void RecorderModule::StreamXmppWorker_OnXmppRecordingStateChangedEventCome()
{
    // Only a waiting state moves on. An event that comes after the user has stopped recording must
    // not show RECORDING again.
    if (stateOperator->Status()->RecorderStateIndex() == ShadowRecorderState::RECORD_WAIT) {
        stateOperator->SetRecorderStatus(ShadowRecorderState::RECORDING, true);
    }
}

void RecorderModule::AddEventHandlers()
{
    connect(recorderChannel, &DataChannel::OnChannelIsFilled, this, &RecorderModule::Channel_OnChannelIsFilled,
            Qt::DirectConnection);
}

void RecorderModule::RemoveEventHandlers()
{
    disconnect(recorderChannel, &DataChannel::OnChannelIsFilled, this, &RecorderModule::Channel_OnChannelIsFilled);
}

} // namespace Wavoret::Controller::Stream
