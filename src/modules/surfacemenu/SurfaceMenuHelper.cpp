/*
 * Assembles button sets from constant descriptions of each button kind. GetSetByType chooses the
 * set, CreateSet makes its buttons in the listed order and ties them to the item, and CreateButton
 * fills each one from the resource table and the command module. Every request builds new objects;
 * returned sets go through Enqueue into bounded queues that the building path does not consult.
 */
#include "SurfaceMenuHelper.h"

#include "common/logs/ImprovedLogger.h"

#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <algorithm>

namespace Wavoret::Shared::ViewModel::Modules::SurfaceMenu {

using Common::SurfaceMenuSetType;
using Model::SurfaceMenu::SurfaceMenuButton;

// commandProperty: the command module's property that holds the button's command.
struct SurfaceMenuHelper::ButtonKind {
    const char *tag;
    // Handed to the button as a key, without a lookup here, unlike the icons.
    const char *styleKey;
    const char *icon1;
    // Both icon fields are resource keys; a null second one marks a button with a single icon.
    const char *icon2;
    // Looked up by name at run time, so a name the module does not have gives a button without a
    // command, not a build error.
    const char *commandProperty;
    bool isContextMenu;
};

namespace {

using ButtonKind = SurfaceMenuHelper::ButtonKind;

// The three play/pause kinds differ only in their style; tag, icons and command are the same.
const ButtonKind RADIO_PLAY_PAUSE{"PlayPause", "Style_RadioPlayPauseButton_CommandMenu", "ic_footer_play",
                                  "ic_footer_pause", "PlaybackGeneralItemCommand", false};
const ButtonKind RADIO_RECORD{"RadioRecord", "Style_RadioRecordButton_CommandMenu", "ic_record_start",
                              "ic_record_stop", "RecordingRadioItemCommand", false};
const ButtonKind PODCAST_PLAY_PAUSE{"PlayPause", "Style_PodcastEpisodePlayPauseButton_CommandMenu", "ic_footer_play",
                                    "ic_footer_pause", "PlaybackGeneralItemCommand", false};
// Shares its second icon with the radio record button, so changing that resource alters both.
const ButtonKind EPISODE_DOWNLOAD{"EpisodDownload", "Style_EpisodeDownloadButton_CommandMenu", "ic_download",
                                  "ic_record_stop", "DownloadingEpisodeItemCommand", false};
const ButtonKind LOCAL_PLAY_PAUSE{"PlayPause", "Style_LocalPlayPauseButton_CommandMenu", "ic_footer_play",
                                  "ic_footer_pause", "PlaybackGeneralItemCommand", false};
const ButtonKind DELETE_LOCAL{"DeleteLocal", "Style_IconOnlyButton_CommandMenu", "ic_delete", nullptr,
                              "DeleteSavedItemCommand", false};
const ButtonKind NAVIGATION{"ItemNavigation", "Style_IconOnlyButton_CommandMenu", "ic_navForward", nullptr,
                            "NavigationGeneralListCommand", false};
const ButtonKind CONTEXT_MENU{"ItemContextMenu", "Style_IconOnlyButton_CommandMenu", "ic_menuToolbar", nullptr,
                              "ContextShower", true};

} // namespace

// The colours are read through Resource, which uses the resources member. That works because the
// class declares resources before the colours, and members are initialised in declaration order;
// moving it below them would read an unconstructed table.
SurfaceMenuHelper::SurfaceMenuHelper(QVariantHash resources)
    : resources(std::move(resources)), surfaceMenu(std::make_shared<SurfaceMenuSet>()),
      radioTypeColorBrush(Resource("Brush_NavigationMenu_radio_Background").value<QColor>()),
      podcastTypeColorBrush(Resource("Brush_NavigationMenu_podcasts_Background").value<QColor>()),
      localTypeColorBrush(Resource("Brush_NavigationMenu_music_Background").value<QColor>()),
      genericTypeColorBrush(Resource("Brush_NavigationMenu_generic_item_Background").value<QColor>())
{
}

SurfaceMenuHelper &SurfaceMenuHelper::Instance()
{
    // The default argument is evaluated on the first call, so the instance keeps the resource
    // table as it was then.
    static SurfaceMenuHelper instance;
    return instance;
}

std::shared_ptr<SurfaceMenuHelper::SurfaceMenuSet> SurfaceMenuHelper::GetSetByType(SurfaceMenuSetType setType,
                                                                                  const Item &broadcastBaseItem) const
{
    switch (setType) {
    case SurfaceMenuSetType::RADIO:
        return CreateRadioSet(broadcastBaseItem);
    case SurfaceMenuSetType::PODCAST:
        return CreatePodcastSet(broadcastBaseItem);
    case SurfaceMenuSetType::LOCAL:
        return CreateLocalSet(broadcastBaseItem);
    default:
        return nullptr;
    }
}

std::shared_ptr<SurfaceMenuHelper::SurfaceMenuSet> SurfaceMenuHelper::CreateRadioSet(const Item &item) const
{
    return CreateSet(SurfaceMenuSetType::RADIO, {&RADIO_PLAY_PAUSE, &RADIO_RECORD, &NAVIGATION, &CONTEXT_MENU}, item);
}

std::shared_ptr<SurfaceMenuHelper::SurfaceMenuSet> SurfaceMenuHelper::CreatePodcastSet(const Item &item) const
{
    return CreateSet(SurfaceMenuSetType::PODCAST, {&PODCAST_PLAY_PAUSE, &EPISODE_DOWNLOAD, &NAVIGATION, &CONTEXT_MENU},
                     item);
}

std::shared_ptr<SurfaceMenuHelper::SurfaceMenuSet> SurfaceMenuHelper::CreateLocalSet(const Item &item) const
{
    // Local items get a delete button and, unlike the other two sets, no navigation button.
    return CreateSet(SurfaceMenuSetType::LOCAL, {&LOCAL_PLAY_PAUSE, &DELETE_LOCAL, &CONTEXT_MENU}, item);
}

// The first matching kind wins. A null item is allowed: qobject_cast gives null for it, and the
// generic colour is returned.
QColor SurfaceMenuHelper::GetSurfaceMenuColor(const Types::Base::BroadcastBaseItem *item) const
{
    if (qobject_cast<const Types::Radio::BroadcastRadioListItem *>(item))
        return radioTypeColorBrush;
    if (qobject_cast<const Types::Podcast::Podcast::BroadcastPodcastPodcastListItem *>(item))
        return podcastTypeColorBrush;
    if (qobject_cast<const Types::Local::BroadcastLocalListItem *>(item))
        return localTypeColorBrush;
    return genericTypeColorBrush;
}

std::shared_ptr<SurfaceMenuHelper::SurfaceMenuSet>
SurfaceMenuHelper::CreateSet(SurfaceMenuSetType setType, std::initializer_list<const ButtonKind *> kinds,
                             const Item &item) const
{
    auto set = std::make_shared<SurfaceMenuSet>();
    set->set_SetType(setType);
    for (const ButtonKind *kind : kinds) {
        auto button = CreateButton(*kind);
        button->set_DataContext(item);
        // the context-menu command opens the item's menu at the button
        button->set_CommandParameter(kind->isContextMenu ? static_cast<QObject *>(button.get()) : item.get());
        // Comes last because the move empties the local pointer, which the command parameter above
        // still needs.
        set->ButtonsInSet()->append(std::move(button));
    }
    return set;
}

std::shared_ptr<SurfaceMenuButton> SurfaceMenuHelper::CreateButton(const ButtonKind &kind) const
{
    auto button = std::make_shared<SurfaceMenuButton>();
    button->set_Tag(QLatin1String(kind.tag));
    button->set_Style(QLatin1String(kind.styleKey));
    // A missing size resource yields an invalid QVariant, which converts to 0; a missing icon
    // becomes an empty string.
    button->set_ItemWidth(Resource("Double_TileItem_MenuCommand_Width").toDouble());
    button->set_ItemHeight(Resource("Double_TileItem_MenuCommand_Height").toDouble());
    button->set_IconSource1(Resource(kind.icon1).toString());
    if (kind.icon2 != nullptr)
        button->set_IconSource2(Resource(kind.icon2).toString());
    // The guarded pointer is null when no module was set or the module has been destroyed; the
    // button is then built without a command. The property is read once, so a command replaced
    // later in the module does not reach buttons already built.
    if (commandController)
        button->set_Command(commandController->property(kind.commandProperty).value<QObject *>());
    return button;
}

void SurfaceMenuHelper::Enqueue(SetQueue &queue, std::shared_ptr<SurfaceMenuSet> set)
{
    // Compares pointers, not contents: two sets built for the same item are both kept, while the
    // same set returned twice stays once, in its old place.
    if (!set || std::find(queue.cbegin(), queue.cend(), set) != queue.cend())
        return;
    queue.push_back(std::move(set));
    // One removal is enough, since each call adds at most one set: with a limit of 8, the ninth
    // set pushes out the first.
    if (queue.size() > SET_QUEUE_LIMIT)
        queue.pop_front();
}

QVariant SurfaceMenuHelper::Resource(const char *key) const
{
    const auto found = resources.constFind(QLatin1String(key));
    if (found != resources.constEnd())
        return *found;
    // Misses are not remembered, so a key missing at every button build is logged at every build.
    Common::Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("SurfaceMenuHelper : Resource : Error"), QStringLiteral("no resource ") + QLatin1String(key)});
    return {};
}

} // namespace Wavoret::Shared::ViewModel::Modules::SurfaceMenu
