#pragma once
// The sizes a tile grid binds to: the grid's greatest width and one tile's greatest width and height.
// The size module keeps one for the service's lists and one for local lists up to date.

#include "model/Record.h"

namespace Wavoret::Shared::Model {

class GridViewSizesModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(GridViewSizesModel, Wavoret::Model::Record, "Wavoret.Shared.Model",
        notifying(double, GridViewMaxWidth, 0),
        notifying(double, GridViewItemMaxWidth, 0),
        notifying(double, GridViewItemMaxHeight, 0))
};

} // namespace Wavoret::Shared::Model
