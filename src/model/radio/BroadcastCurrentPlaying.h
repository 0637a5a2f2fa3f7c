#pragma once
// What a station plays at the moment. The station lists and the playing unit bind to its title, artist,
// cover and age.

#include "model/Record.h"

namespace Wavoret::Types::Base {

class BroadcastCurrentPlaying : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastCurrentPlaying, Wavoret::Model::Record, "Wavoret.Types.Base",
        notifying(int, Age, 0),
        notifying(QString, Artist, QStringLiteral("")),
        notifying(QString, CoverURL, QStringLiteral("")),
        member(QString, TYPE, {}),
        notifying(QString, Title, QStringLiteral("")),
        twin(int, age, Age),
        member(QString, album, {}),
        member(QString, albumArtist, {}),
        member(QString, albumArtistUID, {}),
        member(QString, albumUID, {}),
        twin(QString, artist, Artist),
        member(QString, artistUID, {}),
        twin(QString, coverURL, CoverURL),
        member(int, duration, 0),
        member(QString, fullTitle, {}),
        member(QString, streamUID, {}),
        twin(QString, title, Title),
        member(int, trackNr, 0),
        member(QString, trackUID, {}),
        member(int, year, 0))
};

} // namespace Wavoret::Types::Base
