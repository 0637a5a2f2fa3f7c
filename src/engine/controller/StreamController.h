#pragma once
// The controller of one station stream, shared by playing and recording: connects through its
// reader and, once connected, records into the idling ring through its recorder module. Start,
// destroy and zero state run one at a time under the start lock.

#include "ItemController.h"

#include "engine/box/StreamInfoBox.h"
#include "engine/connection/IStreamReports.h"
#include "engine/reader/ReaderModule.h"
#include "engine/recorder/RecorderModule.h"
#include "model/living/ControllerStatus.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <atomic>
#include <memory>

namespace Wavoret::Controller::Stream {

class StreamController : public ItemController {
    Q_OBJECT

public:
    using Station = Types::Radio::BroadcastRadioSingleStationEntity;
    static constexpr std::int32_t RING_LENGTH_IN_MINUTES = 30;

    // streamRequests: the service's stream reports; the service client's when null.
    explicit StreamController(std::shared_ptr<IStreamReports> streamRequests = nullptr);
    ~StreamController() override;

    // True once STARTED. controllerStatus, when given, is the item's record whose identity and
    // state indices the controller takes over; controllerForPlaying is the registry's business.
    QCoro::Task<bool> StartController(QString sessionId, QString wavoretServer, std::shared_ptr<Station> station,
                                      bool controllerForPlaying,
                                      std::shared_ptr<Types::LivingItems::ControllerStatus> controllerStatus);
    // A stop during a start ends the start at once (TERMINATED), then the controller stops.
    QCoro::Task<> StopControllerAsync() override;
    QCoro::Task<> DestroyController();
    // Adopts a renewed session without reconnecting.
    QCoro::Task<> SetControllerToZeroState(QString sessionId, QString wavoretServer) override;

    ReaderModule *Reader() const { return readerModule.get(); }
    RecorderModule *Recorder() const { return recorderModule.get(); }
    std::shared_ptr<Station> StationData() const { return stationData; }
    Common::ControllerState Status() const { return status; }

private:
    QCoro::Task<bool> Start(std::shared_ptr<Station> station,
                            std::shared_ptr<Types::LivingItems::ControllerStatus> controllerStatus);
    QCoro::Task<> Destroy();
    void PublishStopped();
    // The station went away while started: the controller ends in ERROR, keeping what was recorded
    // for the user's decision, and stays until it is stopped.
    void Reader_OnStreamReadingFailed();
    QCoro::Task<> LoseStream();

    Common::AsyncLock connectionSemaphoreSlimObject;
    std::shared_ptr<Common::AsyncLock> semaphoreSlimObject;
    std::shared_ptr<IStreamReports> streamRequests;
    // The recorder module goes first: it uses the box, the reader's channel and the state module.
    std::unique_ptr<ReaderModule> readerModule;
    std::unique_ptr<Streaming::StreamInfoBox> streamInfoBox;
    std::unique_ptr<RecorderModule> recorderModule;
    std::shared_ptr<Station> stationData;
    std::atomic<Common::ControllerState> status = Common::ControllerState::NONE;
    // Set as soon as a destroy is asked for, before it waits for the start lock.
    std::atomic<bool> stopRequested = false;
};

} // namespace Wavoret::Controller::Stream
