/*
 * Adds the contracts of the directory's entries, list answers and single-item bases to the shared
 * table. Each record entry takes its name, members and reading function from its class through
 * RecordContract, while the list entries are named here by hand. AllContracts calls this function
 * first, while it builds the table.
 */
#include "model/contracts/ContractFamilies.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastBreadcrumb.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastFavoritesListView.h"
#include "model/base/BroadcastGroup.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastListView.h"
#include "model/base/BroadcastMixedListView.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/base/BroadcastSingleView.h"
#include "model/base/BroadcastSingleViewData.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastLanguageItem.h"
#include "model/radio/BroadcastRadioArtistItem.h"
#include "model/radio/BroadcastRadioCountryItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"

namespace Wavoret::Contracts {

// Appends to the caller's table and leaves what is already there in its order.
void AddDirectoryContracts(std::vector<ContractEntry> &table)
{
    using namespace Types::Base;
    using namespace Types::Radio;
    using namespace Types::Podcast::Podcast;
    // These 19 entries take places 0 to 18, so one added or moved here shifts the place of the
    // contracts behind it, in the later families as well. Names must stay unique, because
    // FindContract returns the first match.
    table.insert(table.end(), {
        RecordContract<BroadcastBaseItem>(),
        RecordContract<BroadcastListView>(),
        RecordContract<BroadcastFavoritesListView>(),
        RecordContract<BroadcastMixedListView>(),
        RecordContract<BroadcastBreadcrumb>(),
        RecordContract<BroadcastGroup>(),
        RecordContract<BroadcastSingleView>(),
        RecordContract<BroadcastSingleViewData>(),
        RecordContract<BroadcastLabelItem>(),
        RecordContract<BroadcastRadioCountryItem>(),
        RecordContract<BroadcastRadioGenreItem>(),
        RecordContract<BroadcastRadioArtistItem>(),
        RecordContract<BroadcastPinnedItem>(),
        RecordContract<BroadcastFavListItem>(),
        RecordContract<BroadcastPodcastLanguageItem>(),
        RecordContract<BroadcastPodcastCategoryItem>(),
        ListContract<std::shared_ptr<BroadcastBaseItem>>("ArrayOfBroadcastBaseItem"),
        ListContract<std::shared_ptr<BroadcastBreadcrumb>>("ArrayOfBroadcastBreadcrumb"),
        ListContract<std::shared_ptr<BroadcastGroup>>("ArrayOfBroadcastGroup"),
    });
}

} // namespace Wavoret::Contracts
