#pragma once
// Base of the single-item answers (one station, podcast, episode or local file); each derived answer
// adds the member that holds its data record.

#include "model/Record.h"

namespace Wavoret::Types::Base {

class BroadcastSingleView : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastSingleView, Wavoret::Model::Record, "Wavoret.Types.Base",
        member(QString, TYPE, {}),
        member(QString, basePath, {}),
        member(bool, isBackEnabled, false),
        member(bool, isNextEnabled, false),
        member(bool, isPreviousEnabled, false),
        member(QString, resource, {}),
        member(int, revision, 0))
};

} // namespace Wavoret::Types::Base
