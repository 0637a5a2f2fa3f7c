#pragma once
// Hands one pack of a station's stream from the reader to one consumer (1: the player, 2: the
// recorder). It holds exactly one pack; the reader waits for the cleared event before it puts the next.
//
// The events run on the thread that raises them (connect with Qt::DirectConnection).

#include <QByteArray>
#include <QObject>
#include <QRecursiveMutex>

#include <atomic>

namespace Wavoret::Controller {

class DataChannel : public QObject {
    Q_OBJECT

public:
    DataChannel(qint32 channelSize, qint32 bitRate, qint32 channelNumber, bool channelIsPassive);

    // Takes bytes (channelSize of them) in; raises OnChannelIsFilled when notify is set. A pack of
    // exactly channelSize bytes is shared, not copied (QByteArray copies on write).
    void SetBytesToChannel(const QByteArray &bytes, bool notify);
    // Hands the pack to bytes (channelSize of them, shared); raises OnChannelIsCleared when notify is set.
    void GetBytesFromChannel(QByteArray &bytes, bool notify);
    // Starts use; the first cleared event lets the reader go on.
    void StartStreamChannel();
    // Ends use. The cleared event tells the reader not to wait for this channel any more.
    void StopStreamChannel();
    // For a consumer that took the pack without notify and has finished with it.
    void NotifyCleared();
    void OnChannelIsFilledEvent(qint32 number) { emit OnChannelIsFilled(number); }
    void OnChannelIsClearedEvent(qint32 number) { emit OnChannelIsCleared(number); }

    qint32 ChannelNumber() const { return channelNumber; }
    qint32 ChannelSize() const { return channelSize; }
    qint32 BitRate() const { return bitRate; }
    qint32 SetRevision() const { return setRevision; }
    qint32 GetRevision() const { return getRevision; }
    bool InUse() const { return inUse; }
    bool ChannelIsPassive() const { return channelIsPassive; }
    bool IsDataFilled() const { return isDataFilled; }
    bool IsDataCleared() const { return isDataCleared; }

Q_SIGNALS:
    void OnChannelIsFilled(qint32 number);
    void OnChannelIsCleared(qint32 number);

private:
    QRecursiveMutex lockObject;
    const qint32 channelNumber;
    const qint32 channelSize;
    const qint32 bitRate;
    std::atomic<qint32> setRevision = 0;
    std::atomic<qint32> getRevision = 0;
    QByteArray channelStorage;
    std::atomic<bool> inUse = false;
    const bool channelIsPassive;
    std::atomic<bool> isDataFilled = false;
    std::atomic<bool> isDataCleared = false;
};

} // namespace Wavoret::Controller
