/*
 * Joins the artist and title of a BroadcastCurrentPlaying object.
 */
#include "FullTitleNameConverter.h"

#include "model/radio/BroadcastCurrentPlaying.h"

namespace Wavoret::Shared::Converters::General {

QVariant FullTitleNameConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto *playing = ConverterInput::Object<Types::Base::BroadcastCurrentPlaying>(value);
    // One filled part is enough to go on, so an empty artist with the title "News" gives " -
    // News".
    if (playing == nullptr || (playing->artist().isEmpty() && playing->title().isEmpty())) {
        return QString();
    }
    return playing->artist() + QStringLiteral(" - ") + playing->title();
}

} // namespace Wavoret::Shared::Converters::General
