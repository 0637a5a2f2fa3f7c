/*
 * Appends a fixed set of entries to the caller's table, one for each type named: RecordContract
 * makes those of single records, and ListContract those of whole lists, which also need a name.
 * The entries go behind the ones already in the table, in the order written.
 */
#include "model/contracts/ContractFamilies.h"

#include "model/clientinfo/ClientInfo.h"
#include "model/clientinfo/DialogInfo.h"
#include "model/requests/StreamMirrors.h"
#include "model/session/CaptchaDataModel.h"
#include "model/session/DiscoveredServersModel.h"
#include "model/session/FacebookUpdateModel.h"
#include "model/session/GeoDataModel.h"
#include "model/session/SessionDataModel.h"

namespace Wavoret::Contracts {

// Contracts of the session, discovery, account, request, client-information and dialog records.
void AddSessionContracts(std::vector<ContractEntry> &table)
{
    using namespace Types::Requests;
    using namespace Types::Session;
    using namespace Types::ClientInfo;
    using namespace Types::ClientInfo::DialogDescriptionObject;
    // There is no check for entries already present, so a second call on the same table would add
    // them again. Both list rows use shared_ptr elements whose types, ClientDeviceInfo and
    // GeoDataModel, have record rows of their own. ClientInfo is spelled out in full because class
    // and namespace share that name.
    table.insert(table.end(), {
        RecordContract<ErrorResponseModel>(),
        RecordContract<SessionDataModel>(),
        RecordContract<FacebookData>(),
        RecordContract<FacebookUpdateModel>(),
        RecordContract<CaptchaDataModel>(),
        RecordContract<GeoDataModel>(),
        RecordContract<DiscoveredServersModel>(),
        RecordContract<StreamMirrors>(),
        RecordContract<Types::ClientInfo::ClientInfo>(),
        RecordContract<Etail>(),
        RecordContract<ClientSystemInfo>(),
        RecordContract<ClientDeviceInfo>(),
        RecordContract<DialogInfo>(),
        RecordContract<AppAdDialogInfo>(),
        RecordContract<DashboardDialogInfo>(),
        RecordContract<FooterDialogInfo>(),
        RecordContract<DialogDescription>(),
        RecordContract<DescriptionGeneral>(),
        RecordContract<DescriptionCustom>(),
        RecordContract<DescriptionInAppPage>(),
        RecordContract<Pos>(),
        RecordContract<Size>(),
        ListContract<std::shared_ptr<ClientDeviceInfo>>("ArrayOfClientDeviceInfo"),
        ListContract<std::shared_ptr<GeoDataModel>>("ArrayOfGeoDataModel"),
    });
}

} // namespace Wavoret::Contracts
