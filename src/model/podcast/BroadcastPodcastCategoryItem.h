#pragma once
// A category of the podcast directory.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Podcast::Podcast {

class BroadcastPodcastCategoryItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastCategoryItem, Base::BroadcastLabelItem, "Wavoret.Types.Podcast.Podcast")
};

} // namespace Wavoret::Types::Podcast::Podcast
