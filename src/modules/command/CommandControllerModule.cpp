/*
 * Builds the whole set of commands from the modules of the root view model and swaps them in one
 * at a time. ActivateModule gathers the modules, constructs each command with the ones it needs,
 * and passes it to Replace, which stores it and raises the signals. The surface menus receive this
 * module last, once every command is in place. Activating again repeats all of it, so pointers
 * taken from the getters earlier become invalid.
 */
#include "CommandControllerModule.h"

#include "modules/navigation/NavigationControllerModule.h"
#include "modules/surfacemenu/SurfaceMenuHelper.h"

#include "viewmodels/WavoretViewModel.h"

namespace Wavoret::Shared::ViewModel::Modules::Command {

CommandControllerModule::CommandControllerModule() = default;

CommandControllerModule::~CommandControllerModule() = default;

// The new command is already built when this runs, so the old one lives until the assignment
// destroys it. The signals come after the assignment because listeners call the getter at once and
// must find the new command. The name is plain text that nothing checks against the property, so a
// renamed property needs its text changed by hand.
template<class T>
void CommandControllerModule::Replace(std::unique_ptr<T> &field, std::unique_ptr<T> value, const char *name,
                                      void (CommandControllerModule::*changed)())
{
    field = std::move(value);
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
    // Calls the signal through the member pointer, which lets one template serve every command.
    Q_EMIT(this->*changed)();
}

// The modules are read once at the top, so all commands of one activation share the same ones.
void CommandControllerModule::ActivateModule(WavoretViewModel &wavoretViewModel)
{
    auto *playback = wavoretViewModel.PlaybackController();
    auto *recorder = wavoretViewModel.RecorderController();
    auto *frameNavigator = wavoretViewModel.FrameNavigator();
    // Dereferenced without a test, so the navigation module must exist before the first
    // activation.
    const auto &navigation = *wavoretViewModel.NavigationController();

    // Directly connected listeners run inside each Replace, while the later commands are still the
    // previous ones, or null on the first activation. A handler for this signal must not count on
    // the commands below. The radio view model handed over is the one navigation holds now; a
    // later one reaches this command only through another activation.
    Replace(playbackRadioItemCommand, std::make_unique<PlaybackRadioItem>(playback, navigation.RadioNavigation()),
            "PlaybackRadioItemCommand", &CommandControllerModule::PlaybackRadioItemCommandChanged);
    Replace(recordingRadioItemCommand, std::make_unique<RecordingRadioItem>(recorder), "RecordingRadioItemCommand",
            &CommandControllerModule::RecordingRadioItemCommandChanged);
    Replace(navigationRadioListCommand,
            std::make_unique<NavigationRadioListItem>(frameNavigator, navigation.RadioNavigation()),
            "NavigationRadioListCommand", &CommandControllerModule::NavigationRadioListCommandChanged);
    Replace(playbackPodcastItemCommand, std::make_unique<PlaybackPodcastItem>(playback, navigation.PodcastNavigation()),
            "PlaybackPodcastItemCommand", &CommandControllerModule::PlaybackPodcastItemCommandChanged);
    Replace(navigationPodcastListCommand,
            std::make_unique<NavigationPodcastListItem>(frameNavigator, navigation.PodcastNavigation()),
            "NavigationPodcastListCommand", &CommandControllerModule::NavigationPodcastListCommandChanged);
    Replace(playbackEpisodeItemCommand, std::make_unique<PlaybackEpisodeItem>(playback), "PlaybackEpisodeItemCommand",
            &CommandControllerModule::PlaybackEpisodeItemCommandChanged);
    // Takes the downloader set before this activation, null included; setting another afterwards
    // leaves this command with the old one.
    Replace(downloadingEpisodeItemCommand,
            std::make_unique<DownloadingEpisodeItem>(episodeDownloader, navigation.StatusUpdater()),
            "DownloadingEpisodeItemCommand", &CommandControllerModule::DownloadingEpisodeItemCommandChanged);
    Replace(playbackLocalItemCommand, std::make_unique<PlaybackLocalItem>(playback), "PlaybackLocalItemCommand",
            &CommandControllerModule::PlaybackLocalItemCommandChanged);
    Replace(navigationLocalListCommand,
            std::make_unique<NavigationLocalListItem>(frameNavigator, navigation.RecordNavigation()),
            "NavigationLocalListCommand", &CommandControllerModule::NavigationLocalListCommandChanged);
    Replace(deleteSavedItemCommand, std::make_unique<DeleteSavedItem>(navigation.RecordNavigation()),
            "DeleteSavedItemCommand", &CommandControllerModule::DeleteSavedItemCommandChanged);
    // The general list gets the dashboard, radio, podcast and record view models together, where
    // the specific list commands above get just one.
    Replace(navigationGeneralListCommand,
            std::make_unique<NavigationGeneralListItem>(frameNavigator, navigation.DashboardNavigation(),
                                                        navigation.RadioNavigation(), navigation.PodcastNavigation(),
                                                        navigation.RecordNavigation()),
            "NavigationGeneralListCommand", &CommandControllerModule::NavigationGeneralListCommandChanged);
    Replace(playbackGeneralItemCommand, std::make_unique<PlaybackGeneralItem>(playback), "PlaybackGeneralItemCommand",
            &CommandControllerModule::PlaybackGeneralItemCommandChanged);
    Replace(mediaCommands, std::make_unique<MediaElement>(playback), "MediaCommands",
            &CommandControllerModule::MediaCommandsChanged);
    // Receives the navigation module itself rather than its view models, and looks those up at
    // every action.
    Replace(contextCommands,
            std::make_unique<MenuFlyout>(wavoretViewModel.SessionController(), wavoretViewModel.RequestController(),
                                         wavoretViewModel.NavigationController(), playback, recorder, episodeDownloader,
                                         frameNavigator),
            "ContextCommands", &CommandControllerModule::ContextCommandsChanged);
    Replace(contextShower, std::make_unique<ContextShowerGeneralItem>(navigation.ItemsViewNavigation()),
            "ContextShower", &CommandControllerModule::ContextShowerChanged);
    Replace(clearTextBoxTextCommand,
            std::make_unique<ClearTextBox>(frameNavigator, wavoretViewModel.NavigationController(),
                                           wavoretViewModel.SearchController()),
            "ClearTextBoxTextCommand", &CommandControllerModule::ClearTextBoxTextCommandChanged);
    // Kept last so that the menus are never handed a half-replaced set on the first activation.
    SurfaceMenu::SurfaceMenuHelper::Instance().SetCommandController(this);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Command
