#pragma once
// One entry of the package's podcast-language list.

#include "model/Record.h"

namespace Wavoret::Shared::Strings {

class LanguageModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(LanguageModel, Wavoret::Model::Record, "Wavoret.Shared.Strings",
        member(QString, iso6391, {}),
        member(QString, name, {}))
};

} // namespace Wavoret::Shared::Strings
