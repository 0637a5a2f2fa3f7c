#pragma once
// A server-provided dialog as part of an application page: its height when no custom size is given.

#include "model/Record.h"

namespace Wavoret::Types::ClientInfo::DialogDescriptionObject {

class DescriptionInAppPage : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(DescriptionInAppPage, Wavoret::Model::Record, "Wavoret.Types.ClientInfo.DialogDescriptionObject",
        member(int, height, 0))
};

} // namespace Wavoret::Types::ClientInfo::DialogDescriptionObject
