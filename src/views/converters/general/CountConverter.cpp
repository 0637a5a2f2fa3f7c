/*
 * Builds a caption from a label's count, with the wording chosen by the label's broadcast group.
 */
#include "CountConverter.h"

#include "model/base/BroadcastLabelItem.h"
#include "views/converters/general/ItemCountText.h"

namespace Wavoret::Shared::Converters::General {

QVariant CountConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto *label = ConverterInput::Object<Types::Base::BroadcastLabelItem>(value);
    // The null test must come first, as count() is called on the label. Counts of 0 and below give
    // no caption.
    if (label == nullptr || label->count() < 1) {
        return QString();
    }
    using Item = ItemCountText::Item;
    switch (label->BroadcastGroupType()) {
    case Common::BroadcastType::RADIO:
        return ItemCountText::Of(Item::Station, label->count());
    case Common::BroadcastType::PODCAST:
        return ItemCountText::Of(Item::Podcast, label->count());
    case Common::BroadcastType::EPISODE:
        return ItemCountText::Of(Item::Episode, label->count());
    default:
        // A group without its own wording shows just the digits, so a count of 12 gives "12".
        return QString::number(label->count());
    }
}

} // namespace Wavoret::Shared::Converters::General
