/*
 * Turns the interface's start and stop into RECORD and STOP requests on the shared recorder
 * component.
 */
#include "RadioRecorder.h"

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

using Common::RecordingCommand;

QCoro::Task<> RadioRecorder::StartRecordRadio(Station singleStationView)
{
    // The local copy keeps the component alive until the request ends, even if this object is
    // deleted meanwhile.
    const auto component = recorderComponent;
    co_await component->SwitchTheRecording(RecordingCommand::RECORD, std::move(singleStationView));
}

QCoro::Task<> RadioRecorder::StopRecordRadio(Station singleStationView)
{
    const auto component = recorderComponent;
    co_await component->SwitchTheRecording(RecordingCommand::STOP, std::move(singleStationView));
}

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
