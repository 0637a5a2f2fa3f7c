#pragma once
// One item controller's state as the user interface sees it: the controller, player, recorder and
// downloader states of its status record with their texts, and the sending of changes through
// ControllerStatusUpdater.
//
// Every setter is atomic, its optional send included: subscribers are told while the module's lock
// is held, on the caller's thread. The lock is re-entrant, so a subscriber may change the state of
// the module that is telling it.

#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"
#include "model/living/ControllerStatus.h"

#include <memory>
#include <mutex>

namespace Wavoret::Controller {

class StateModule {
public:
    // Starts stopped and inactive: controller 101, player 200, recorder 300, downloader 400.
    StateModule();

    // The same record for the module's whole life.
    const std::shared_ptr<Types::LivingItems::ControllerStatus> &Status() const { return controllerStatus; }

    // States that have no text of their own (NONE, TERMINATED, TAGGING of the downloader, numbers
    // that name no state) set the index and keep the text.
    void SetControllerStatus(Common::ControllerState status, bool send);
    void SetPlayerStatus(Common::ShadowPlayerState status, bool send);
    void SetRecorderStatus(Common::ShadowRecorderState status, bool send);
    // With a text of its own in place of the state's, to say why the recorder is in that state.
    void SetRecorderStatus(Common::ShadowRecorderState status, const QString &text, bool send);
    void SetDownloaderStatus(Common::ShadowDownloaderState status, int progress, bool send);

    // Counts the revision up by one and publishes the record, also when nothing changed.
    void SendStatus(Common::UpdateType updateType);

private:
    std::recursive_mutex lockObject;
    std::shared_ptr<Types::LivingItems::ControllerStatus> controllerStatus;
};

} // namespace Wavoret::Controller
