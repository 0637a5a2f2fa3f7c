#pragma once
// The files one recording of a station produced: its cut songs and its continuous files. The data
// context of the stored-files dialog; cleared when the recording ends.

#include "FilesHolder.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace Wavoret::Controller::Stream::Streaming {

class StreamFilesHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Controller::Stream::Streaming::FilesHolder *StreamCutFiles READ qml_StreamCutFiles CONSTANT)
    Q_PROPERTY(Wavoret::Controller::Stream::Streaming::FilesHolder *StreamContinueFiles READ qml_StreamContinueFiles
                   CONSTANT)

public:
    FilesHolder &StreamCutFiles() { return streamCutFiles; }
    FilesHolder &StreamContinueFiles() { return streamContinueFiles; }

    // Deletes the unfinished cut songs, then the unfinished continuous files, and empties both lists.
    QCoro::Task<> ClearAll();

private:
    FilesHolder *qml_StreamCutFiles() { return &streamCutFiles; }
    FilesHolder *qml_StreamContinueFiles() { return &streamContinueFiles; }

    FilesHolder streamCutFiles;
    FilesHolder streamContinueFiles;
};

} // namespace Wavoret::Controller::Stream::Streaming
