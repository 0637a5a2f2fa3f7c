#pragma once
// A text as a visibility. The values come from the markup.

#include "views/converters/StringToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromStringToVisibilityConverter : public Wavoret::Shared::Converters::StringToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromStringToVisibilityConverter(QObject *parent = nullptr)
        : StringToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
