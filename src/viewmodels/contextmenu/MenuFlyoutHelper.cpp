/*
 * Builds one menu entry in a single pass: CreateItem fills in a new MenuFlyoutItem and hands it to
 * SetStyleAndIcon, which looks up the icon by action name through IconOf. The action name
 * therefore serves twice, as part of the command's parameter and as the key of the icon table, so
 * a renamed action needs its row in the table changed too.
 */
#include "MenuFlyoutHelper.h"

#include "modules/command/MenuCommandParameter.h"

#include <QHash>

namespace Wavoret::Shared::ViewModel::ContextMenu {

namespace {

// The icon name of the action; empty for an action without one.
QString IconOf(const QString &actionType)
{
    // Built on the first call and shared by later ones, so a menu costs one hash lookup per entry.
    static const QHash<QString, QString> icons = [] {
        const struct {
            const char *icon;
            std::initializer_list<const char *> actions;
        } table[] = {
            {"media-playback-start",
             {"StartRadioListen", "StartLocalPlayback", "StartPodcastListen", "StartEpisodeListen"}},
            {"media-playback-pause", {"StopRadioListen", "StopLocalPlayback", "StopPodcastListen", "StopEpisodeListen"}},
            {"media-record", {"StartRadioRecording"}},
            {"media-playback-stop", {"StopRadioRecording", "StopDownloadEpisode", "StopDownloadLatestEpisode"}},
            {"document-save", {"StartDownloadEpisode", "StartDownloadLatestEpisode"}},
            {"edit-delete", {"DeleteLocalFile"}},
            {"go-next", {"NavigateToRadioStation", "ShowAllEpisodes"}},
        };
        QHash<QString, QString> byAction;
        // The table is written icon first and turned round here: the media-record row yields
        // StartRadioRecording -> media-record. An action listed in two rows would keep the icon of
        // the later one.
        for (const auto &row : table)
            for (const char *action : row.actions)
                byAction.insert(QLatin1String(action), QLatin1String(row.icon));
        return byAction;
    }();
    // An unlisted action yields a null QString, which isEmpty() also reports as empty.
    return icons.value(actionType);
}

} // namespace

std::shared_ptr<MenuFlyoutItem> MenuFlyoutHelper::CreateItem(Command::ICommand *command, const QString &neededItemText,
                                                             const QString &actionType, Common::FrameName sourceFrame,
                                                             std::shared_ptr<Types::Base::BroadcastBaseItem> baseItem,
                                                             const QString &itemId, const QString &resource)
{
    auto entry = std::make_shared<MenuFlyoutItem>();
    entry->set_Text(neededItemText);
    entry->set_Command(command);
    entry->set_CommandParameter(QVariant::fromValue(
        Command::MenuCommandParameter{actionType, sourceFrame, std::move(baseItem), itemId, resource}));
    SetStyleAndIcon(entry.get(), actionType);
    return entry;
}

void MenuFlyoutHelper::SetStyleAndIcon(MenuFlyoutItem *contextMenuItem, const QString &actionType)
{
    if (contextMenuItem == nullptr)
        return;
    contextMenuItem->set_Style(QLatin1String(STYLE));
    // Without a mapped icon the setter is not called, so the entry keeps the icon it had; a new
    // entry has none.
    if (const QString icon = IconOf(actionType); !icon.isEmpty())
        contextMenuItem->set_Icon(icon);
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
