#pragma once
// The state of one collapsible block of the recording tab: open or closed (the view sets it) and how
// many entries its list holds (its viewer sets it after each refresh). Setters raise on every set.

#include "model/Record.h"

namespace Wavoret::Shared::Model::RecordingTabModel {

class BlockParametersModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BlockParametersModel, Wavoret::Model::Record, "Wavoret.Shared.Model.RecordingTabModel",
        notifying(bool, IsBlockExpanded, true),
        notifying(int, ItemsInBlock, 0))
};

} // namespace Wavoret::Shared::Model::RecordingTabModel
