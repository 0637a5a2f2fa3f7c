#pragma once
// A flag as one of two values.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class BoolToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForTrue, valueForTrue)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForFalse, valueForFalse)

public:
    explicit BoolToValueConverter(QObject *parent = nullptr) : BoolToValueConverter(QVariant(), parent) {}

    // False for a missing value; otherwise whether the value equals ValueForTrue.
    Q_INVOKABLE QVariant convertBack(const QVariant &value, const QVariant &parameter = QVariant()) const;

protected:
    BoolToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A value that is no flag answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForTrue;
    QVariant valueForFalse;
};

} // namespace Wavoret::Shared::Converters
