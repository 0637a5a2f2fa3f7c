#pragma once
// A text as a flag. The values come from the markup.

#include "views/converters/StringToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromStringToBooleanConverter : public Wavoret::Shared::Converters::StringToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromStringToBooleanConverter(QObject *parent = nullptr) : StringToValueConverter(BooleanResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
