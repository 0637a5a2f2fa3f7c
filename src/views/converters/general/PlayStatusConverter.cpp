/*
 * Compares the state text with known names in turn to pick an image; an absent value or unknown
 * state gives an empty QUrl, an unreadable value an invalid QVariant.
 */
#include "PlayStatusConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant PlayStatusConverter::Convert(const QVariant &value, const QVariant &) const
{
    if (ConverterInput::IsAbsent(value)) {
        return QUrl();
    }
    const auto state = Read(value, ConverterInput::Text);
    if (!state) {
        return {};
    }
    if (*state == u"playing") {
        return Image(QStringLiteral("player_stopped.png"));
    }
    if (*state == u"stopped" || *state == u"paused" || *state == u"error") {
        return Image(QStringLiteral("player_playing.png"));
    }
    if (*state == u"connecting") {
        return Image(QStringLiteral("player_connecting.png"));
    }
    // The comparisons are exact, case included, so "Playing" would end here with an empty QUrl.
    return *state == u"buffering" ? Image(QStringLiteral("player_buffering.png")) : QUrl();
}

} // namespace Wavoret::Shared::Converters::General
