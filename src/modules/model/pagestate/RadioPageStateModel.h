#pragma once
// The state of the radio page.

#include "PathPageStateRows.h"

namespace Wavoret::Shared::Model::PageStateModel {

class RadioPageStateModel : public Wavoret::Shared::Model::PageStateModel::BasePageStateModel {
    Q_OBJECT
    WAVORET_PATH_PAGE_STATE(RadioPageStateModel, RadioPageStatePropertyChanged)
};

} // namespace Wavoret::Shared::Model::PageStateModel
