#pragma once
// The tags of one song: a played track of a station's history and the song of a track event.

#include "model/Record.h"

namespace Wavoret::Types::Media {

class MediaTrackTags : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(MediaTrackTags, Wavoret::Model::Record, "Wavoret.Types.Media",
        member(int, TYPE, 0),
        member(QString, album, {}),
        member(QString, albumArtist, {}),
        member(QString, albumArtistUID, {}),
        member(QString, albumUID, {}),
        member(QString, artist, {}),
        member(QString, artistUID, {}),
        member(QString, coverURL, {}),
        member(QString, duration, {}),
        member(QString, title, {}),
        member(int, trackNr, 0),
        member(QString, trackUID, {}),
        member(int, year, 0))
};

} // namespace Wavoret::Types::Media
