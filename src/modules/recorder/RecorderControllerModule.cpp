/*
 * Builds the recording objects anew on each activation and signals the views to read the new radio
 * recorder.
 */
#include "RecorderControllerModule.h"

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

void RecorderControllerModule::ActivateModule(Controller::ControllersOperationModule &controllersController)
{
    recorderComponent = std::make_shared<RecorderComponent>(controllersController, decision);
    // Deletes the previous radio recorder; its running requests hold their own component.
    radioRecorder = createRadioRecorder ? createRadioRecorder(recorderComponent)
                                        : std::make_unique<Recorder::RadioRecorder>(recorderComponent);
    Q_EMIT RadioRecorderChanged();
}

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
