#pragma once
// A transfer's status (the numbers of TransferStatus and of the states a transfer can be paused
// in) as a text; the empty text for idle and every other value.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Downloading {

class DownloadTextStateContentConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Downloading
