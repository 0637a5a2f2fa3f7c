#pragma once
// The contract table is put together from one list per family of records.

#include "model/contracts/ContractTable.h"

namespace Wavoret::Contracts {

void AddDirectoryContracts(std::vector<ContractEntry> &table);
void AddPackageContracts(std::vector<ContractEntry> &table);
void AddValueContracts(std::vector<ContractEntry> &table);
void AddStationContracts(std::vector<ContractEntry> &table);
void AddEventContracts(std::vector<ContractEntry> &table);
void AddSessionContracts(std::vector<ContractEntry> &table);

} // namespace Wavoret::Contracts
