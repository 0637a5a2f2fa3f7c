#pragma once
// The state of the ongoing block of the recording tab.

#include "PathPageStateRows.h"

namespace Wavoret::Shared::Model::PageStateModel {

class RecordingOngoingPageStateModel : public Wavoret::Shared::Model::PageStateModel::BasePageStateModel {
    Q_OBJECT
    WAVORET_PATH_PAGE_STATE(RecordingOngoingPageStateModel, RecordingOngoingPagePropertyChanged)
};

} // namespace Wavoret::Shared::Model::PageStateModel
