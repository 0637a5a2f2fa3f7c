#pragma once
// A visibility as a 32-bit number. The values come from the markup.

#include "views/converters/VisibilityToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromVisibilityToIntConverter : public Wavoret::Shared::Converters::VisibilityToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromVisibilityToIntConverter(QObject *parent = nullptr) : VisibilityToValueConverter(Int32Result(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
