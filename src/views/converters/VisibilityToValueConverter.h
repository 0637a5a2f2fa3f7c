#pragma once
// A visibility (true: visible) as one of two values.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class VisibilityToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForVisible, valueForVisible)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForCollapsed, valueForCollapsed)

public:
    explicit VisibilityToValueConverter(QObject *parent = nullptr) : VisibilityToValueConverter(QVariant(), parent) {}

protected:
    VisibilityToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing visibility answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForVisible;
    QVariant valueForCollapsed;
};

} // namespace Wavoret::Shared::Converters
