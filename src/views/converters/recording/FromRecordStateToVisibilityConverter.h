#pragma once
// A recorder state as a visibility. The values come from the markup.

#include "views/converters/FromRecordingStateToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Recording {

class FromRecordStateToVisibilityConverter : public Wavoret::Shared::Converters::FromRecordingStateToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromRecordStateToVisibilityConverter(QObject *parent = nullptr)
        : FromRecordingStateToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Recording
