/*
 * Declares a converter with two markup values, chosen by the presence of the input alone.
 */
#pragma once
// A missing value as one value, anything else as another.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class NullToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForNull, valueForNull)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForNotNull, valueForNotNull)

public:
    // Without a typed default the two values are given back as set.
    explicit NullToValueConverter(QObject *parent = nullptr) : NullToValueConverter(QVariant(), parent) {}

protected:
    // A derived converter's default fills both fields and fixes their result type.
    NullToValueConverter(const QVariant &resultDefault, QObject *parent);
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForNull;
    QVariant valueForNotNull;
};

} // namespace Wavoret::Shared::Converters
