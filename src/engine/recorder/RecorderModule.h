#pragma once
// Records one connected station for its controller: every pack goes into the ring file (the last
// 30 minutes, which songs are cut from) and, while the user records, into the continuous file;
// the song-cutting worker's actions run between packs.
//
// Packs are handled one at a time on the module's thread (the reader's), their file work on the
// pool: the reader reads the next pack only after this module has emptied the recorder channel,
// so a running cut holds the station's stream.

#include "StreamBufferWriter.h"
#include "StreamRingRecorder.h"

#include "engine/box/StreamFilesHolder.h"
#include "engine/box/StreamInfoBox.h"
#include "engine/box/StreamObjects.h"
#include "engine/cutting/StreamXmppWorker.h"
#include "engine/reader/DataChannel.h"
#include "engine/state/StateModule.h"

#include "common/AsyncLock.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

namespace Wavoret::Controller::Stream {

class RecorderModule : public QObject {
    Q_OBJECT

public:
    // The controller owns the box, the channel and the state module; they outlive the module.
    RecorderModule(Streaming::StreamInfoBox *infoBox, DataChannel *recorderChannel, StateModule *stateOperator);
    ~RecorderModule() override;

    // Opens the ring and starts taking packs. A stream whose ring would hold no pack (no bit rate
    // or metadata interval) is refused: the module ends STOPPED and the channel stays unused.
    QCoro::Task<> StartRecorderModule();
    // Waits for the pack in hand, closes and deletes the ring and forgets the queued events.
    QCoro::Task<> StopRecorderModule();
    // Ends the recording where it stands, for a stream that went away: no pack is taken any more and
    // the continuous files get their result names, as a stop that keeps them gives them; nobody is
    // left to ask. The ring and the cut songs stay until the module is stopped.
    QCoro::Task<> StopTakingPacks();
    // Switches the recording type and publishes the recorder state; a module that no longer takes
    // packs keeps its state.
    QCoro::Task<> ManageRecording(Common::ShadowRecorderState newState);

    // The recorder state text that tells the user a recording ended because its files could not be
    // written (a full disk).
    static const QString WRITE_ERROR_TEXT;

    Common::RecorderState Status() const { return status; }
    Streaming::StreamRingRecorder *RingRecorder() const { return streamRingRecorder.get(); }
    Streaming::StreamBufferWriter *BufferWriter() const { return streamBufferWriter.get(); }
    Streaming::StreamXmppWorker *XmppWorker() const { return streamXmppWorker.get(); }
    Streaming::StreamFilesHolder *FilesHolder() const { return streamFilesHolder.get(); }

private:
    void Channel_OnChannelIsFilled(qint32 number);
    // Takes the pack out of the channel and starts its work; returns at once.
    void MakeDistributorActions();
    QCoro::Task<> DistributorActions(QByteArray pack);
    QCoro::Task<> RunDueAction();
    // With the pack gate held.
    void Halt();
    // A file of the recording could not be written: the recording ends for good, the station plays on.
    void EndOnWriteError(const QString &error);
    void StreamXmppWorker_OnXmppRecordingStateChangedEventCome();
    void AddEventHandlers();
    void RemoveEventHandlers();

    std::mutex readWriteLockIdling; // the record lock: exclusive, never held across an await
    DataChannel *recorderChannel;
    std::unique_ptr<Streaming::StreamObjects> streamObjects;
    std::unique_ptr<Streaming::StreamFilesHolder> streamFilesHolder;
    Streaming::StreamInfoBox *streamInfoBox;
    std::unique_ptr<Streaming::StreamRingRecorder> streamRingRecorder;
    std::unique_ptr<Streaming::StreamBufferWriter> streamBufferWriter;
    std::unique_ptr<Streaming::StreamXmppWorker> streamXmppWorker;
    QByteArray recordBytes;
    std::atomic<Common::RecorderState> status = Common::RecorderState::NONE;
    StateModule *stateOperator;
    // Held by the pack in hand, so that stopping waits for it.
    Common::AsyncLock packGate;
};

} // namespace Wavoret::Controller::Stream
