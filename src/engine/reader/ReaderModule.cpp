/*
 * Drives a station's stream as a loop of coroutines and cleared events. A start learns the format
 * and creates both channels; after that a cleared event posts ReadNextDataPack, which reads a pack
 * and passes it on through NotifyChannels, and the consumers' next cleared events close the loop.
 * connectionSemaphoreSlimObject keeps start and stop apart, semaphoreSlimObject covers a pack from
 * read to delivery, and flowMutex guards the flags that decide on the next read. ReadNextDataPack
 * reads only while status is STARTED, and a stop changes status before it closes the socket.
 */
#include "ReaderModule.h"

#include "common/PoolWork.h"
#include "engine/EngineLog.h"
#include "engine/frames/AacFrameDecoder.h"
#include "engine/reader/IcyMetadataBlock.h"

#include <QThread>

#include <algorithm>
#include <cstring>

namespace Wavoret::Controller::Stream {

using Common::MediaStreamType;
using Common::ReaderState;

namespace {

const QString ACCEPTED = QStringLiteral("200");

// The reports own their sender: a stop may leave them running after the reader has gone.

QCoro::Task<> ReportEnd(std::shared_ptr<IStreamReports> reports, QString server, QString session, QString stream,
                        QString mirror)
{
    const QString noReason;
    co_await reports->ConnectionEnded(server, session, stream, mirror, noReason);
}

QCoro::Task<> ReportConnected(std::shared_ptr<IStreamReports> reports, QString server, QString session,
                              QString stream, QString mirror, QString headers)
{
    const QString target;
    co_await reports->ConnectionSucceeded(server, session, stream, mirror, target, headers);
}

QCoro::Task<> ReportTitle(std::shared_ptr<IStreamReports> reports, QString server, QString session, QString stream,
                          QString tag, QString characteristic, QString bytecount, QString timestamp)
{
    const QString sequenceOffset = QStringLiteral("0");
    co_await reports->TagsChanged(server, session, stream, tag, characteristic, sequenceOffset, bytecount, timestamp);
}

} // namespace

// Members are initialised in the order of their declaration: connectorModule comes before the
// three strings, so it receives them before they are moved into the reader. In the same way
// streamRequests is copied into the reader first and only then moved into the connector.
ReaderModule::ReaderModule(QString sessionId, QString wavoretServer, QString streamId, QString streamDisplayType,
                           std::shared_ptr<Common::AsyncLock> semaphoreSlimObject,
                           std::shared_ptr<IStreamReports> streamRequests)
    : semaphoreSlimObject(std::move(semaphoreSlimObject))
    , streamRequests(streamRequests)
    , connectorModule(sessionId, wavoretServer, streamId, std::move(streamRequests))
    , sessionId(std::move(sessionId))
    , wavoretServer(std::move(wavoretServer))
    , streamId(std::move(streamId))
    , streamDisplayType(std::move(streamDisplayType))
    , characteristicBytes(CHARACTERISTIC_SEQUENCE_LENGTH, '\0')
{
}

ReaderModule::~ReaderModule()
{
    RemoveEventHandlers(playerChannel.get());
    RemoveEventHandlers(recorderChannel.get());
}

QCoro::Task<bool> ReaderModule::StartConnectionToTheStation()
{
    // Held for the whole start, so Destroy cannot tear down a half-made connection; it waits here
    // until the start has ended.
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    status = ReaderState::STARTING;
    try {
        connectionResults = co_await connectorModule.Connect();
        if (terminated) {
            status = ReaderState::TERMINATED;
            co_return false;
        }
        // The order matters: the result is looked into only once it exists, and the connection is
        // reported only after the station has accepted it. In the result, 0 is the status code, 1
        // the mirror, 2 the headers and 3 the station name.
        if (connectorModule.Status() == Common::ConnectorState::CONNECTED && connectionResults
            && connectionResults->at(0) == ACCEPTED && co_await ReportConnection()) {
            GetStreamIcyParameters(*connectionResults);
            dataBytes = QByteArray(static_cast<qsizetype>(icyMetaint), '\0');
            if (co_await GetStreamSoundParameters()) {
                // Both channels must exist before status becomes STARTED, because the cleared
                // handler and NotifyChannels use them without a null check. The numbers 1 and 2
                // are what the handler tells them apart by.
                playerChannel = std::make_unique<DataChannel>(icyMetaint, id3BitRate, 1, false);
                recorderChannel = std::make_unique<DataChannel>(icyMetaint, id3BitRate, 2, false);
                AddEventHandlers(playerChannel.get());
                AddEventHandlers(recorderChannel.get());
                status = ReaderState::STARTED;
                co_return true;
            }
        }
    } catch (...) {
        Engine::EngineLog::AddCurrentException(
            QStringLiteral("ReaderModule : StartConnectionToTheStation : EXCEPTION "));
    }
    // Refusal, a failed first pack and an exception all end here.
    status = terminated ? ReaderState::TERMINATED : ReaderState::NOTSTARTED;
    co_return false;
}

QCoro::Task<bool> ReaderModule::ReportConnection()
{
    auto report = ReportConnected(streamRequests, wavoretServer, sessionId, streamId, connectionResults->at(1),
                                  connectionResults->at(2));
    co_return co_await stopping.Unless(std::move(report));
}

// With metaint 16000 and 128000 bit/s the byte rate is 16000, the pack plays for 1 s and the
// margin makes that 4000 ms, so a floor of 20000 ms wins. With bitRate 0 the lowest rate of 1000
// bytes/s gives 64000 ms, which exceeds the floor. The product is computed in 64 bits so that a
// large metaint cannot wrap it.
std::chrono::milliseconds ReaderModule::PackReadLimit(quint32 metaint, qint64 bitRate, std::chrono::milliseconds floor)
{
    const qint64 byteRate = std::max(bitRate / 8, LOWEST_BYTE_RATE);
    const std::chrono::milliseconds playing{qint64{metaint} * 1000 * READ_TIME_MARGIN / byteRate};
    return std::max(playing, floor);
}

std::chrono::steady_clock::time_point ReaderModule::PackDeadline(qint64 bitRate) const
{
    return std::chrono::steady_clock::now() + PackReadLimit(icyMetaint, bitRate, readStallLimit);
}

void ReaderModule::GetStreamIcyParameters(const ConnectionResult &result)
{
    icyMetaint = icyAnalyzer.GetIcyMetaint(result[2]);
    icyStationName = result[3];
    icyMirrorUrl = result[1];
    icyStreamType = icyAnalyzer.GetIcyStreamType(result[2]);
    // Reset first, so a pair of display type and content type that matches no branch below stays
    // UNKNOWN with no file extension.
    streamType = MediaStreamType::UNKNOWN;
    streamFileExtensionType.clear();
    if (streamDisplayType.isEmpty() || icyStreamType.isEmpty()) {
        streamDisplayType.clear();
        icyStreamType.clear();
    } else if (streamDisplayType == QLatin1String("MP3") && icyStreamType == QLatin1String("audio/mpeg")) {
        streamType = MediaStreamType::MP3;
        streamFileExtensionType = QStringLiteral(".mp3");
    } else if (streamDisplayType == QLatin1String("AAC") && icyStreamType == QLatin1String("audio/aac")) {
        streamType = MediaStreamType::AAC;
        streamFileExtensionType = QStringLiteral(".aac");
    } else if (streamDisplayType == QLatin1String("AAC") && icyStreamType == QLatin1String("audio/aacp")) {
        streamType = MediaStreamType::AACP;
        streamFileExtensionType = QStringLiteral(".aac");
    }
    icyBitRate = icyAnalyzer.GetIcyBitrate(result[2]);
}

// Reads the first pack only to learn the format; the channels do not get it. For an UNKNOWN type
// nothing is decoded and the id3 values stay as they are.
QCoro::Task<bool> ReaderModule::GetStreamSoundParameters()
{
    // The stream's own rate is known only from its header so far.
    const auto deadline = PackDeadline(icyBitRate);
    const auto socket = connectorModule.StreamReader();
    if (!socket || !co_await socket->ReadExactly(dataBytes.data(), dataBytes.size(), deadline)) {
        co_return false;
    }
    readBytesFromStream += icyMetaint;
    if (streamType == MediaStreamType::MP3) {
        mp3ByteDecoder.AddFilePiece(dataBytes, dataBytes.size());
        // The decoder counts in kbit/s, the reader in bit/s: 128 becomes 128000.
        id3BitRate = mp3ByteDecoder.AvgBitrate() * 1000;
        id3SampleRate = mp3ByteDecoder.SampleRate();
        id3ChannelCount = mp3ByteDecoder.IsStereo() ? 2 : 1;
    } else if (streamType == MediaStreamType::AAC || streamType == MediaStreamType::AACP) {
        const auto frame = Common::ShoutCast::AacFrameDecoder::AddFilePiece(dataBytes);
        if (!frame) {
            Engine::EngineLog::Add(QStringLiteral("ReaderModule : GetStreamSoundParameters : Error"),
                                   QStringLiteral("no ADTS frame found in the first pack"));
            co_return false;
        }
        // The ADTS value is the format's largest rate, far above the real one: the station's own
        // figure is taken when it names one that the format allows.
        const auto adtsRate = static_cast<quint32>(frame->BitRate());
        // With an ADTS rate of 288000, a station figure of 64000 is taken, while 0 or 300000 gives
        // 288000.
        id3BitRate = static_cast<qint32>(icyBitRate > 0 && icyBitRate <= adtsRate ? icyBitRate : adtsRate);
        id3SampleRate = frame->SamplingRate();
        id3ChannelCount = frame->NumberOfChannels();
    }
    // The metadata block shares the pack's deadline rather than getting a new one.
    co_return co_await CheckForNewTag(deadline);
}

// A length byte of 0 means no block and counts as success; 3 means 48 bytes to read. False means
// that the stream could not deliver the bytes.
QCoro::Task<bool> ReaderModule::CheckForNewTag(std::chrono::steady_clock::time_point deadline)
{
    const auto socket = connectorModule.StreamReader();
    char icyByte = 0;
    if (!socket || !co_await socket->ReadExactly(&icyByte, 1, deadline)) {
        co_return false;
    }
    const quint32 icyTagSize = IcyMetadataBlock::SizeOf(icyByte);
    if (icyTagSize == 0) {
        co_return true;
    }
    QByteArray tagBytes(static_cast<qsizetype>(icyTagSize), '\0');
    if (!co_await socket->ReadExactly(tagBytes.data(), tagBytes.size(), deadline)) {
        co_return false;
    }
    base64Tag = IcyMetadataBlock::Base64Title(tagBytes);
    // Only noted here: ReadPack reports the title once it has the start of the following pack.
    newTagCame = true;
    co_return true;
}

QCoro::Task<> ReaderModule::ReadNextDataPack()
{
    auto guard = co_await semaphoreSlimObject->Lock();
    // A stop may have come while this read was queued or waiting for the lock. The pending mark is
    // taken back because no NotifyChannels call will do it.
    if (status != ReaderState::STARTED) {
        std::lock_guard flow(flowMutex);
        readPending = false;
        co_return;
    }
    bool read = false;
    try {
        read = co_await ReadPack();
    } catch (...) {
        Engine::EngineLog::AddCurrentException(QStringLiteral("ReaderModule : ReadNextDataPack : EXCEPTION "));
    }
    if (read) {
        // Still under the pack lock, so Destroy does not go on before the delivery is over.
        NotifyChannels();
        co_return;
    }
    // Released before the event, so that a directly connected handler may start work that needs
    // this lock.
    guard.Unlock();
    ReaderState started = ReaderState::STARTED;
    // Only a reader still in STARTED reports a failure. When Destroy has closed the socket, status
    // is already STOPPING, the exchange fails and no event is raised.
    if (status.compare_exchange_strong(started, ReaderState::NOTSTARTED)) {
        Engine::EngineLog::Add(QStringLiteral("ReaderModule : ReadNextDataPack : Error"),
                               QStringLiteral("the stream ended after %1 bytes").arg(readBytesFromStream));
        emit OnStreamReadingFailed();
    }
}

QCoro::Task<bool> ReaderModule::ReadPack()
{
    auto deadline = PackDeadline(id3BitRate);
    const auto socket = connectorModule.StreamReader();
    // The channels share the last pack until the next one: a new buffer costs less than a copy.
    if (!dataBytes.isDetached()) {
        dataBytes = QByteArray(dataBytes.size(), Qt::Uninitialized);
    }
    if (!socket || !co_await socket->ReadExactly(dataBytes.data(), dataBytes.size(), deadline)) {
        co_return false;
    }
    // Runs before the counter grows, so the reported byte count is where this pack begins: with a
    // metaint of 16000, a title found after the first pack is reported at 16000. Metadata bytes
    // are not counted.
    if (newTagCame) {
        std::memcpy(characteristicBytes.data(), dataBytes.constData(), CHARACTERISTIC_SEQUENCE_LENGTH);
        const QString characteristic = QString::fromLatin1(characteristicBytes.toBase64());
        newTagCame = false;
        auto report = ReportTitle(streamRequests, wavoretServer, sessionId, streamId, base64Tag, characteristic,
                                  QString::number(readBytesFromStream), timeUtils.getCurrentZuluTime());
        // The outcome is ignored: the pack is kept whether or not the report got through.
        co_await stopping.Unless(std::move(report));
        // The time the service took is not the station's.
        deadline = PackDeadline(id3BitRate);
    }
    readBytesFromStream += icyMetaint;
    co_return co_await CheckForNewTag(deadline);
}

// Decides under flowMutex who gets the pack, but delivers it after the mutex is released: a
// consumer that empties the pack inside the filled event re-enters DataChannel_OnChannelIsCleared
// on this thread, and that locks the same non-recursive mutex.
void ReaderModule::NotifyChannels()
{
    bool toPlayer = false;
    bool toRecorder = false;
    {
        std::lock_guard flow(flowMutex);
        // Taken back before delivery, otherwise a cleared event raised during it would find a read
        // pending and post none.
        readPending = false;
        if (status != ReaderState::STARTED) {
            return;
        }
        // Marked before the pack goes out: a consumer may empty it inside the filled event.
        toPlayer = playerChannel->InUse();
        toRecorder = recorderChannel->InUse();
        // Only a channel that gets this pack loses its mark; an idle one keeps its own.
        firstChannelFired = firstChannelFired && !toPlayer;
        secondChannelFired = secondChannelFired && !toRecorder;
    }
    if (toPlayer) {
        playerChannel->SetBytesToChannel(dataBytes, true);
    }
    if (toRecorder) {
        recorderChannel->SetBytesToChannel(dataBytes, true);
    }
}

// Posts the next read when the last channel in use has been emptied. With both in use, the
// player's event sets its mark and returns, and the recorder's then posts the read. If the
// recorder stops instead, its event arrives with InUse already false, so the player's mark is
// enough.
void ReaderModule::DataChannel_OnChannelIsCleared(qint32 number)
{
    {
        std::lock_guard flow(flowMutex);
        (number == 1 ? firstChannelFired : secondChannelFired) = true;
        const bool playerInUse = playerChannel->InUse();
        const bool recorderInUse = recorderChannel->InUse();
        if (readPending || (!playerInUse && !recorderInUse) || (playerInUse && !firstChannelFired)
            || (recorderInUse && !secondChannelFired)) {
            return;
        }
        // Set under the same lock as the check, so two channels cleared at once on different
        // threads post one read, not two.
        readPending = true;
    }
    // Posted to the reader's own loop: the cleared event may come on any thread and from inside the
    // previous pack's delivery, and the next read must neither deepen that stack nor block it.
    QMetaObject::invokeMethod(this, [this] { ReadNextDataPack(); }, Qt::QueuedConnection);
}

QCoro::Task<> ReaderModule::StopConnectionToTheStation()
{
    // A running start holds the lock that Destroy needs, so it is cut short first.
    if (status == ReaderState::STARTING) {
        Terminate();
    }
    co_await Destroy();
}

void ReaderModule::Terminate()
{
    // Set before the signal is raised, so a start woken by it already sees the flag and ends as
    // TERMINATED.
    terminated = true;
    stopping.Raise();
    // The connector belongs to the reader's thread.
    if (QThread::currentThread() == thread()) {
        connectorModule.Terminate();
    } else {
        QMetaObject::invokeMethod(this, [this] { connectorModule.Terminate(); }, Qt::QueuedConnection);
    }
}

QCoro::Task<> ReaderModule::Destroy()
{
    auto guard = co_await connectionSemaphoreSlimObject.Lock();
    if (status == ReaderState::STOPPED) {
        co_return;
    }
    // Must precede the disconnect: the read that then fails finds STOPPING and stays quiet.
    status = ReaderState::STOPPING;
    // A pack under way stops waiting on the service, and its reads fail once the socket is closed.
    stopping.Raise();
    co_await connectorModule.Disconnect();
    {
        // Taken and let go at once, just to wait until a pack under way has finished with the
        // socket and the channels.
        auto packGuard = co_await semaphoreSlimObject->Lock();
    }
    RemoveEventHandlers(playerChannel.get());
    RemoveEventHandlers(recorderChannel.get());
    // Captures copies and not the reader, since the task may outlive it.
    auto report = [reports = streamRequests, server = wavoretServer, session = sessionId, stream = streamId,
                   mirror = icyMirrorUrl] { return ReportEnd(reports, server, session, stream, mirror); };
    Common::PoolWork::StartTask(QStringLiteral("ReaderModule : ConnectionEnded"), std::move(report));
    status = ReaderState::STOPPED;
}

// Waits for the pack under way, then announces the existing connection without touching the
// socket. A read queued meanwhile waits for the lock and goes on once status is STARTED again.
QCoro::Task<> ReaderModule::SimulateConnectionToTheStation()
{
    auto guard = co_await semaphoreSlimObject->Lock();
    status = ReaderState::STARTING;
    if (terminated) {
        co_return;
    }
    try {
        if (connectionResults && connectionResults->at(0) == ACCEPTED) {
            // A title not yet reported is dropped, as its byte count belonged to the old session.
            newTagCame = false;
            readBytesFromStream = 0;
            co_await ReportConnection();
            // A stop during the report leaves the reader stopping, not started again.
            ReaderState starting = ReaderState::STARTING;
            status.compare_exchange_strong(starting, ReaderState::STARTED);
        } else {
            status = ReaderState::NOTSTARTED;
        }
    } catch (...) {
        Engine::EngineLog::AddCurrentException(
            QStringLiteral("ReaderModule : SimulateConnectionToTheStation : EXCEPTION "));
    }
}

// Direct, so the handler runs on whichever thread empties the channel; it touches the flags under
// flowMutex and leaves the reading to the reader's own loop.
void ReaderModule::AddEventHandlers(DataChannel *channel)
{
    connect(channel, &DataChannel::OnChannelIsCleared, this, &ReaderModule::DataChannel_OnChannelIsCleared,
            Qt::DirectConnection);
}

void ReaderModule::RemoveEventHandlers(DataChannel *channel)
{
    // Null when no start got as far as creating the channels.
    if (channel) {
        disconnect(channel, &DataChannel::OnChannelIsCleared, this, &ReaderModule::DataChannel_OnChannelIsCleared);
    }
}

} // namespace Wavoret::Controller::Stream
