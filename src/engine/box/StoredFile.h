#pragma once
// One file that a recording produced (a continuous file or a cut song): its temporary and result
// names, tag texts, length and whether it is finished (has its result name) and is to be kept.

#include "model/Record.h"

namespace Wavoret::Controller::Stream::Streaming {

class StoredFile : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(StoredFile, Wavoret::Model::Record, "Wavoret.Controller.Stream.Streaming",
        member(bool, IsFinished, false),
        member(bool, ShouldBeSaved, true),
        member(QString, TempFileName, QStringLiteral("")),
        member(QString, ResultFileName, QStringLiteral("")),
        member(QString, Title, {}),
        member(QString, Artist, {}),
        member(QString, Album, {}),
        member(QString, FileTakenFromResource, {}),
        member(QString, CoverURL, {}),
        member(qint64, FileLengthInSeconds, 0))
};

} // namespace Wavoret::Controller::Stream::Streaming
