#pragma once
// A label's kind as the colour of its navigation entry: the radio, podcast, recordings and sign-in home
// labels ("radiohome", "podcasthome", "recordinghome", "signinhome"); any other value is given back.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

class FromLabelTypeToColorConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
