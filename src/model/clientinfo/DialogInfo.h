#pragma once
// The service's answer to the client information: which of its dialogs to show and how.

#include "model/clientinfo/AppAdDialogInfo.h"
#include "model/clientinfo/DashboardDialogInfo.h"
#include "model/clientinfo/FooterDialogInfo.h"

namespace Wavoret::Types::ClientInfo {

class DialogInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DialogInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        notifying(record(Wavoret::Types::ClientInfo::AppAdDialogInfo), AppAdInfo, {}),
        notifying(record(Wavoret::Types::ClientInfo::DashboardDialogInfo), DashboardInfo, {}),
        notifying(record(Wavoret::Types::ClientInfo::FooterDialogInfo), FooterInfo, {}))
};

} // namespace Wavoret::Types::ClientInfo
