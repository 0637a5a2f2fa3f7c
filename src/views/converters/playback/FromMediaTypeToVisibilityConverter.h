#pragma once
// A media type as a visibility. The values come from the markup.

#include "views/converters/FromMediaTypeToValueConverter.h"

namespace Wavoret::Shared::Converters::Playback {

class FromMediaTypeToVisibilityConverter : public FromMediaTypeToValueConverter {
    Q_OBJECT

public:
    explicit FromMediaTypeToVisibilityConverter(QObject *parent = nullptr)
        : FromMediaTypeToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Playback
