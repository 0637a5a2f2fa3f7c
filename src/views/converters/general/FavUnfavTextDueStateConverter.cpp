/*
 * Chooses a favour or unfavour text by the mark, worded for the kind of item that the parameter
 * names.
 */
#include "FavUnfavTextDueStateConverter.h"

namespace Wavoret::Shared::Converters::General {

QVariant FavUnfavTextDueStateConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    const auto mark = Read(value, ConverterInput::Int32);
    const auto kind = ParameterText(parameter);
    // Both inputs are read before this test, so each unreadable one is logged.
    if (!mark || !kind) {
        return {};
    }
    const bool favorite = *mark == 1;
    if (*kind == u"radio") {
        return Text(favorite ? QStringLiteral("contextMenuUnfavorStation") : QStringLiteral("contextMenuFavorStation"));
    }
    if (*kind == u"podcast" || *kind == u"episode") {
        return Text(favorite ? QStringLiteral("contextMenuUnfavorPodcast") : QStringLiteral("contextMenuFavorPodcast"));
    }
    // A missing parameter arrives as the empty text and takes this general wording, as does any
    // unknown kind.
    return Text(favorite ? QStringLiteral("contextMenuUnfavor") : QStringLiteral("contextMenuFavor"));
}

} // namespace Wavoret::Shared::Converters::General
