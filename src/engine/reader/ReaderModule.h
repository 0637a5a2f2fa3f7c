#pragma once
// Reads one station's stream for its controller: connects through the connector, reports the
// connection, learns the stream's format from the header and the first pack, then reads pack by pack
// (metadata interval bytes, then the in-band metadata) and hands each pack to the channels in use.
// The next pack is read only when every channel in use has emptied the current one; after every
// non-empty metadata block the title is reported with the first 64 bytes of the next pack.
//
// Lives on the thread that made it (the main loop), where it raises its events and hands out its
// packs; its station socket is filled on a station thread. Its channels may be emptied on any
// thread. Keep it until Destroy has returned.

#include "engine/connection/ConnectorModule.h"
#include "engine/frames/Mp3ByteDecoder.h"
#include "engine/reader/DataChannel.h"

#include "common/StopSignal.h"
#include "common/TimeUtils.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

namespace Wavoret::Controller::Stream {

class ReaderModule : public QObject {
    Q_OBJECT

public:
    static constexpr int CHARACTERISTIC_SEQUENCE_LENGTH = 64;
    // A pack and its metadata must arrive within this time, or within READ_TIME_MARGIN times the
    // pack's playing time when that is longer: a station that trickles is given up as a silent one.
    static constexpr std::chrono::milliseconds READ_STALL_LIMIT{20000};
    static constexpr int READ_TIME_MARGIN = 4;
    // The rate assumed while the stream names none: the lowest MPEG audio rate, 8 kbit/s.
    static constexpr qint64 LOWEST_BYTE_RATE = 1000;

    // How long one pack of metaint bytes and its metadata block may take at bitRate bits per second
    // (0: not known).
    static std::chrono::milliseconds PackReadLimit(quint32 metaint, qint64 bitRate, std::chrono::milliseconds floor);

    ReaderModule(QString sessionId, QString wavoretServer, QString streamId, QString streamDisplayType,
                 std::shared_ptr<Common::AsyncLock> semaphoreSlimObject,
                 std::shared_ptr<IStreamReports> streamRequests);
    ~ReaderModule() override;

    QCoro::Task<bool> StartConnectionToTheStation();
    QCoro::Task<> StopConnectionToTheStation();
    // Closes the connection and reports its end; once stopped, a further call does nothing.
    QCoro::Task<> Destroy();
    // Ends a running start at once: the connection is closed and waits on the service are dropped.
    // Any thread.
    void Terminate();
    // Reports the running connection again under the session values stored last; counts bytes anew.
    QCoro::Task<> SimulateConnectionToTheStation();
    QCoro::Task<> ReadNextDataPack();
    void DataChannel_OnChannelIsCleared(qint32 number);

    // The controller's zero state stores a new session before the re-announcement.
    void SetSessionId(const QString &value) { sessionId = value; }
    void SetWavoretServer(const QString &value) { wavoretServer = value; }
    void SetReadStallLimit(std::chrono::milliseconds limit) { readStallLimit = limit; }

    DataChannel *PlayerChannel() const { return playerChannel.get(); }
    DataChannel *RecorderChannel() const { return recorderChannel.get(); }
    Common::MediaStreamType StreamType() const { return streamType; }
    QString StreamFileExtensionType() const { return streamFileExtensionType; }
    QString IcyStationName() const { return icyStationName; }
    quint32 IcyMetaint() const { return icyMetaint; }
    qint32 Id3SampleRate() const { return id3SampleRate; }
    qint32 Id3BitRate() const { return id3BitRate; }
    qint32 Id3ChannelCount() const { return id3ChannelCount; }
    quint64 ReadBytesFromStream() const { return readBytesFromStream; }
    bool Terminated() const { return terminated; }
    Common::ReaderState Status() const { return status; }

Q_SIGNALS:
    // The stream broke off (closed, failed, silent or trickling) while the reader was started: the
    // reader has left STARTED and no pack follows. Raised on the reader's thread.
    void OnStreamReadingFailed();

private:
    void GetStreamIcyParameters(const ConnectionResult &result);
    QCoro::Task<bool> GetStreamSoundParameters();
    QCoro::Task<bool> CheckForNewTag(std::chrono::steady_clock::time_point deadline);
    QCoro::Task<bool> ReadPack();
    std::chrono::steady_clock::time_point PackDeadline(qint64 bitRate) const;
    void NotifyChannels();
    void AddEventHandlers(DataChannel *channel);
    void RemoveEventHandlers(DataChannel *channel);
    // False when a stop came first.
    QCoro::Task<bool> ReportConnection();

    Common::AsyncLock connectionSemaphoreSlimObject;
    std::shared_ptr<Common::AsyncLock> semaphoreSlimObject;
    Common::ShoutCast::Mp3ByteDecoder mp3ByteDecoder;
    std::shared_ptr<IStreamReports> streamRequests;
    // Raised by a stop: a pack or a start no longer waits for the service's answer.
    Common::StopSignal stopping;
    Common::IcyAnalyzer::IcyAnalyzer icyAnalyzer;
    Common::TimeUtils timeUtils;
    std::unique_ptr<DataChannel> playerChannel;
    std::unique_ptr<DataChannel> recorderChannel;
    ConnectorModule connectorModule;
    QString sessionId;
    QString wavoretServer;
    QString streamId;
    Common::MediaStreamType streamType = Common::MediaStreamType::UNKNOWN;
    QString streamDisplayType;
    QString streamFileExtensionType;
    QString icyStationName;
    QString icyMirrorUrl;
    QString icyStreamType;
    quint32 icyBitRate = 0;
    quint32 icyMetaint = 0;
    std::optional<ConnectionResult> connectionResults;
    QByteArray dataBytes;
    QByteArray characteristicBytes;
    qint32 id3SampleRate = 0;
    qint32 id3BitRate = 0;
    qint32 id3ChannelCount = 0;
    quint64 readBytesFromStream = 0;
    QString base64Tag;
    bool newTagCame = false;
    std::chrono::milliseconds readStallLimit = READ_STALL_LIMIT;

    // Flow control: the fired flags, and whether a read is posted or under way, change as one.
    std::mutex flowMutex;
    bool firstChannelFired = false;
    bool secondChannelFired = false;
    bool readPending = false;

    std::atomic<bool> terminated = false;
    std::atomic<Common::ReaderState> status = Common::ReaderState::NONE;
};

} // namespace Wavoret::Controller::Stream
