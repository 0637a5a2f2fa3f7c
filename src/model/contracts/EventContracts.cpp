#include "model/contracts/ContractFamilies.h"

namespace Wavoret::Contracts {

// Contracts of the server events, favourites, search, dashboard, local files and media.
void AddEventContracts(std::vector<ContractEntry> &table)
{
    (void)table;
}

} // namespace Wavoret::Contracts
