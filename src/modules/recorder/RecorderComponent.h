#pragma once
// Switches the recording of stations on and off, one request at a time in the whole process: a
// record takes the station's controller from the registry (the playing one when it plays) and moves
// its recorder out of the idling ring; a stop asks the user what to keep, and then either returns
// the recorder to the idling ring (the station plays on) or stops the controller, finishes the
// stored files as chosen and clears them. After each the service hears which stations record.
//
// The lock stays held while the user is asked, so a second request waits for the answer; nothing
// blocks the user interface thread meanwhile. Failures end a request quietly, in the log.

#include "IStoredFilesDecision.h"

#include "model/enums/ApplicationEnums.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Controller {
class ControllersOperationModule;
}

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

class RecorderComponent {
public:
    using Station = std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity>;

    // decision may be null: every stop is then answered UNSET.
    RecorderComponent(Controller::ControllersOperationModule &controllersModule,
                      std::shared_ptr<IStoredFilesDecision> decision);

    QCoro::Task<> SwitchTheRecording(Common::RecordingCommand recordingCommand, Station singleStationView);
    QCoro::Task<> Record(Station singleStationView);
    QCoro::Task<> Stop(Station singleStationView);
    QCoro::Task<Common::FinishRecordType> GetUsersDecisionForStoredFiles(
        Wavoret::Controller::Stream::Streaming::StreamFilesHolder *filesHolder);
    // Sends from the pool and returns at once; with notifyAboutNewFileCreated the recordings tab is
    // told to refresh after the two reports.
    void UpdateRecordingStateInDifferentThread(bool notifyAboutNewFileCreated);

private:
    Controller::ControllersOperationModule &controllersModule;
    std::shared_ptr<IStoredFilesDecision> decision;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
