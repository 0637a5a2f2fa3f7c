#pragma once
// An artist entry of the service's answers; its artistUID asks for the stations that play the artist.

#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Media {

class MediaArtist : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(MediaArtist, Base::BroadcastBaseItem, "Wavoret.Types.Media",
        member(QString, albumsNavigationUrl, {}),
        member(QString, artist, {}),
        member(QString, artistUID, {}),
        member(QString, coverUrl, {}),
        member(double, importance, 0.0),
        member(bool, isPreferred, false),
        member(QString, similarArtistsNavigationUrl, {}),
        member(QString, tracksNavigationUrl, {}),
        member(QString, twitterUserName, {}))
};

} // namespace Wavoret::Types::Media
