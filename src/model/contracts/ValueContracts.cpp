/*
 * Appends the contracts of plain values to a table that the caller owns: eleven enumerations, each
 * under its type's name, then three list types under ArrayOf names. New entries go to the end, so
 * those already in the table keep their places.
 */
#include "model/contracts/ContractFamilies.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Contracts {

void AddValueContracts(std::vector<ContractEntry> &table)
{
    using namespace Common;
    // Nothing here looks for duplicates, so a second call on the same table adds these fourteen
    // entries again.
    table.insert(table.end(), {
        EnumerationContract<BroadcastType>("BroadcastType"),
        EnumerationContract<ItemType>("ItemType"),
        EnumerationContract<HeaderGroupType>("HeaderGroupType"),
        EnumerationContract<ItemPositionInArray>("ItemPositionInArray"),
        EnumerationContract<ControllerState>("ControllerState"),
        EnumerationContract<ControllerType>("ControllerType"),
        EnumerationContract<ShadowDownloaderState>("ShadowDownloaderState"),
        EnumerationContract<MediaType>("MediaType"),
        EnumerationContract<ShadowPlayerState>("ShadowPlayerState"),
        EnumerationContract<ShadowRecorderState>("ShadowRecorderState"),
        EnumerationContract<XmppEventType>("XmppEventType"),
        // lists of plain values
        ListContract<QString>("ArrayOfstring"),
        ListContract<qint32>("ArrayOfint"),
        ListContract<QVariant>("ArrayOfanyType"),
    });
}

} // namespace Wavoret::Contracts
