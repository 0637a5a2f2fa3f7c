/*
 * Wraps a single dialog description in a notifying member, which is null until one is set, so test
 * it before reading its parts.
 */
#pragma once
// The dialog of the dashboard page.

#include "model/clientinfo/description/DialogDescription.h"

namespace Wavoret::Types::ClientInfo {

class DashboardDialogInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DashboardDialogInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        notifying(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DialogDescription), DialogDescription, {}))
};

} // namespace Wavoret::Types::ClientInfo
