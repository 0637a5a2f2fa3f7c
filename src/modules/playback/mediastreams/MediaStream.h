#pragma once
// A station's audio as a sequential device for the media player: the packs of the reader's player
// channel are taken one at a time (as the channel announces each) and handed out in samples of the
// source's buffer size, each sample counted with the same duration. The player reads on the thread
// the source lives on; the channel's filled event may come from any thread.
//
// A pack is taken only while less than the pre-buffer is waiting, so the reader is held back when
// the player does not read. Closing ends the taking and lets the channel go.

#include "engine/reader/DataChannel.h"

#include <QByteArray>
#include <QIODevice>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <atomic>

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

class MediaStream : public QIODevice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // What the player should have before it starts: enough for a pack late by a second or two.
    static constexpr qint64 PREBUFFER_BYTES = 48 * 1024;
    // 100-ns units, as sample times are counted
    static constexpr qint64 TICKS_PER_MILLISECOND = 10000;

    ~MediaStream() override;

    // Opens the source and starts taking the channel's packs. The channel must outlive the source or be
    // closed first.
    void StartMediaStreamSource(Wavoret::Controller::DataChannel *playerChannel, quint32 metaint, quint32 bitrate,
                                quint32 samplerate, quint32 channelcount);
    // The device the media player reads.
    QIODevice *MediaSource() { return this; }

    void close() override;
    bool isSequential() const override { return true; }
    // Whole samples only: the player never takes part of a sample that is still being filled.
    qint64 bytesAvailable() const override;
    // A station has no end of its own; the caller ends it by closing.
    bool atEnd() const override { return !isOpen(); }

    qint32 BufferSize() const { return int32BufferSize; }
    qint64 SampleDurationTicks() const { return sampleDuration; }
    // The time stamp of the next sample.
    qint64 TimeOffsetTicks() const { return timeOffset; }
    qint64 BufferedBytes() const { return pending.size() - busy; }
    bool IsPolling() const { return polling; }
    bool IsPreBuffered() const { return takenBytes >= preBufferBytes; }
    void SetPreBufferBytes(qint64 bytes) { preBufferBytes = bytes; }

Q_SIGNALS:
    // Once, when the pre-buffer has been taken from the channel.
    void PreBuffered();

protected:
    MediaStream(qint32 initialBufferSize, QObject *parent);
    virtual qint32 CalculateBufferSize(quint32 metaint) const = 0;
    // The duration given to every sample, in 100-ns ticks.
    virtual qint64 CalculateDurationForOneBuffer() const = 0;

    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

    quint32 bitRate = 0;
    quint32 sampleRate = 0;
    quint32 channelCount = 0;
    qint32 int32BufferSize;

private:
    void StreamChannel_OnChannelIsFilled(qint32 number);
    void ScheduleTake();
    void TakePack();

    QPointer<Wavoret::Controller::DataChannel> playerChannel;
    QMetaObject::Connection channelConnection;
    bool polling = false;
    QByteArray metaintBytes;
    // bytes taken from packs; those before busy have been read
    QByteArray pending;
    qsizetype busy = 0;
    quint32 metaInt = 0;
    qint64 servedBytes = 0;
    qint64 takenBytes = 0;
    qint64 preBufferBytes = PREBUFFER_BYTES;
    qint64 timeOffset = 0;
    qint64 sampleDuration = 0;
    std::atomic<bool> readed = false;
    // one take queued at a time, however many events arrive
    std::atomic<bool> takeQueued = false;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
