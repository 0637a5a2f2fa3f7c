/*
 * Gives QML a read-only property for each of sixteen commands, backed by a unique pointer, a
 * getter and a change signal. Control runs from SetEpisodeDownloader, which merely remembers a
 * pointer, to ActivateModule, which fills the pointers through Replace and raises the signals that
 * make bindings read the getters again. The module is the sole owner of the commands, while the
 * modules and the downloader they work on belong to others. A new command needs a property, an
 * alias, a getter, a signal, a field and a Replace call.
 */
#pragma once
// Holds the commands the pages bind their list items, buttons and menus to. Each activation makes
// every command anew over the modules the root view model holds then, and hands this module to the
// tiles' surface menus. Until the first activation every command is null.
//
// Used on the user interface thread.

#include "MenuFlyoutCommand.h"
#include "context/ContextShowerGeneralItemCommand.h"
#include "download/DownloadingEpisodeItemCommand.h"
#include "local/DeleteSavedItemCommand.h"
#include "media/MediaElementCommand.h"
#include "navigation/NavigationGeneralListItemCommand.h"
#include "navigation/NavigationLocalListItemCommand.h"
#include "navigation/NavigationPodcastListItemCommand.h"
#include "navigation/NavigationRadioListItemCommand.h"
#include "playback/PlaybackEpisodeItemCommand.h"
#include "playback/PlaybackGeneralItemCommand.h"
#include "playback/PlaybackLocalItemCommand.h"
#include "playback/PlaybackPodcastItemCommand.h"
#include "playback/PlaybackRadioItemCommand.h"
#include "recording/RecordingRadioItemCommand.h"
#include "toolbar/ClearTextBoxCommand.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel {
// A forward declaration is enough here, as the header only takes a reference; the source file
// includes the full type.
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::Modules::Command {

// Declares a property without a setter and derives its signal by pasting: ContextShower notifies
// through ContextShowerChanged. The signal must therefore carry exactly the property's name plus
// Changed. The macro is undefined again after the class so that it does not leak into files
// including this header.
#define WAVORET_COMMAND_PROPERTY(Class, Name)                                                              \
    Q_PROPERTY(Class *Name READ Name NOTIFY Name##Changed)

// Many getters bear the same name as the command class they return, such as
// PlaybackRadioItemCommand. Inside the class that name means the getter, which is why the types
// are reached through the shorter aliases below.
class CommandControllerModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Playback::PlaybackRadioItemCommand, PlaybackRadioItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Recording::RecordingRadioItemCommand, RecordingRadioItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Navigation::NavigationRadioListItemCommand,
                             NavigationRadioListCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Playback::PlaybackPodcastItemCommand, PlaybackPodcastItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Navigation::NavigationPodcastListItemCommand,
                             NavigationPodcastListCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Playback::PlaybackEpisodeItemCommand, PlaybackEpisodeItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Download::DownloadingEpisodeItemCommand,
                             DownloadingEpisodeItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Playback::PlaybackLocalItemCommand, PlaybackLocalItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Navigation::NavigationLocalListItemCommand,
                             NavigationLocalListCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Local::DeleteSavedItemCommand, DeleteSavedItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Navigation::NavigationGeneralListItemCommand,
                             NavigationGeneralListCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Playback::PlaybackGeneralItemCommand, PlaybackGeneralItemCommand)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Media::MediaElementCommand, MediaCommands)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::MenuFlyoutCommand, ContextCommands)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Context::ContextShowerGeneralItemCommand, ContextShower)
    WAVORET_COMMAND_PROPERTY(Wavoret::Shared::Command::Toolbar::ClearTextBoxCommand, ClearTextBoxTextCommand)

public:
    using PlaybackRadioItem = Shared::Command::Playback::PlaybackRadioItemCommand;
    using RecordingRadioItem = Shared::Command::Recording::RecordingRadioItemCommand;
    using NavigationRadioListItem = Shared::Command::Navigation::NavigationRadioListItemCommand;
    using PlaybackPodcastItem = Shared::Command::Playback::PlaybackPodcastItemCommand;
    using NavigationPodcastListItem = Shared::Command::Navigation::NavigationPodcastListItemCommand;
    using PlaybackEpisodeItem = Shared::Command::Playback::PlaybackEpisodeItemCommand;
    using DownloadingEpisodeItem = Shared::Command::Download::DownloadingEpisodeItemCommand;
    using PlaybackLocalItem = Shared::Command::Playback::PlaybackLocalItemCommand;
    using NavigationLocalListItem = Shared::Command::Navigation::NavigationLocalListItemCommand;
    using DeleteSavedItem = Shared::Command::Local::DeleteSavedItemCommand;
    using NavigationGeneralListItem = Shared::Command::Navigation::NavigationGeneralListItemCommand;
    using PlaybackGeneralItem = Shared::Command::Playback::PlaybackGeneralItemCommand;
    using MediaElement = Shared::Command::Media::MediaElementCommand;
    using MenuFlyout = Shared::Command::MenuFlyoutCommand;
    using ContextShowerGeneralItem = Shared::Command::Context::ContextShowerGeneralItemCommand;
    using ClearTextBox = Shared::Command::Toolbar::ClearTextBoxCommand;
    using EpisodeDownloader = Shared::Command::Download::IEpisodeDownloader;

    // Builds no command; that waits for ActivateModule, because the constructor has no modules to
    // give them.
    CommandControllerModule();
    // Destroys the commands along with the module, so a pointer from a getter must not be used
    // past this point.
    ~CommandControllerModule() override;

    // The root view model must hold its modules already. The commands keep plain references to them:
    // the root view model outlives every command.
    void ActivateModule(WavoretViewModel &wavoretViewModel);
    // The episode downloads the commands of the next activations start and cancel; none (the default)
    // leaves those commands unable to run. Not owned.
    void SetEpisodeDownloader(EpisodeDownloader *value) { episodeDownloader = value; }

    // This getter and those below lend a pointer that stays valid until the next activation
    // replaces the command; callers read it again after the change signal and never delete it.
    // They are reached as properties, not as invokable methods. Made invokable, they would let the
    // QML engine claim a parentless command and collect it while the unique pointer still owns it.
    PlaybackRadioItem *PlaybackRadioItemCommand() const { return playbackRadioItemCommand.get(); }
    RecordingRadioItem *RecordingRadioItemCommand() const { return recordingRadioItemCommand.get(); }
    NavigationRadioListItem *NavigationRadioListCommand() const { return navigationRadioListCommand.get(); }
    PlaybackPodcastItem *PlaybackPodcastItemCommand() const { return playbackPodcastItemCommand.get(); }
    NavigationPodcastListItem *NavigationPodcastListCommand() const { return navigationPodcastListCommand.get(); }
    PlaybackEpisodeItem *PlaybackEpisodeItemCommand() const { return playbackEpisodeItemCommand.get(); }
    // A non-null command here does not mean downloads are possible: it is built even when the
    // downloader is null.
    DownloadingEpisodeItem *DownloadingEpisodeItemCommand() const { return downloadingEpisodeItemCommand.get(); }
    PlaybackLocalItem *PlaybackLocalItemCommand() const { return playbackLocalItemCommand.get(); }
    NavigationLocalListItem *NavigationLocalListCommand() const { return navigationLocalListCommand.get(); }
    DeleteSavedItem *DeleteSavedItemCommand() const { return deleteSavedItemCommand.get(); }
    NavigationGeneralListItem *NavigationGeneralListCommand() const { return navigationGeneralListCommand.get(); }
    PlaybackGeneralItem *PlaybackGeneralItemCommand() const { return playbackGeneralItemCommand.get(); }
    // A single command object built over the playback module alone, despite the plural name.
    MediaElement *MediaCommands() const { return mediaCommands.get(); }
    // Also one object: its entries are told apart by the action name in the parameter, not by
    // separate commands.
    MenuFlyout *ContextCommands() const { return contextCommands.get(); }
    // Works on the items view navigation that was current at activation, unlike the context
    // command, which asks the navigation module each time.
    ContextShowerGeneralItem *ContextShower() const { return contextShower.get(); }
    ClearTextBox *ClearTextBoxTextCommand() const { return clearTextBoxTextCommand.get(); }

Q_SIGNALS:
    // After each command is replaced, with its property's name.
    void PropertyChanged(const QString &name);
    // This signal and those below are emitted by Replace right after PropertyChanged, when the
    // getter already returns the new command. They fire on every activation, even if the modules
    // are the same as before, because the command object is always a new one. They carry no value,
    // so listeners call the getter.
    void PlaybackRadioItemCommandChanged();
    void RecordingRadioItemCommandChanged();
    void NavigationRadioListCommandChanged();
    void PlaybackPodcastItemCommandChanged();
    void NavigationPodcastListCommandChanged();
    void PlaybackEpisodeItemCommandChanged();
    void DownloadingEpisodeItemCommandChanged();
    void PlaybackLocalItemCommandChanged();
    void NavigationLocalListCommandChanged();
    void DeleteSavedItemCommandChanged();
    void NavigationGeneralListCommandChanged();
    void PlaybackGeneralItemCommandChanged();
    void MediaCommandsChanged();
    void ContextCommandsChanged();
    void ContextShowerChanged();
    void ClearTextBoxTextCommandChanged();

private:
    // T is deduced from both the field and the value, so passing a command of another type fails
    // to compile. The member pointer likewise accepts only signals of this class without
    // arguments. The body lives in the source file, which is therefore the only place that can
    // call it.
    template<class T>
    void Replace(std::unique_ptr<T> &field, std::unique_ptr<T> value, const char *name,
                 void (CommandControllerModule::*changed)());

    // Survives activations unchanged and is read during each of them. It must stay alive as long
    // as any command built with it, not just until it is set to something else.
    EpisodeDownloader *episodeDownloader = nullptr;
    // Null until filled, and afterwards null again at no point, since every activation assigns a
    // new object. The fields are independent of one another, so their order matters only for
    // destruction, which runs from the last to the first.
    std::unique_ptr<PlaybackRadioItem> playbackRadioItemCommand;
    std::unique_ptr<RecordingRadioItem> recordingRadioItemCommand;
    std::unique_ptr<NavigationRadioListItem> navigationRadioListCommand;
    std::unique_ptr<PlaybackPodcastItem> playbackPodcastItemCommand;
    std::unique_ptr<NavigationPodcastListItem> navigationPodcastListCommand;
    std::unique_ptr<PlaybackEpisodeItem> playbackEpisodeItemCommand;
    // Holds on to the downloader of its own activation, which may differ from the one stored above
    // until the next activation.
    std::unique_ptr<DownloadingEpisodeItem> downloadingEpisodeItemCommand;
    std::unique_ptr<PlaybackLocalItem> playbackLocalItemCommand;
    std::unique_ptr<NavigationLocalListItem> navigationLocalListCommand;
    std::unique_ptr<DeleteSavedItem> deleteSavedItemCommand;
    std::unique_ptr<NavigationGeneralListItem> navigationGeneralListCommand;
    std::unique_ptr<PlaybackGeneralItem> playbackGeneralItemCommand;
    std::unique_ptr<MediaElement> mediaCommands;
    // May be replaced while one of its actions is still waiting, for instance on a download. The
    // command copes by reading nothing of itself after a wait, a rule any new action has to keep.
    std::unique_ptr<MenuFlyout> contextCommands;
    std::unique_ptr<ContextShowerGeneralItem> contextShower;
    // Joins navigation and search: it is built from the frame navigator, the navigation module and
    // the search controller.
    std::unique_ptr<ClearTextBox> clearTextBoxTextCommand;
};

#undef WAVORET_COMMAND_PROPERTY

} // namespace Wavoret::Shared::ViewModel::Modules::Command
