/*
 * Holds the two steps the converters share: Pick chooses a value by number, and Result brings it
 * to the type of the default.
 */
#include "GenericValueConverter.h"

namespace Wavoret::Shared::Converters {

GenericValueConverter::GenericValueConverter(QVariant resultDefault, QObject *parent)
    : ValueConverter(parent), resultDefault(std::move(resultDefault))
{
}

QVariant GenericValueConverter::Result(const QVariant &value) const
{
    const QMetaType type = resultDefault.metaType();
    // With an invalid default there is no target type, so the value goes back untouched.
    if (!type.isValid() || value.metaType() == type) {
        return value;
    }
    QVariant converted = value;
    if (!converted.convert(type)) {
        Report("Convert", QStringLiteral("a value of the markup is a ") + QLatin1String(value.metaType().name()) +
                              QStringLiteral(", not a ") + QLatin1String(type.name()));
        return {};
    }
    return converted;
}

QVariant GenericValueConverter::Pick(const QVariant &value, qint32 first, std::initializer_list<QVariant> cases) const
{
    const auto number = Read(value, ConverterInput::Int32);
    // With first 300 and six cases, 305 gives index 5 and passes; 306 gives 6 and is refused.
    if (!number || *number < first || *number - first >= qint32(cases.size())) {
        return {};
    }
    return Result(cases.begin()[*number - first]);
}

} // namespace Wavoret::Shared::Converters
