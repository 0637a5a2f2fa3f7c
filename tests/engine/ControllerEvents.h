/*
 * Builds a station record and counts a controller's events. MakeStation fills the stream entry of
 * a record; ControllerEvents connects in its constructor, counts from then on and looks at the
 * controller's roles at the moment it is ready to be removed. Construct it before the controller
 * is started and keep it in place as long as the controller can emit, since the connections hold a
 * plain pointer to it.
 */
#pragma once
// What the station controller tests need around a controller: a directory record of a station, and
// how often each of the controller's four events came.

#include "engine/controller/StreamController.h"

#include <array>

namespace Wavoret::Testing {

inline std::shared_ptr<Controller::Stream::StreamController::Station> MakeStation(const QString &uid,
                                                                                  const QString &displayType)
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    stream->set_streamDisplayType(displayType);
    stream->set_name(QStringLiteral("Test FM"));
    auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
    data->set_stream(stream);
    auto station = std::make_shared<Controller::Stream::StreamController::Station>();
    station->set_data(data);
    return station;
}

struct ControllerEvents {
    explicit ControllerEvents(Controller::ItemController &controller)
    {
        using Controller::ItemController;
        QObject::connect(&controller, &ItemController::OnControllerStarted, [this] { ++started; });
        QObject::connect(&controller, &ItemController::OnControllerErrorStarting, [this] { ++errorStarting; });
        QObject::connect(&controller, &ItemController::OnControllerStopped, [this] { ++stopped; });
        QObject::connect(&controller, &ItemController::OnControllerReadyToRemove, [this, &controller] {
            ++readyToRemove;
            // readyToRemove is already raised here, so equal counts mean that this round's stop
            // came first; 0 stops against 1 gives false. A later round overwrites the result.
            stoppedBeforeReady = stopped == readyToRemove;
            rolesClearedWhenReady = !controller.IsPlayingController() && !controller.IsRecordingController()
                                    && !controller.IsDownloadingController();
        });
    }
    // In the order started, error, stopped, ready: one plain start and stop gives {1, 0, 1, 1}.
    std::array<int, 4> Counts() const { return {started, errorStarting, stopped, readyToRemove}; }

    int started = 0;
    int errorStarting = 0;
    int stopped = 0;
    int readyToRemove = 0;
    bool stoppedBeforeReady = false;
    bool rolesClearedWhenReady = false;
};

} // namespace Wavoret::Testing
