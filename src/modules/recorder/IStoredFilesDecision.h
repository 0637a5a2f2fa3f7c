#pragma once
// Asks the user what becomes of a stopping recording's files: keep the continuous recording
// (SAVE_CONTINUE), drop it (DO_NOT_SAVE_CONTINUE), or do not stop at all (UNSET). The views answer
// with their dialog; tests give a fake. Asked on the user interface thread, which it never blocks.

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>

namespace Wavoret::Controller::Stream::Streaming {
class StreamFilesHolder;
}

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

class IStoredFilesDecision {
public:
    virtual ~IStoredFilesDecision() = default;

    // filesHolder outlives the question.
    virtual QCoro::Task<Common::FinishRecordType> AskAboutStoredFiles(
        Wavoret::Controller::Stream::Streaming::StreamFilesHolder *filesHolder) = 0;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
