#pragma once
// The user interface's door to recording a station: start and stop, each waiting its turn behind
// every other record and stop of the process.

#include "RecorderComponent.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Recorder {

class RadioRecorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using Station = RecorderComponent::Station;

    explicit RadioRecorder(std::shared_ptr<RecorderComponent> recorderComponent)
        : recorderComponent(std::move(recorderComponent))
    {
    }

    ~RadioRecorder() override = default;

    // Virtual for the tests' fakes.
    virtual QCoro::Task<> StartRecordRadio(Station singleStationView);
    virtual QCoro::Task<> StopRecordRadio(Station singleStationView);

private:
    // Shared with the requests under way, which may outlive a new activation.
    std::shared_ptr<RecorderComponent> recorderComponent;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Recorder
