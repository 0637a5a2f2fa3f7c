#pragma once
// One song the service announced for a stream: where it begins, and where it ends once its track
// end has come.

#include "CutPosition.h"

#include <QString>

namespace Wavoret::Common::ShoutCast {

struct CutObject {
    bool IsCompleted = false;
    QString StreamUID;
    QString SongID;
    QString Tagstring;
    CutPosition BeginPosition;
    CutPosition EndPosition;
};

} // namespace Wavoret::Common::ShoutCast
