/*
 * Keeps every tag as text, numbers included.
 */
#pragma once
// The tag fields of a media file, held together.

#include "model/Record.h"

namespace Wavoret::Types::LivingItems {

// Year and TrackNumber are strings here but ints in MediaTrackTags, so copying between the two
// needs a conversion and a decision on text that is not a number.
class ID3TagsItem : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ID3TagsItem, Wavoret::Model::Record, "Wavoret.Types.LivingItems",
        member(QString, Title, {}),
        member(QString, Artist, {}),
        member(QString, Duration, {}),
        member(QString, Year, {}),
        member(QString, TrackNumber, {}),
        member(QString, Album, {}),
        member(QString, AlbumArtist, {}),
        member(QString, CoverURL, {}))
};

} // namespace Wavoret::Types::LivingItems
