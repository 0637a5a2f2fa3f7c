/*
 * Groups a position record, a size record and a style number; DialogDescription holds the group as
 * its Custom member.
 */
#pragma once
// Position, size and style of a server-provided dialog.

#include "model/clientinfo/description/Pos.h"
#include "model/clientinfo/description/Size.h"

namespace Wavoret::Types::ClientInfo::DialogDescriptionObject {

// pos and size are separate pointers that start null, so check each one before reading it.
class DescriptionCustom : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DescriptionCustom, Wavoret::Model::Record, "Wavoret.Types.ClientInfo.DialogDescriptionObject",
        member(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::Pos), pos, {}),
        member(record(Wavoret::Types::ClientInfo::DialogDescriptionObject::Size), size, {}),
        member(int, style, 0))
};

} // namespace Wavoret::Types::ClientInfo::DialogDescriptionObject
