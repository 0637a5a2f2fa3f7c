#pragma once
// A language of the podcast directory.

#include "model/base/BroadcastLabelItem.h"

namespace Wavoret::Types::Podcast::Podcast {

class BroadcastPodcastLanguageItem : public Wavoret::Types::Base::BroadcastLabelItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastLanguageItem, Base::BroadcastLabelItem, "Wavoret.Types.Podcast.Podcast")
};

} // namespace Wavoret::Types::Podcast::Podcast
