#include "ContractTable.h"

#include "model/contracts/ContractFamilies.h"

namespace Wavoret::Contracts {

const std::vector<ContractEntry> &AllContracts()
{
    static const std::vector<ContractEntry> table = [] {
        // New families go last: the fuzz corpus picks contracts by their place in this table.
        std::vector<ContractEntry> contracts;
        AddDirectoryContracts(contracts);
        AddPackageContracts(contracts);
        AddValueContracts(contracts);
        AddStationContracts(contracts);
        AddEventContracts(contracts);
        AddSessionContracts(contracts);
        return contracts;
    }();
    return table;
}

const ContractEntry *FindContract(std::string_view name)
{
    for (const ContractEntry &entry : AllContracts()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace Wavoret::Contracts
