#pragma once
// The progress text of an episode download, which the pages bind to.

#include "model/Record.h"

namespace Wavoret::Types::Podcast {

class BroadcastPodcastDownloadProgress : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastPodcastDownloadProgress, Wavoret::Model::Record, "Wavoret.Types.Podcast",
        notifying(QString, DownloadingProgressString, QStringLiteral("0 %")))
};

} // namespace Wavoret::Types::Podcast
