#pragma once
// A recorder state (300 to 305) as the value for that state. 306, which some converters show as a
// recording, is no state of the recorder and answers "not set" here.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromRecordingStateToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForStopped, valueForStopped)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForConnecting, valueForConnecting)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForIdlingrecording, valueForIdlingrecording)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForRecordWait, valueForRecordWait)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForRecording, valueForRecording)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForTagging, valueForTagging)

public:
    explicit FromRecordingStateToValueConverter(QObject *parent = nullptr)
        : FromRecordingStateToValueConverter(QVariant(), parent)
    {
    }

protected:
    FromRecordingStateToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value or any other number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForStopped;
    QVariant valueForConnecting;
    QVariant valueForIdlingrecording;
    QVariant valueForRecordWait;
    QVariant valueForRecording;
    QVariant valueForTagging;
};

} // namespace Wavoret::Shared::Converters
