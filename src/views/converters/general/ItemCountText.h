#pragma once
// Captions that count stations, podcasts or episodes ("2 Stations", "1 Podcast"): a count of 1 or
// less takes the singular.

#include <QString>

namespace Wavoret::Shared::Converters::General {

class ItemCountText {
public:
    enum class Item { Station, Podcast, Episode };

    static QString Of(Item item, qint32 count);
};

} // namespace Wavoret::Shared::Converters::General
