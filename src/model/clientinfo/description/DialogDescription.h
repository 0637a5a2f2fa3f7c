#pragma once
// How the service describes one dialog: its content, its placement and its height in a page.

#include "model/clientinfo/description/DescriptionCustom.h"
#include "model/clientinfo/description/DescriptionGeneral.h"
#include "model/clientinfo/description/DescriptionInAppPage.h"

namespace Wavoret::Types::ClientInfo::DialogDescriptionObject {

class DialogDescription : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DialogDescription, Wavoret::Model::Record, "Wavoret.Types.ClientInfo.DialogDescriptionObject",
        member(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DescriptionCustom), Custom, {}),
        member(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DescriptionGeneral), General, {}),
        member(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::DescriptionInAppPage), InAppPage, {}))
};

} // namespace Wavoret::Types::ClientInfo::DialogDescriptionObject
