#pragma once
// What a launch from a tile carried: its arguments and the tile's identifier.

#include "model/Record.h"

namespace Wavoret::Types::LivingItems {

class LaunchParameters : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(LaunchParameters, Wavoret::Model::Record, "Wavoret.Types.LivingItems",
        member(QString, Arguments, {}),
        member(QString, TileId, {}))
};

} // namespace Wavoret::Types::LivingItems
