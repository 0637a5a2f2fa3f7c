/*
 * Chooses between two markup values by whether a text is absent or empty.
 */
#include "StringNullOrEmptyToValueConverter.h"

namespace Wavoret::Shared::Converters {

StringNullOrEmptyToValueConverter::StringNullOrEmptyToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForIsNullOrEmpty(resultDefault),
      valueForNotNullOrEmpty(resultDefault)
{
}

QVariant StringNullOrEmptyToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    // Absence is settled before Read, so a missing value counts as empty instead of answering "not
    // set".
    bool empty = ConverterInput::IsAbsent(value);
    if (!empty) {
        const auto text = Read(value, ConverterInput::Text);
        if (!text) {
            return {};
        }
        empty = text->isEmpty();
    }
    // The comparison acts as an exclusive or: an empty text with isReverse true gives false and
    // picks valueForNotNullOrEmpty.
    return Result(empty != isReverse ? valueForIsNullOrEmpty : valueForNotNullOrEmpty);
}

} // namespace Wavoret::Shared::Converters
