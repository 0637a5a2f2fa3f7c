#pragma once
// The app-ad area of the main page.

#include "model/clientinfo/description/DialogDescription.h"

namespace Wavoret::Types::ClientInfo {

class AppAdDialogInfo : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(AppAdDialogInfo, Wavoret::Model::Record, "Wavoret.Types.ClientInfo",
        notifying(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DialogDescription), DialogDescription, {}))

    // The area is shown only when its description has something to show.
    bool IsAdInfoPresents() const
    {
        const auto &description = DialogDescription();
        return description && description->General() && !description->General()->content().isEmpty();
    }
};

} // namespace Wavoret::Types::ClientInfo
