#include "model/contracts/ContractFamilies.h"

namespace Wavoret::Contracts {

// Contracts of the stations, podcasts, episodes and controller states.
void AddStationContracts(std::vector<ContractEntry> &table)
{
    (void)table;
}

} // namespace Wavoret::Contracts
