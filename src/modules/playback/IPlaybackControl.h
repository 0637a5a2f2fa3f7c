#pragma once
// What the item and media commands ask of the playback module: play or stop a list item, the
// footer's play/pause and previous/next, mute, and the player for its repeat option. Tests give a
// fake.

#include "IPlayerComponent.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/DirectoryEnums.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Playback {

class IPlaybackControl {
public:
    virtual ~IPlaybackControl() = default;

    virtual QCoro::Task<> FooterPlayPauseStopButtonClick() = 0;
    virtual QCoro::Task<> ContextPlayPauseButtonClick(std::shared_ptr<Types::Base::BroadcastBaseItem> broadcastItem) = 0;
    virtual QCoro::Task<> NavigateNextPreviouse(Common::RequestType navigationDirection, QString resource,
                                                bool callFromFooter, bool currentPageIsPlayPage,
                                                bool immediatelyStartToPlay) = 0;
    virtual void MuteUnmutePlayback() = 0;
    // Null before the module's first activation.
    virtual IPlayerComponent *Player() const = 0;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
