#pragma once
// Base of the commands that play or stop a list item through the playback module: each says which
// items it takes; the module decides from what plays whether the item starts or stops.

#include "modules/command/ICommand.h"

#include "model/base/BroadcastBaseItem.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Playback {
class IPlaybackControl;
}

namespace Wavoret::Shared::Command::Playback {

class PlayPauseItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;

    // Not owned; may be null.
    explicit PlayPauseItemCommand(ViewModel::Modules::Playback::IPlaybackControl *playbackController,
                                  QObject *parent = nullptr);

    // True when the playback module is set.
    bool CanExecute(const QVariant &parameter) const override;
    // Starts the play/pause and returns; a parameter the command does not take does nothing.
    void Execute(const QVariant &parameter) final;

protected:
    // The item of the parameter that this command plays; null for anything else.
    virtual Item PlayableItem(const QVariant &parameter) const = 0;

private:
    ViewModel::Modules::Playback::IPlaybackControl *playbackController;
};

} // namespace Wavoret::Shared::Command::Playback
