#pragma once
// An MP3 station as a media source: samples of 4096 bytes for the usual metadata intervals, each
// lasting as long as that many bytes of 16-bit stereo at the station's sample rate.

#include "MediaStream.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams {

class RadioMp3Stream : public Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams::MediaStream {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    static constexpr qint32 DEFAULT_1152 = 1152;
    static constexpr qint32 DEFAULT_4000 = 4000;
    static constexpr qint32 DEFAULT_4096 = 4096;
    static constexpr quint32 METAINT_4096 = 4096;
    static constexpr quint32 METAINT_8192 = 8192;
    static constexpr quint32 METAINT_16000 = 16000;
    static constexpr quint32 METAINT_16384 = 16384;
    static constexpr quint32 METAINT_32768 = 32768;

    explicit RadioMp3Stream(QObject *parent = nullptr) : MediaStream(DEFAULT_1152, parent) {}

    qint32 CalculateBufferSize(quint32 metaint) const override;
    qint64 CalculateDurationForOneBuffer() const override;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::MediaStreams
