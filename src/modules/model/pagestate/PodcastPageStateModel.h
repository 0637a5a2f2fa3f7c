#pragma once
// The state of the podcast page.

#include "PathPageStateRows.h"

namespace Wavoret::Shared::Model::PageStateModel {

class PodcastPageStateModel : public Wavoret::Shared::Model::PageStateModel::BasePageStateModel {
    Q_OBJECT
    WAVORET_PATH_PAGE_STATE(PodcastPageStateModel, PodcastPagePropertyChanged)
};

} // namespace Wavoret::Shared::Model::PageStateModel
