#pragma once
// The global search's answer: entries of every kind, the artists found and the matching local files,
// which the search adds once the answer is there.

#include "model/base/BroadcastListView.h"

namespace Wavoret::Types::GlobalSearch {

class GlobalSearchListView : public Base::BroadcastListView {
    Q_OBJECT
    WAVORET_RECORD(GlobalSearchListView, Base::BroadcastListView, "Wavoret.Types.GlobalSearch",
        notifying(Model::RecordList<Base::BroadcastBaseItem>, Artists,
                  Model::NewRecordList<Base::BroadcastBaseItem>()),
        notifying(Model::RecordList<Base::BroadcastBaseItem>, Local, Model::NewRecordList<Base::BroadcastBaseItem>()),
        offwire_twin(Model::RecordList<Base::BroadcastBaseItem>, artists, Artists),
        offwire_twin(Model::RecordList<Base::BroadcastBaseItem>, local, Local))
};

} // namespace Wavoret::Types::GlobalSearch
