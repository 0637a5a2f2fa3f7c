#pragma once
// The global search's answer: entries of every kind, the artists found and the matching local files,
// which the search adds once the answer is there.

#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::GlobalSearch {

class GlobalSearchListView : public Wavoret::Types::Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(GlobalSearchListView, Base::BroadcastListView, "Wavoret.Types.GlobalSearch",
        notifying(records(Base::BroadcastBaseItem), Artists,
                  Model::NewRecordList<Base::BroadcastBaseItem>()),
        notifying(records(Base::BroadcastBaseItem), Local, Model::NewRecordList<Base::BroadcastBaseItem>()),
        offwire_twin(records(Base::BroadcastBaseItem), artists, Artists),
        offwire_twin(records(Base::BroadcastBaseItem), local, Local))
};

} // namespace Wavoret::Types::GlobalSearch
