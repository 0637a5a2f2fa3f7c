/*
 * Builds a localised caption from a singular or plural key chosen by the kind of item and the
 * count.
 */
#include "ItemCountText.h"

#include "common/Localization.h"

namespace Wavoret::Shared::Converters::General {

QString ItemCountText::Of(Item item, qint32 count)
{
    const bool many = count > 1;
    QString key;
    switch (item) {
    case Item::Station:
        key = many ? QStringLiteral("itemCount_Stations") : QStringLiteral("itemCount_Station");
        break;
    case Item::Podcast:
        key = many ? QStringLiteral("itemCount_Podcasts") : QStringLiteral("itemCount_Podcast");
        break;
    case Item::Episode:
        key = many ? QStringLiteral("itemCount_Episodes") : QStringLiteral("itemCount_Episode");
        break;
    }
    // The localised text needs a place marker such as %1, which arg replaces with the count.
    return Common::Localization::GetString(key).arg(count);
}

} // namespace Wavoret::Shared::Converters::General
