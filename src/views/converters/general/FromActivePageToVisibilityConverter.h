#pragma once
// The page in front as a visibility. The values come from the markup.

#include "views/converters/FromActivePageToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromActivePageToVisibilityConverter : public Wavoret::Shared::Converters::FromActivePageToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromActivePageToVisibilityConverter(QObject *parent = nullptr)
        : FromActivePageToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::General
