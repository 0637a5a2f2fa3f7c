#pragma once
// An AAC or AAC+ (ADTS) station as a media source: samples of 1024 bytes of 45 ms each, whatever the
// stream.

#include "MediaStream.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

class RadioAacStream : public Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams::MediaStream {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    static constexpr qint32 DEFAULT_1024 = 1024;
    static constexpr qint64 SAMPLE_MILLISECONDS = 45;

    explicit RadioAacStream(QObject *parent = nullptr) : MediaStream(DEFAULT_1024, parent) {}

    qint32 CalculateBufferSize(quint32) const override { return DEFAULT_1024; }
    qint64 CalculateDurationForOneBuffer() const override { return SAMPLE_MILLISECONDS * TICKS_PER_MILLISECOND; }
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
