#pragma once
// What one directory request gives: the answer's type tag and at most one of an entry, a list
// answer, a single-item answer or a bare text.

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastListView.h"
#include "model/base/BroadcastSingleView.h"

namespace Wavoret::Types::Base {

class BroadcastAnswer : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastAnswer, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(QString, TYPE, {}),
        member(record(Wavoret::Types::Base::BroadcastBaseItem), BroadcastItem, {}),
        member(record(Wavoret::Types::Base::BroadcastListView), BroadcastListViewAnswer, {}),
        member(record(Wavoret::Types::Base::BroadcastSingleView), BroadcastSingleViewAnswer, {}),
        member(QString, BroadcastStringAnswer, {}))

    // True when the part is set and of exactly this class; a derived class does not count.
    bool IsBaseItemPresent(const QMetaObject &typeForCheck) const;
    bool IsListViewPresent(const QMetaObject &typeForCheck) const;
    bool IsSingleViewPresent(const QMetaObject &typeForCheck) const;
    bool IsStringAnswerPresent() const;
};

} // namespace Wavoret::Types::Base
