/*
 * Extends the caller's table with one entry per listed type. RecordContract makes an entry from
 * the record type alone; ListContract takes the element type and the name under which the list is
 * entered. Nothing is returned, and the entries already in the table are neither read nor changed.
 * The using directives only shorten the type names inside the function, so a type of the same name
 * in two of those namespaces would have to be qualified.
 */
#include "model/contracts/ContractFamilies.h"

#include "model/episode/BroadcastEpisodeDownload.h"
#include "model/episode/BroadcastEpisodeListView.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/episode/BroadcastPodcastSingleEpisodeViewData.h"
#include "model/living/ControllerStatus.h"
#include "model/living/DownloadingItem.h"
#include "model/media/MediaTrackTags.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcast.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"
#include "model/podcast/BroadcastPodcastSinglePodcastViewData.h"
#include "model/radio/BroadcastCurrentPlaying.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSimpleListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/radio/BroadcastRadioSingleStationEntityData.h"
#include "model/radio/BroadcastRadioStream.h"
#include "model/radio/BroadcastRadioStreamExtended.h"
#include "model/radio/BroadcastRadioStreamInfo.h"
#include "model/radio/BroadcastRadioTrackHistoryListItem.h"
#include "model/radio/BroadcastRadioTrackHistoryListView.h"

namespace Wavoret::Contracts {

// Contracts of the stations, podcasts, episodes and controller states.
void AddStationContracts(std::vector<ContractEntry> &table)
{
    using namespace Types::Base;
    using namespace Types::Radio;
    using namespace Types::Media;
    using namespace Types::Podcast;
    using namespace Types::Podcast::Podcast;
    using namespace Types::Podcast::Episode;
    using namespace Types::LivingItems;
    // The entries are built as a braced list and then copied to the end of the table, which keeps
    // them in this order. A row stands for its own type only: the row of
    // BroadcastPodcastSinglePodcastView does not bring in BroadcastPodcastSinglePodcastViewData,
    // which is listed separately. Nothing looks for duplicates, so each call on the same table
    // adds all 29 rows once more. The two list rows hold their elements by shared_ptr, the form in
    // which ValueCodec.h recognises records, and both element types also have record rows.
    table.insert(table.end(), {
        RecordContract<BroadcastRadioStreamInfo>(),
        RecordContract<BroadcastRadioListItem>(),
        RecordContract<BroadcastCurrentPlaying>(),
        RecordContract<BroadcastRadioStream>(),
        RecordContract<BroadcastRadioStreamExtended>(),
        RecordContract<BroadcastRadioSingleStationEntity>(),
        RecordContract<BroadcastRadioSingleStationEntityData>(),
        RecordContract<BroadcastRadioTrackHistoryListItem>(),
        RecordContract<MediaTrackTags>(),
        RecordContract<BroadcastRadioListView>(),
        RecordContract<BroadcastRadioSimpleListView>(),
        RecordContract<BroadcastRadioTrackHistoryListView>(),
        RecordContract<BroadcastPodcastListView>(),
        RecordContract<BroadcastPodcastSinglePodcastView>(),
        RecordContract<BroadcastPodcastSinglePodcastViewData>(),
        RecordContract<BroadcastPodcastPodcast>(),
        RecordContract<BroadcastPodcastPodcastListItem>(),
        RecordContract<BroadcastPodcastEpisode>(),
        RecordContract<BroadcastPodcastEpisodeListItem>(),
        RecordContract<BroadcastPodcastEpisodeDetailListItem>(),
        RecordContract<BroadcastEpisodeListView>(),
        RecordContract<BroadcastPodcastSingleEpisodeView>(),
        RecordContract<BroadcastPodcastSingleEpisodeViewData>(),
        RecordContract<BroadcastPodcastEpisodeDownload>(),
        RecordContract<BroadcastEpisodeDownload>(),
        RecordContract<ControllerStatus>(),
        RecordContract<DownloadingItem>(),
        ListContract<std::shared_ptr<BroadcastRadioListItem>>("ArrayOfBroadcastRadioListItem"),
        ListContract<std::shared_ptr<DownloadingItem>>("ArrayOfDownloadingItem"),
    });
}

} // namespace Wavoret::Contracts
