#pragma once
// A text as one value when it is StringValue1 (compared ordinally), and as another for every
// other text; StringValue2 is kept for the markup but never compared.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class StringToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QString, StringValue1, stringValue1)
    WAVORET_CONVERTER_PROPERTY(QString, StringValue2, stringValue2)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForStringValue1, valueForStringValue1)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForStringValue2, valueForStringValue2)

public:
    explicit StringToValueConverter(QObject *parent = nullptr) : StringToValueConverter(QVariant(), parent) {}

protected:
    StringToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing text answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QString stringValue1;
    QString stringValue2;
    QVariant valueForStringValue1;
    QVariant valueForStringValue2;
};

} // namespace Wavoret::Shared::Converters
