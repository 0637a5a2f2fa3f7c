#pragma once
// A favourite mark as the context menu's text that changes it (unfavour for 1, favour otherwise),
// naming a station for the parameter "radio" and a podcast for "podcast" and "episode".

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FavUnfavTextDueStateConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    // A missing mark answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
