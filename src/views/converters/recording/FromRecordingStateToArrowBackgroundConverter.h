#pragma once
// A recorder state as the brush colour of the recording arrow. The values come from the markup.

#include "views/converters/FromRecordingStateToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Recording {

class FromRecordingStateToArrowBackgroundConverter : public Wavoret::Shared::Converters::FromRecordingStateToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromRecordingStateToArrowBackgroundConverter(QObject *parent = nullptr)
        : FromRecordingStateToValueConverter(BrushResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Recording
