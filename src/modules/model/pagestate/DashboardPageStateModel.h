#pragma once
// The state of the dashboard.

#include "PathPageStateRows.h"

namespace Wavoret::Shared::Model::PageStateModel {

class DashboardPageStateModel : public Wavoret::Shared::Model::PageStateModel::BasePageStateModel {
    Q_OBJECT
    WAVORET_PATH_PAGE_STATE(DashboardPageStateModel, DashboardPagePropertyChanged)
};

} // namespace Wavoret::Shared::Model::PageStateModel
