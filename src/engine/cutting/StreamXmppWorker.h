#pragma once
// Turns the service's track events of one stream into work on the ring: at each song boundary it
// measures the silence around the announced point and reports the point back; when a song's final
// begin and end arrive while the user records, it cuts the song out of the ring into a file of its
// own, tags it (MP3) and announces it.
//
// Events arrive on the event channel's thread and are only queued here; the recorder module asks
// once per pack whether an action is due and runs it on its pack path, one at a time.

#include "CutObject.h"
#include "RingPositionFinder.h"
#include "StreamEventQueue.h"

#include "engine/box/StreamFilesHolder.h"
#include "engine/box/StreamInfoBox.h"
#include "engine/box/StreamObjects.h"
#include "engine/recording/RecordHelper.h"
#include "engine/silence/SilenceDetector.h"
#include "engine/tags/ID3Items.h"

#include "api/broadcaststream/StreamRequests.h"
#include "api/xmpp/XmppManager.h"
#include "common/FolderWorker.h"
#include "common/StopSignal.h"
#include "common/TimeUtils.h"
#include "model/enums/ApplicationEnums.h"
#include "model/events/XmppBeginEndEventsPool.h"
#include "model/events/XmppTrackRealignmentEvent.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Wavoret::Controller::Stream::Streaming {

class StreamXmppWorker : public QObject {
    Q_OBJECT

public:
    using EventsPool = StreamEventQueue::EventsPool;
    using BeginEvent = StreamEventQueue::BeginEvent;
    using EndEvent = StreamEventQueue::EndEvent;
    using RealignmentEvent = StreamEventQueue::RealignmentEvent;

    static constexpr int SEQUENCE_LENGTH = 64;

    // Subscribes to the event channel.
    StreamXmppWorker(StreamInfoBox &infoBox, StreamObjects &streamObjects, StreamFilesHolder &streamFiles,
                     std::mutex &recordLock);
    ~StreamXmppWorker() override;

    // The events of every stream; those of this stream are queued.
    void XmppManager_OnMessageStreamReceived(const Api::Events::StreamEvents &events);
    void PutBeginXmppEvent(const BeginEvent &event) { eventQueue.PutBeginXmppEvent(event); }
    void PutEndXmppEvent(const EndEvent &event) { eventQueue.PutEndXmppEvent(event); }
    void PutRealignmentXmppEvent(const RealignmentEvent &event) { eventQueue.PutRealignmentXmppEvent(event); }

    std::optional<Common::ShoutCast::CutObject> FindCutObject(const QString &songID) const
    {
        return eventQueue.FindCutObject(songID);
    }

    // Whether the ring holds a boundary's right-hand window; the pair is taken from the queue.
    bool CheckForEndBeginActions() { return eventQueue.CheckForEndBeginActions(); }
    // Whether the ring holds a realigned song; the event is taken from the queue.
    bool CheckForRealignmentActions() { return eventQueue.CheckForRealignmentActions(); }
    QCoro::Task<> MakeEndBeginAction(EventsPool pair);
    QCoro::Task<> MakeRealignmentAction(RealignmentEvent event);

    // Throw when the song's track begin was never seen and the event does not give the position.
    std::int64_t FindNeededBeginPosition(const RealignmentEvent &event)
    {
        return ringPositionFinder.FindNeededBeginPosition(event);
    }
    std::int64_t FindNeededEndPosition(const RealignmentEvent &event, std::int64_t beginPosition)
    {
        return ringPositionFinder.FindNeededEndPosition(event, beginPosition);
    }

    // Forgets every song, pair and realignment (a new session counts positions from 0).
    void SetXmppWorkerToZeroState() { eventQueue.Clear(); }
    void StopXmppWorker();
    // From now on an action no longer waits for the service's answer to its reports. Any thread.
    void StopWaiting() { stopping.Raise(); }

    EventsPool ItemForBeginEndAction() const { return eventQueue.ItemForBeginEndAction(); }
    RealignmentEvent RealignmentXmppItem() const { return eventQueue.RealignmentXmppItem(); }
    bool IsReady() const { return isReady; }
    bool WaitingFoNextSong() const { return waitingFoNextSong; }
    Common::XmppWorkerState Status() const { return status; }
    std::int32_t CutBufferSize() const { return cutBufferSize; }
    // The last boundary's base64 sequences: the 64 bytes at the point and the 64 after them.
    QString CharacteristicSequenceEnd() const;
    QString CharacteristicSequenceBegin() const;

    static std::int32_t CutBufferSizeFor(std::int32_t metaInt);

Q_SIGNALS:
    // After every track end of this stream, on the event channel's thread.
    void OnXmppRecordingStateChangedEventCome();

private:
    // The slice around point in the folder of recorded songs; empty when it is not in the ring.
    QCoro::Task<QString> GetPartForSilenceDetection(std::int64_t point);
    QCoro::Task<QString> DestinationFolder();
    QString ResultNameOf(const RealignmentEvent &event) const;
    // The song under a free name made from resultName; empty when none could be given.
    static QString PlaceSong(const QString &source, const QString &folder, const QString &resultName);
    static void AnnounceSong(const StoredFile &stored, const QString &stationName);
    static QCoro::Task<> TagAndPlaceSong(std::shared_ptr<StoredFile> stored, QString folder, QString cutPath,
                                         QString taggedPath, Common::ShoutCast::ID3Items items, QString stationName);
    QCoro::Task<> DoEndBeginAction(EventsPool pair);
    QCoro::Task<> DoRealignmentAction(RealignmentEvent event);

    std::mutex &recordLock;
    // Guards the last boundary's sequences.
    mutable std::mutex sequenceLock;
    Common::ShoutCast::RecordHelper recordHelper;
    Common::FolderWorker folderWorker;
    QString destinationIdlingFolder;
    SilenceDetection::SilenceDetector silenceDetector;
    Api::BroadcastStream::StreamRequests streamRequests;
    Common::StopSignal stopping;
    Common::TimeUtils timeUtils;
    StreamInfoBox &infoBox;
    StreamEventQueue eventQueue;
    RingPositionFinder ringPositionFinder;
    StreamObjects &streamObjects;
    StreamFilesHolder &streamFiles;
    std::int32_t cutBufferSize;
    QByteArray cutBytes;
    QByteArray sequenceBytes;
    QString characteristicSequenceEnd;
    QString characteristicSequenceBegin;
    std::atomic<bool> isReady = true;
    std::atomic<bool> waitingFoNextSong = true;
    std::atomic<Common::XmppWorkerState> status = Common::XmppWorkerState::NONE;
};

} // namespace Wavoret::Controller::Stream::Streaming
