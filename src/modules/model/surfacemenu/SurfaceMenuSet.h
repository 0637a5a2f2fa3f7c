#pragma once
// One strip of surface menu buttons for a kind of item, in the order they are shown. Nothing is told
// of changes. Used on the user interface thread.

#include "SurfaceMenuButton.h"

#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::Model::SurfaceMenu {

class SurfaceMenuSet : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(SurfaceMenuSet, Wavoret::Model::Record, "Wavoret.Shared.Model.SurfaceMenu",
        member(Common::SurfaceMenuSetType, SetType, Common::SurfaceMenuSetType::UNKNOWN),
        member(records(SurfaceMenuButton), ButtonsInSet,
               Wavoret::Model::NewRecordList<SurfaceMenuButton>()))
};

} // namespace Wavoret::Shared::Model::SurfaceMenu
