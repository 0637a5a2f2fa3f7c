#pragma once
// A number as the value of the first list that holds it; "not set" when neither does.

#include "views/converters/GenericValueConverter.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromRangeToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QList<qint32>, FirstRange, firstRange)
    WAVORET_CONVERTER_PROPERTY(QList<qint32>, SecondRange, secondRange)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForFirstRange, valueForFirstRange)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForSecondRange, valueForSecondRange)

public:
    explicit FromRangeToValueConverter(QObject *parent = nullptr) : FromRangeToValueConverter(QVariant(), parent) {}

protected:
    FromRangeToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value, or one that is no number, answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QList<qint32> firstRange;
    QList<qint32> secondRange;
    QVariant valueForFirstRange;
    QVariant valueForSecondRange;
};

} // namespace Wavoret::Shared::Converters
