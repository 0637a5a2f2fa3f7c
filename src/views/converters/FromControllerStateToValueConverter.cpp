/*
 * Answers whether a controller state equals the one configured in the markup, with one value for a
 * match and another for the rest.
 */
#include "FromControllerStateToValueConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters {

FromControllerStateToValueConverter::FromControllerStateToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent), valueForControllerState(resultDefault), valueForOther(resultDefault)
{
}

QVariant FromControllerStateToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto state = Read(value, ConverterInput::Int32);
    // The bounds are inclusive. Without this check a number outside the enum would pass as a valid
    // state and get valueForOther.
    if (!state || *state < qint32(Common::ControllerState::NONE) ||
        *state > qint32(Common::ControllerState::TERMINATED)) {
        return {};
    }
    return Result(*state == controllerState ? valueForControllerState : valueForOther);
}

} // namespace Wavoret::Shared::Converters
