#pragma once
// A text, missing or empty or not, as a visibility. The values come from the markup.

#include "views/converters/StringNullOrEmptyToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromStringNullOrEmptyToVisibilityConverter : public Wavoret::Shared::Converters::StringNullOrEmptyToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromStringNullOrEmptyToVisibilityConverter(QObject *parent = nullptr)
        : StringNullOrEmptyToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
