/*
 * Maps a footer button's parameter to a call on the playback control. The parameter's type picks
 * the path: a QObject opens its own menu and does not reach playback, a string is matched against
 * the known names, and other types are ignored.
 */
#include "MediaElementCommand.h"

#include "modules/playback/IPlaybackControl.h"

#include <QMetaObject>

namespace Wavoret::Shared::Command::Media {

using Common::RequestType;

MediaElementCommand::MediaElementCommand(ViewModel::Modules::Playback::IPlaybackControl *playbackController,
                                         QObject *parent)
    : ICommand(parent), playbackController(playbackController)
{
}

bool MediaElementCommand::CanExecute(const QVariant &) const
{
    return playbackController != nullptr;
}

void MediaElementCommand::Execute(const QVariant &parameter)
{
    if (!CanExecute(parameter))
        return;
    // A button opens its menu through the function the markup's buttons with a menu carry.
    if (parameter.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        // indexOfMethod needs the full signature with its parentheses, while invokeMethod takes
        // the bare name. Looking the function up first means a button without it is passed over
        // quietly, where invokeMethod would fail with a warning.
        if (QObject *button = parameter.value<QObject *>();
            button && button->metaObject()->indexOfMethod("showAttachedFlyout()") >= 0)
            QMetaObject::invokeMethod(button, "showAttachedFlyout");
        return;
    }
    if (parameter.typeId() != QMetaType::QString)
        return;
    // The names are compared exactly, case included: "Next" navigates, "next" does nothing.
    const QString button = parameter.toString();
    // nobody awaits them: the footer shows the outcome
    if (button == QLatin1String("PlayPause")) {
        playbackController->FooterPlayPauseStopButtonClick();
    } else if (button == QLatin1String("Previous") || button == QLatin1String("Next")) {
        // The branch lets in just the two names, so whatever is not "Next" here is "Previous".
        const RequestType direction =
            button == QLatin1String("Next") ? RequestType::NAVIGATE_NEXT : RequestType::NAVIGATE_PREVIOUS;
        playbackController->NavigateNextPreviouse(direction, QStringLiteral("footer"), true, false, true);
    } else if (button == QLatin1String("Mute")) {
        playbackController->MuteUnmutePlayback();
    } else if (button == QLatin1String("Repeat")) {
        // The control may have no player, and then there is no repeat option to switch.
        if (auto *player = playbackController->Player())
            player->SwitchRepeatOption();
    }
    // "Pause", "Stop" and any other name: nothing
}

} // namespace Wavoret::Shared::Command::Media
