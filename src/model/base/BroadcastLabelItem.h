#pragma once
// A directory entry that stands for a place to go: a label or heading tile, and the base of the
// genre, country, artist, category, language, pinned and favourite-list entries. Its UID is virtual
// so that the radio entries can keep it in their own identifier member.

#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Types::Base {

class BroadcastLabelItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastLabelItem, BroadcastBaseItem, "Wavoret.Types.Base",
        overridable(QString, UID, {}),
        member(QString, color, {}),
        member(int, count, 0),
        member(int, h, 0),
        member(bool, isDragSource, false),
        member(QString, logo, {}),
        member(QString, navigationTargetType, {}),
        member(int, w, 0))
};

} // namespace Wavoret::Types::Base
