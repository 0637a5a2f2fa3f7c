#pragma once
// The entry of a local file in the recordings lists and in the global search's local results.

#include "model/base/BroadcastBaseItem.h"
#include "model/local/BroadcastLocalFile.h"

namespace Wavoret::Types::Local {

class BroadcastLocalListItem : public Wavoret::Types::Base::BroadcastBaseItem {
    Q_OBJECT
    WAVORET_RECORD(BroadcastLocalListItem, Base::BroadcastBaseItem, "Wavoret.Types.Local",
        member(record(Wavoret::Types::Local::BroadcastLocalFile), file, std::make_shared<BroadcastLocalFile>()))
};

} // namespace Wavoret::Types::Local
