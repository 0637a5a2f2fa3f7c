#pragma once
// A playback unit's kind (UnitType 0 to 3) as the value for that kind.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromUnitTypeToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForUnknownType, valueForUnknownType)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForRadioType, valueForRadioType)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForEpisodeType, valueForEpisodeType)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForLocalType, valueForLocalType)

public:
    explicit FromUnitTypeToValueConverter(QObject *parent = nullptr) : FromUnitTypeToValueConverter(QVariant(), parent)
    {
    }

protected:
    FromUnitTypeToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value or any other number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForUnknownType;
    QVariant valueForRadioType;
    QVariant valueForEpisodeType;
    QVariant valueForLocalType;
};

} // namespace Wavoret::Shared::Converters
