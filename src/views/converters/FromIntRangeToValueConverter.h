#pragma once
// A number as a visibility, by the range that holds it. The values come from the markup.

#include "views/converters/FromRangeToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromIntRangeToValueConverter : public Wavoret::Shared::Converters::FromRangeToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromIntRangeToValueConverter(QObject *parent = nullptr)
        : FromRangeToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters
