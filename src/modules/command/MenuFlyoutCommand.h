#pragma once
// The one command behind every entry of the items' context menus: the entry's parameter names the
// action and carries the item, and the command turns it into a call of the playback, recording,
// download, navigation, favourites or tiles parts. An action the item's kind does not serve, or one
// whose part is missing, does nothing.
//
// Used on the user interface thread.

#include "MenuCommandParameter.h"

#include "download/IEpisodeDownloader.h"
#include "modules/command/ICommand.h"

#include <QCoro/QCoroTask>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
}
namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Request {
class RequestControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Navigation {
class NavigationControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Playback {
class PlaybackControllerModule;
}
namespace Wavoret::Shared::ViewModel::Modules::Recorder {
class RecorderControllerModule;
}

namespace Wavoret::Shared::Command {

class MenuFlyoutCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using SessionControllerModule = ViewModel::Modules::Session::SessionControllerModule;
    using RequestControllerModule = ViewModel::Modules::Request::RequestControllerModule;
    using NavigationControllerModule = ViewModel::Modules::Navigation::NavigationControllerModule;
    using PlaybackControllerModule = ViewModel::Modules::Playback::PlaybackControllerModule;
    using RecorderControllerModule = ViewModel::Modules::Recorder::RecorderControllerModule;
    using EpisodeDownloader = Download::IEpisodeDownloader;
    // Shows a folder in the desktop's file browser.
    using FolderLauncher = std::function<void(const QUrl &folder)>;

    // None is owned; any may be null. The navigation module's view models are read at each action,
    // so an action reaches those of the latest activation.
    MenuFlyoutCommand(SessionControllerModule *sessionController, RequestControllerModule *requestController,
                      NavigationControllerModule *navigationController, PlaybackControllerModule *playbackController,
                      RecorderControllerModule *recorderController, EpisodeDownloader *downloaderController,
                      ViewModel::FrameNavigatorViewModel *frameNavigator, QObject *parent = nullptr);

    // By default the desktop's own file browser.
    void SetFolderLauncher(FolderLauncher value) { folderLauncher = std::move(value); }

    // Always true.
    bool CanExecute(const QVariant &parameter) const override;
    // Starts the action and returns; a parameter that holds no MenuCommandParameter does nothing.
    void Execute(const QVariant &parameter) override;
    // The action, for callers that wait for it.
    QCoro::Task<> ExecuteAsync(MenuCommandParameter parameter);

private:
    SessionControllerModule *sessionController;
    RequestControllerModule *requestController;
    PlaybackControllerModule *playbackController;
    RecorderControllerModule *recorderController;
    NavigationControllerModule *navigationController;
    EpisodeDownloader *downloaderController;
    ViewModel::FrameNavigatorViewModel *frameNavigator;
    FolderLauncher folderLauncher;
};

} // namespace Wavoret::Shared::Command
