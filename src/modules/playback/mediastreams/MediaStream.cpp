/*
 * A pack passes from the channel's event to a queued TakePack, then into pending, from which
 * readData serves the player. The flag readed says that a pack waits in the channel, and
 * takeQueued that a take is already posted; both are atomic because the event may come from
 * another thread. The buffer needs no lock, since taking and reading share the source's thread.
 */
#include "MediaStream.h"

#include <algorithm>
#include <cstring>

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

MediaStream::MediaStream(qint32 initialBufferSize, QObject *parent)
    : QIODevice(parent)
    , int32BufferSize(initialBufferSize)
{
}

MediaStream::~MediaStream()
{
    close();
}

void MediaStream::StartMediaStreamSource(Wavoret::Controller::DataChannel *channel, quint32 metaint, quint32 bitrate,
                                         quint32 samplerate, quint32 channelcount)
{
    bitRate = bitrate;
    sampleRate = samplerate;
    channelCount = channelcount;
    // At least 1, because the size is a divisor in bytesAvailable and readData. It is set before
    // the duration, which may be derived from it.
    int32BufferSize = std::max<qint32>(1, CalculateBufferSize(metaint));
    metaInt = metaint;
    metaintBytes.resize(metaint);
    sampleDuration = CalculateDurationForOneBuffer();
    timeOffset = 0;
    playerChannel = channel;
    if (channel) {
        channelConnection = connect(channel, &Wavoret::Controller::DataChannel::OnChannelIsFilled, this,
                                    &MediaStream::StreamChannel_OnChannelIsFilled, Qt::DirectConnection);
    }
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    polling = true;
}

void MediaStream::close()
{
    // A take that is still queued sees this and returns without touching the channel.
    polling = false;
    disconnect(channelConnection);
    readed = false;
    if (isOpen()) {
        QIODevice::close();
    }
}

void MediaStream::StreamChannel_OnChannelIsFilled(qint32 number)
{
    if (number == 1) {
        readed = true;
        ScheduleTake();
    }
}

void MediaStream::ScheduleTake()
{
    // The filled event comes from the reader's thread: the pack is taken where the player reads.
    if (!takeQueued.exchange(true)) {
        QMetaObject::invokeMethod(this, &MediaStream::TakePack, Qt::QueuedConnection);
    }
}

void MediaStream::TakePack()
{
    // Cleared before the checks, so an event arriving during this take can queue another.
    takeQueued = false;
    if (!polling || !readed || !playerChannel || BufferedBytes() >= preBufferBytes) {
        return;
    }
    // Reset before the channel is cleared; afterwards it could erase the mark of the next pack.
    readed = false;
    // the cleared event lets the reader read the next pack
    playerChannel->GetBytesFromChannel(metaintBytes, true);
    pending.remove(0, busy);
    busy = 0;
    pending.append(metaintBytes);
    const bool wasPreBuffered = IsPreBuffered();
    takenBytes += metaintBytes.size();
    if (bytesAvailable() > 0) {
        emit readyRead();
    }
    if (!wasPreBuffered && IsPreBuffered()) {
        emit PreBuffered();
    }
}

qint64 MediaStream::bytesAvailable() const
{
    return BufferedBytes() / int32BufferSize * int32BufferSize + QIODevice::bytesAvailable();
}

qint64 MediaStream::readData(char *data, qint64 maxSize)
{
    // a sample longer than the reader asks for is handed out in parts
    const qint64 wholeSamples = BufferedBytes() / int32BufferSize * int32BufferSize;
    const qint64 count = std::min(maxSize, wholeSamples > 0 ? wholeSamples : 0);
    if (count <= 0) {
        return 0;
    }
    std::memcpy(data, pending.constData() + busy, count);
    busy += count;
    // room again for the pack the reader holds back
    if (readed && BufferedBytes() < preBufferBytes) {
        ScheduleTake();
    }
    // Time advances per completed sample: with samples of 4096 bytes, a read of 1000 adds nothing
    // and a following one of 3096 adds one duration.
    const qint64 samplesBefore = servedBytes / int32BufferSize;
    servedBytes += count;
    timeOffset += (servedBytes / int32BufferSize - samplesBefore) * sampleDuration;
    return count;
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
