#pragma once
// A number as the value for IntValue1, else for IntValue2, else the value for other numbers.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class IntToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(qint32, IntValue1, intValue1)
    WAVORET_CONVERTER_PROPERTY(qint32, IntValue2, intValue2)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForIntValue1, valueForIntValue1)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForIntValue2, valueForIntValue2)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForIntValueOther, valueForIntValueOther)

public:
    explicit IntToValueConverter(QObject *parent = nullptr) : IntToValueConverter(QVariant(), parent) {}

protected:
    IntToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    qint32 intValue1 = 0;
    qint32 intValue2 = 0;
    QVariant valueForIntValue1;
    QVariant valueForIntValue2;
    QVariant valueForIntValueOther;
};

} // namespace Wavoret::Shared::Converters
