#pragma once
// The controller of one local file (a recording or a downloaded episode): identity and state only.

#include "ItemController.h"

#include "model/local/BroadcastLocalSingleFileEntity.h"

namespace Wavoret::Controller::Local {

class LocalController : public ItemController {
    Q_OBJECT

public:
    using LocalFile = Types::Local::BroadcastLocalSingleFileEntity;

    void StartController(std::shared_ptr<LocalFile> localFileData);
    void StopController() override { DestroyController(); }
    void DestroyController();

    std::shared_ptr<LocalFile> LocalFileData() const { return localFileData; }
    Common::ControllerState Status() const { return status; }

private:
    std::shared_ptr<LocalFile> localFileData;
    Common::ControllerState status = Common::ControllerState::NONE;
};

} // namespace Wavoret::Controller::Local
