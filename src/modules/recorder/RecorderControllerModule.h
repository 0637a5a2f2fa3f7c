#pragma once
// The recording module of the root view model: each activation makes a new recorder component
// over the controller registry, and a new radio recorder over it for the pages. The views give the way the user is asked about stored files.

#include "IStoredFilesDecision.h"
#include "RadioRecorder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

class RecorderControllerModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::ViewModel::Modules::Recorder::RadioRecorder *RadioRecorder READ RadioRecorder NOTIFY
                   RadioRecorderChanged)

public:
    // Makes the radio recorder of an activation over its recorder component (tests' fakes).
    using RadioRecorderFactory =
        std::function<std::unique_ptr<Recorder::RadioRecorder>(std::shared_ptr<RecorderComponent>)>;

    // The reports go out through the registry, with its session and request modules.
    void ActivateModule(Controller::ControllersOperationModule &controllersController);

    // Taken by the next activation.
    void SetStoredFilesDecision(std::shared_ptr<IStoredFilesDecision> value) { decision = std::move(value); }
    // Taken by the next activation; none makes a RadioRecorder.
    void SetRadioRecorderFactory(RadioRecorderFactory value) { createRadioRecorder = std::move(value); }

    // Null before the first activation.
    Recorder::RadioRecorder *RadioRecorder() const { return radioRecorder.get(); }

Q_SIGNALS:
    void RadioRecorderChanged();

private:
    std::shared_ptr<IStoredFilesDecision> decision;
    RadioRecorderFactory createRadioRecorder;
    std::shared_ptr<RecorderComponent> recorderComponent;
    std::unique_ptr<Recorder::RadioRecorder> radioRecorder;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
