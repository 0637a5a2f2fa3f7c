#include "model/contracts/ContractFamilies.h"

namespace Wavoret::Contracts {

// Contracts of the session, discovery, account, request, client-information, dialog and media-control records.
void AddSessionContracts(std::vector<ContractEntry> &table)
{
    (void)table;
}

} // namespace Wavoret::Contracts
