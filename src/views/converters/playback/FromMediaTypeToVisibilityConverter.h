#pragma once
// A media type as a visibility. The values come from the markup.

#include "views/converters/FromMediaTypeToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromMediaTypeToVisibilityConverter : public Wavoret::Shared::Converters::FromMediaTypeToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromMediaTypeToVisibilityConverter(QObject *parent = nullptr)
        : FromMediaTypeToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Playback
