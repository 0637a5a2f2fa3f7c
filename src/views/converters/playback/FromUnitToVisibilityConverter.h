#pragma once
// Visible for a playback unit that holds an episode of the media type NeededMediaType (a MediaType
// number); collapsed for every other unit and value.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Playback {

class FromUnitToVisibilityConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(qint32, NeededMediaType, neededMediaType)

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    qint32 neededMediaType = 0;
};

} // namespace Wavoret::Shared::Converters::Playback
