#pragma once
// The base of the converters that show a duration and take one back from the element: a number of
// seconds, as a slider gives it, is that duration.

#include "views/converters/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class DurationConverter : public Wavoret::Shared::Converters::ValueConverter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DurationConverter(QObject *parent = nullptr);

    // A value that is no number answers "not set".
    Q_INVOKABLE QVariant convertBack(const QVariant &value, const QVariant &parameter = QVariant()) const;
};

} // namespace Wavoret::Shared::Converters
