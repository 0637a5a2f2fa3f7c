#pragma once
// Starts recording a station's list entry that has a stream, or stops the recording under way.

#include "modules/command/ICommand.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Recorder {
class RecorderControllerModule;
}

namespace Wavoret::Shared::Command::Recording {

class RecordingRadioItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // Not owned; may be null.
    explicit RecordingRadioItemCommand(ViewModel::Modules::Recorder::RecorderControllerModule *recorderController,
                                       QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    ViewModel::Modules::Recorder::RecorderControllerModule *recorderController;
};

} // namespace Wavoret::Shared::Command::Recording
