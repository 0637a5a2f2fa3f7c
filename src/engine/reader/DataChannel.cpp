/*
 * Passes a pack from the setter to the getter under one lock and raises the events while that lock
 * is held. Starting and stopping change inUse and reset the revisions first, then raise the
 * cleared event.
 */
#include "DataChannel.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace Wavoret::Controller {

DataChannel::DataChannel(qint32 channelSize, qint32 bitRate, qint32 channelNumber, bool channelIsPassive)
    : channelNumber(channelNumber)
    , channelSize(channelSize)
    , bitRate(bitRate)
    , channelStorage(channelSize, '\0')
    , channelIsPassive(channelIsPassive)
{
}

void DataChannel::SetBytesToChannel(const QByteArray &bytes, bool notify)
{
    // The mutex is recursive because a directly connected consumer may call GetBytesFromChannel
    // from inside the filled event, on this same thread.
    QMutexLocker locker(&lockObject);
    isDataFilled = false;
    if (bytes.size() == channelSize) {
        channelStorage = bytes;
    } else {
        std::memcpy(channelStorage.data(), bytes.constData(), std::min<qsizetype>(bytes.size(), channelSize));
    }
    ++setRevision;
    isDataFilled = true;
    if (notify) {
        emit OnChannelIsFilled(channelNumber);
    }
}

void DataChannel::GetBytesFromChannel(QByteArray &bytes, bool notify)
{
    QMutexLocker locker(&lockObject);
    isDataCleared = false;
    bytes = channelStorage;
    ++getRevision;
    isDataCleared = true;
    if (notify) {
        emit OnChannelIsCleared(channelNumber);
    }
}

void DataChannel::StartStreamChannel()
{
    inUse = true;
    setRevision = 0;
    getRevision = 0;
    emit OnChannelIsCleared(channelNumber);
}

void DataChannel::StopStreamChannel()
{
    // Cleared before the event, since the reader's handler asks InUse and must no longer count
    // this channel.
    inUse = false;
    setRevision = 0;
    getRevision = 0;
    emit OnChannelIsCleared(channelNumber);
}

void DataChannel::NotifyCleared()
{
    emit OnChannelIsCleared(channelNumber);
}

} // namespace Wavoret::Controller
