#pragma once
// What a station plays as "artist - title"; the empty text when both are empty, or for anything
// but a playing title.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::General {

// The base in full: QML's tooling does not resolve a relative name.
class FullTitleNameConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
