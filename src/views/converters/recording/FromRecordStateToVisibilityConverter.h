#pragma once
// A recorder state as a visibility. The values come from the markup.

#include "views/converters/FromRecordingStateToValueConverter.h"

namespace Wavoret::Shared::Converters::Recording {

class FromRecordStateToVisibilityConverter : public FromRecordingStateToValueConverter {
    Q_OBJECT

public:
    explicit FromRecordStateToVisibilityConverter(QObject *parent = nullptr)
        : FromRecordingStateToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Recording
