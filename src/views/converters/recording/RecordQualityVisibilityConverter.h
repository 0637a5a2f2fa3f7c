#pragma once
// Visible when a cut quality lies in the band that the parameter names: "0" (0 and less), "25" (1 to
// 25), "50" (26 to 50), "75" (51 to 75), "100" (76 to 100) or "101" (exactly 101); collapsed otherwise.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Recording {

class RecordQualityVisibilityConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT

protected:
    // A missing quality answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::Recording
