#pragma once
// How large a server-provided dialog is; dimension_y is its height.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo::DialogDescriptionObject {

class Size : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(Size, Wavoret::Model::Record, "Wavoret.Types.ClientInfo.DialogDescriptionObject",
        member(int, dimension_x, 0),
        member(int, dimension_y, 0),
        member(int, type, 0))
};

} // namespace Wavoret::Types::ClientInfo::DialogDescriptionObject
