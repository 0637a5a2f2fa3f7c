#pragma once
// A number as a visibility. The values come from the markup.

#include "views/converters/IntToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromIntToVisibilityConverter : public Wavoret::Shared::Converters::IntToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromIntToVisibilityConverter(QObject *parent = nullptr) : IntToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
