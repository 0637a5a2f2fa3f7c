#pragma once
// An artist with the social-media links that the news panel shows.

#include "model/media/MediaArtist.h"
#include "model/staticinfo/WebContent.h"

namespace Wavoret::Types::Media {

class MediaArtistExtended : public Wavoret::Types::Media::MediaArtist {
    Q_OBJECT
    WAVORET_RECORD(MediaArtistExtended, MediaArtist, "Wavoret.Types.Media",
        member(record(Wavoret::Types::StaticInfo::WebContent), webContent, {}))
};

} // namespace Wavoret::Types::Media
