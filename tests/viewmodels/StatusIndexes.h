/*
 * Lets a test compare or print all four states of a controller status in one expectation. Of
 * copies them out of a record, MakeStatus writes them into a new one, and operator<< gives
 * GoogleTest the text for a failed comparison. A value taken by Of is a snapshot: later changes of
 * the record do not show in it.
 */
#pragma once
// The four state indexes of a controller status as one comparable value, and a status made from them.

#include "model/living/ControllerStatus.h"

#include <QString>

#include <memory>
#include <ostream>

namespace Wavoret::Testing {

struct StatusIndexes {
    Common::ControllerState controller = Common::ControllerState{};
    Common::ShadowPlayerState player = Common::ShadowPlayerState::STOPPED;
    Common::ShadowRecorderState recorder = Common::ShadowRecorderState::STOPPED;
    Common::ShadowDownloaderState downloader = Common::ShadowDownloaderState::INACTIVE;
    bool operator==(const StatusIndexes &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const StatusIndexes &i)
{
    // Printed as numbers in field order: controller, player, recorder, downloader.
    return out << static_cast<int>(i.controller) << "/" << static_cast<int>(i.player) << "/"
               << static_cast<int>(i.recorder) << "/" << static_cast<int>(i.downloader);
}

inline StatusIndexes Of(const Types::LivingItems::ControllerStatus &status)
{
    // Filled by position, so this order must follow the declaration order of the fields.
    return {status.ControllerStateIndex(), status.PlayerStateIndex(), status.RecorderStateIndex(),
            status.DownloaderStateIndex()};
}

inline std::shared_ptr<Types::LivingItems::ControllerStatus> MakeStatus(Common::ControllerType type, const QString &id,
                                                                        const QString &additionalId,
                                                                        const StatusIndexes &indexes)
{
    auto status = std::make_shared<Types::LivingItems::ControllerStatus>();
    status->set_ControllerType(type);
    status->set_ControllerId(id);
    status->set_AdditionalId(additionalId);
    status->set_ControllerStateIndex(indexes.controller);
    status->set_PlayerStateIndex(indexes.player);
    status->set_RecorderStateIndex(indexes.recorder);
    status->set_DownloaderStateIndex(indexes.downloader);
    return status;
}

} // namespace Wavoret::Testing
