/*
 * Reads a count and a kind, then leaves the wording to ItemCountText::Of; the count is settled
 * before the parameter is looked at.
 */
#include "StationCountConverter.h"

#include "views/converters/general/ItemCountText.h"

#include <QHash>

namespace Wavoret::Shared::Converters::General {

QVariant StationCountConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    const auto count = Read(value, ConverterInput::Int32);
    if (!count) {
        return {};
    }
    // a kind that is no text is logged, and is just another kind
    const auto kind = ParameterText(parameter).value_or(QString());
    using Item = ItemCountText::Item;
    static const QHash<QString, Item> items{
        {QStringLiteral("radio"), Item::Station},
        {QStringLiteral("podcast"), Item::Podcast},
        {QStringLiteral("episode"), Item::Episode},
    };
    const auto item = items.constFind(kind);
    // Both tests must precede *item: the end iterator cannot be dereferenced, and Of would caption
    // a count of 0 in the singular.
    return *count == 0 || item == items.constEnd() ? QString() : ItemCountText::Of(*item, *count);
}

} // namespace Wavoret::Shared::Converters::General
