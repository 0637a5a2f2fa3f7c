/*
 * Holds two distances and a type number as plain integers, all 0 by default; DescriptionCustom
 * nests this record as pos.
 */
#pragma once
// Where a server-provided dialog stands.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo::DialogDescriptionObject {

class Pos : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(Pos, Wavoret::Model::Record, "Wavoret.Types.ClientInfo.DialogDescriptionObject",
        member(int, dist_x, 0),
        member(int, dist_y, 0),
        member(int, type, 0))
};

} // namespace Wavoret::Types::ClientInfo::DialogDescriptionObject
