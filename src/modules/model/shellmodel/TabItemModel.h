#pragma once
// The state of one item of the shell's menu: whether its page is in front, and whether something of
// its area is going on (playing, recording, downloading). Setters raise on every set.

#include "model/Record.h"

namespace Wavoret::Shared::Model::SplitViewShellModel {

class TabItemModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(TabItemModel, Wavoret::Model::Record, "Wavoret.Shared.Model.SplitViewShellModel",
        notifying(bool, IsItemActive, false),
        notifying(bool, IsItemHasActivity, false))
};

} // namespace Wavoret::Shared::Model::SplitViewShellModel
