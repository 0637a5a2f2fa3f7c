#pragma once
// The content of a server-provided dialog; a dialog without content is not shown.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo::DialogDescriptionObject {

class DescriptionGeneral : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DescriptionGeneral, Wavoret::Model::Record, "Wavoret.Types.ClientInfo.DialogDescriptionObject",
        member(QString, caption, {}),
        member(QString, content, {}),
        member(int, dialogType, 0),
        member(bool, modal, false))
};

} // namespace Wavoret::Types::ClientInfo::DialogDescriptionObject
