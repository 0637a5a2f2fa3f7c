#pragma once
// A further dialog of the service, notifying like the ones the pages show. Never on the wire.

#include "model/clientinfo/description/DialogDescription.h"

namespace Wavoret::Types::ClientInfo {

class AdditionalDialogInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(AdditionalDialogInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        notifying(int, AdditionalDlg, 0),
        notifying(int, ClassOfDlg, 0),
        notifying(bool, IgnoreDontShow, false),
        notifying(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DialogDescription), DialogDescription, {}))
};

} // namespace Wavoret::Types::ClientInfo
