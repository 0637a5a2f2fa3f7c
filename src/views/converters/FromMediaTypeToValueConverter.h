#pragma once
// A media type (MediaType 0 to 2) as the value for that type.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromMediaTypeToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForUnknownType, valueForUnknownType)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForAudioType, valueForAudioType)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForVideoType, valueForVideoType)

public:
    explicit FromMediaTypeToValueConverter(QObject *parent = nullptr)
        : FromMediaTypeToValueConverter(QVariant(), parent)
    {
    }

protected:
    FromMediaTypeToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value or any other number answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForUnknownType;
    QVariant valueForAudioType;
    QVariant valueForVideoType;
};

} // namespace Wavoret::Shared::Converters
