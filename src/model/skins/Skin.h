#pragma once
// One entry of the package's skins list. The skins themselves are the common services' business;
// the record lives here because the codec reads it.

#include "model/Record.h"

namespace Wavoret::Common::Skins {

class Skin : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(Skin, Wavoret::Model::Record, "Wavoret.Common.Skins",
        member(bool, isDefault, false),
        member(QString, key, {}),
        member(QString, name, {}),
        member(QString, requestedTheme, {}))
};

} // namespace Wavoret::Common::Skins
