#pragma once
// An update dialog with its button. Never on the wire.

#include "model/clientinfo/description/DialogDescription.h"

namespace Wavoret::Types::ClientInfo {

class UpdateDialogInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(UpdateDialogInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        member(int, UpdateButtonState, 0),
        member(QString, UpdateButtonText, {}),
        member(QString, UpdateButtonTooltip, {}),
        member(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DialogDescription), DialogDescription, {}))
};

} // namespace Wavoret::Types::ClientInfo
