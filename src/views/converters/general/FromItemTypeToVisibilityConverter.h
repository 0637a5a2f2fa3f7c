#pragma once
// An item kind as a visibility. The values come from the markup.

#include "views/converters/FromItemTypeToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromItemTypeToVisibilityConverter : public Wavoret::Shared::Converters::FromItemTypeToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromItemTypeToVisibilityConverter(QObject *parent = nullptr)
        : FromItemTypeToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
