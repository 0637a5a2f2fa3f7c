/*
 * Toggles the recording of a station entry: the status on the entry's stream picks stop or start,
 * and the recorder taken from the controller module carries it out.
 */
#include "RecordingRadioItemCommand.h"

#include "modules/command/CommandParameter.h"
#include "modules/command/RadioItemStation.h"
#include "modules/recorder/RecorderControllerModule.h"

namespace Wavoret::Shared::Command::Recording {

RecordingRadioItemCommand::RecordingRadioItemCommand(
    ViewModel::Modules::Recorder::RecorderControllerModule *recorderController, QObject *parent)
    : ICommand(parent), recorderController(recorderController)
{
}

bool RecordingRadioItemCommand::CanExecute(const QVariant &) const
{
    return recorderController != nullptr;
}

void RecordingRadioItemCommand::Execute(const QVariant &parameter)
{
    const auto item = RecordParameter<Types::Radio::BroadcastRadioListItem>(parameter);
    if (!CanExecute(parameter) || !item || !item->stream())
        return;
    // Fetched at each run, and tested apart from the module, which may be set while this is null.
    auto *recorder = recorderController->RadioRecorder();
    if (!recorder)
        return;
    // A stream without a status counts as not recording, so the run starts a recording.
    const auto status = item->stream()->Status();
    // nobody awaits it: the lists show the outcome
    if (status && status->IsRecordingInProgress())
        recorder->StopRecordRadio(RadioItemStation(*item));
    else
        recorder->StartRecordRadio(RadioItemStation(*item));
}

} // namespace Wavoret::Shared::Command::Recording
