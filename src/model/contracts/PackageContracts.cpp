/*
 * Appends the record contracts of Skin and LanguageModel to the caller's table, after whatever
 * entries it already holds.
 */
#include "model/contracts/ContractFamilies.h"

#include "model/skins/Skin.h"
#include "model/strings/LanguageModel.h"

namespace Wavoret::Contracts {

void AddPackageContracts(std::vector<ContractEntry> &table)
{
    table.push_back(RecordContract<Common::Skins::Skin>());
    table.push_back(RecordContract<Shared::Strings::LanguageModel>());
}

} // namespace Wavoret::Contracts
