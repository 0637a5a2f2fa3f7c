#pragma once
// The footer dialog of the main page.

#include "model/clientinfo/description/DialogDescription.h"

namespace Wavoret::Types::ClientInfo {

class FooterDialogInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(FooterDialogInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        notifying(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DialogDescription), DialogDescription, {}))
};

} // namespace Wavoret::Types::ClientInfo
