/*
 * Gives a fixed height when the value is a BroadcastBaseItem.
 */
#include "HeaderHeightConverter.h"

#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Shared::Converters::General {

QVariant HeaderHeightConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return qint32(0);
    }
    // The entry serves as a type check; its contents do not affect the height.
    return Read(value, ConverterInput::Object<Types::Base::BroadcastBaseItem>) ? QVariant(qint32(64)) : QVariant();
}

} // namespace Wavoret::Shared::Converters::General
