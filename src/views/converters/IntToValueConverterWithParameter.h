#pragma once
// A number as ValueForEquals when it is one of the two rule numbers, else as ValueForNotEquals.
// The binding's parameter is not used.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class IntToValueConverterWithParameter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(qint32, ValueForRule1, valueForRule1)
    WAVORET_CONVERTER_PROPERTY(qint32, ValueForRule2, valueForRule2)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForEquals, valueForEquals)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForNotEquals, valueForNotEquals)

public:
    explicit IntToValueConverterWithParameter(QObject *parent = nullptr)
        : IntToValueConverterWithParameter(QVariant(), parent)
    {
    }

protected:
    IntToValueConverterWithParameter(const QVariant &resultDefault, QObject *parent);
    // A missing number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    qint32 valueForRule1 = 0;
    qint32 valueForRule2 = 0;
    QVariant valueForEquals;
    QVariant valueForNotEquals;
};

} // namespace Wavoret::Shared::Converters
