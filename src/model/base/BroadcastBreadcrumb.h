#pragma once
// One step of the navigation trail above a list answer.

#include "model/Record.h"

namespace Wavoret::Types::Base {

class BroadcastBreadcrumb : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastBreadcrumb, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(QString, TYPE, {}),
        member(int, count, 0),
        member(int, h, 0),
        member(bool, isDragSource, false),
        member(int, itemID, 0),
        member(QString, logo, {}),
        member(QString, navigationURL, {}),
        member(QString, text, {}),
        member(int, w, 0))
};

} // namespace Wavoret::Types::Base
