#pragma once
// A number of items as a caption, by the parameter "radio", "podcast" or "episode" ("2 Stations",
// "1 Podcast"); a count of 1 or less is singular. The empty text for no items and any other parameter.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class StationCountConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
