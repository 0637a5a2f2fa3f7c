// The surface menu helper: the buttons of each set with their looks and commands, how a set is bound
// to its item, a new set for every request, the strip's colour per item kind, and missing resources.

#include "modules/surfacemenu/SurfaceMenuHelper.h"
#include "modules/resources/AppResources.h"

#include "model/base/BroadcastLabelItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace Wavoret::Types;
using Wavoret::Common::SurfaceMenuSetType;
using Wavoret::Shared::Model::SurfaceMenu::SurfaceMenuButton;
using Wavoret::Shared::Model::SurfaceMenu::SurfaceMenuSet;
using Wavoret::Shared::ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper;
using Wavoret::Shared::ViewModel::Modules::AppResources;

namespace {

// These names do double duty: they are the properties set on the fake module, and the last column
// of the button tables below names them again.
const char *const COMMAND_PROPERTIES[] = {"PlaybackGeneralItemCommand", "RecordingRadioItemCommand",
                                          "DownloadingEpisodeItemCommand", "DeleteSavedItemCommand",
                                          "NavigationGeneralListCommand", "ContextShower"};

// A command module as far as the buttons see it: one distinct command per command property.
struct FakeCommandModule {
    FakeCommandModule()
    {
        // The module declares none of these properties, so setProperty adds them as dynamic ones.
        // Each command carries its property's name as object name, which lets a test tell from a
        // button alone which command it was given.
        for (const char *name : COMMAND_PROPERTIES) {
            auto *command = new QObject(&module);
            command->setObjectName(QLatin1String(name));
            module.setProperty(name, QVariant::fromValue(command));
        }
    }
    // Parent of all the commands, so destroying the fake destroys them too. The test of a gone
    // module relies on this.
    QObject module;
};

// A key missing from the table gives an empty string and no error, so a caller that compares icons
// must also check that they are not empty.
QString Resource(const QString &key)
{
    return AppResources::Table().value(key).toString();
}

// One set type with its expected buttons in display order. The array columns are positional and
// are unpacked in the same order by the test.
struct SetCase {
    SurfaceMenuSetType type;
    // per button: tag, style key, first icon, second icon (empty for none), command property
    std::vector<std::array<const char *, 5>> buttons;
};

class SurfaceMenuSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(SurfaceMenuSets, HoldTheirButtonsInOrderBoundToTheItem)
{
    FakeCommandModule commands;
    SurfaceMenuHelper helper;
    helper.SetCommandController(&commands.module);
    const auto item = std::make_shared<Base::BroadcastBaseItem>();

    const auto set = helper.GetSetByType(GetParam().type, item);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->SetType(), GetParam().type);
    // This has to stop the test on a mismatch, because the loop uses the set's index to read the
    // expected rows.
    ASSERT_EQ(set->ButtonsInSet()->size(), static_cast<qsizetype>(GetParam().buttons.size()));
    for (qsizetype i = 0; i < set->ButtonsInSet()->size(); ++i) {
        const auto &button = *set->ButtonsInSet()->at(i);
        const auto &[tag, style, icon1, icon2, command] = GetParam().buttons[static_cast<size_t>(i)];
        SCOPED_TRACE(tag);
        EXPECT_EQ(button.Tag(), QLatin1String(tag));
        EXPECT_EQ(button.Style(), QLatin1String(style));
        EXPECT_EQ(button.IconSource1(), Resource(QLatin1String(icon1)));
        // If the key were missing, both sides of the comparison above would be empty and equal, so
        // the icon is also required to be there.
        EXPECT_FALSE(button.IconSource1().isEmpty());
        // Looks at the first character of the key: "" starts with the terminating zero and means
        // that the button must have no second icon.
        EXPECT_EQ(button.IconSource2(), *icon2 ? Resource(QLatin1String(icon2)) : QString());
        // The size comes from the resources too: a helper given an empty table makes buttons of
        // width 0, as the last test shows.
        EXPECT_EQ(button.ItemWidth(), 36.0);
        EXPECT_EQ(button.ItemHeight(), 36.0);
        ASSERT_TRUE(button.Command());
        EXPECT_EQ(button.Command()->objectName(), QLatin1String(command));
        EXPECT_EQ(button.DataContext(), item);
        // the context-menu command opens the menu at the button itself
        const QObject *parameter =
            button.Tag() == QLatin1String("ItemContextMenu") ? static_cast<const QObject *>(&button) : item.get();
        // Compares addresses, so an equal copy of the item would not pass.
        EXPECT_EQ(button.CommandParameter().data(), parameter);
    }
}

// Radio and podcast sets have four buttons, the local set three, with deletion and without
// navigation. Play and pause share their icons across the kinds but not their style, so a mixed-up
// set shows in the style key.
INSTANTIATE_TEST_SUITE_P(Kinds, SurfaceMenuSets, ::testing::Values(
    SetCase{SurfaceMenuSetType::RADIO,
            {{"PlayPause", "Style_RadioPlayPauseButton_CommandMenu", "ic_footer_play", "ic_footer_pause",
              "PlaybackGeneralItemCommand"},
             {"RadioRecord", "Style_RadioRecordButton_CommandMenu", "ic_record_start", "ic_record_stop",
              "RecordingRadioItemCommand"},
             {"ItemNavigation", "Style_IconOnlyButton_CommandMenu", "ic_navForward", "", "NavigationGeneralListCommand"},
             {"ItemContextMenu", "Style_IconOnlyButton_CommandMenu", "ic_menuToolbar", "", "ContextShower"}}},
    SetCase{SurfaceMenuSetType::PODCAST,
            {{"PlayPause", "Style_PodcastEpisodePlayPauseButton_CommandMenu", "ic_footer_play", "ic_footer_pause",
              "PlaybackGeneralItemCommand"},
             {"EpisodDownload", "Style_EpisodeDownloadButton_CommandMenu", "ic_download", "ic_record_stop",
              "DownloadingEpisodeItemCommand"},
             {"ItemNavigation", "Style_IconOnlyButton_CommandMenu", "ic_navForward", "", "NavigationGeneralListCommand"},
             {"ItemContextMenu", "Style_IconOnlyButton_CommandMenu", "ic_menuToolbar", "", "ContextShower"}}},
    SetCase{SurfaceMenuSetType::LOCAL,
            {{"PlayPause", "Style_LocalPlayPauseButton_CommandMenu", "ic_footer_play", "ic_footer_pause",
              "PlaybackGeneralItemCommand"},
             {"DeleteLocal", "Style_IconOnlyButton_CommandMenu", "ic_delete", "", "DeleteSavedItemCommand"},
             {"ItemContextMenu", "Style_IconOnlyButton_CommandMenu", "ic_menuToolbar", "", "ContextShower"}}}));

TEST(SurfaceMenuHelperSets, EveryRequestBuildsANewSetAndOtherTypesGetNone)
{
    SurfaceMenuHelper helper;
    const auto item = std::make_shared<Radio::BroadcastRadioListItem>();
    const auto first = helper.CreateRadioSet(item);
    const auto second = helper.CreateRadioSet(item);
    // Both sets are still held here, so different addresses do mean different objects and not
    // memory used twice.
    ASSERT_NE(first, second);
    EXPECT_NE(first->ButtonsInSet()->at(0), second->ButtonsInSet()->at(0));

    EXPECT_EQ(helper.GetSetByType(SurfaceMenuSetType::UNKNOWN, item), nullptr);
    // The cast makes a value the helper has no set for, so the fallback is tested beyond the named
    // UNKNOWN.
    EXPECT_EQ(helper.GetSetByType(static_cast<SurfaceMenuSetType>(7), item), nullptr);
}

TEST(SurfaceMenuHelperSets, ButtonsBuiltBeforeTheCommandModuleCarryNoCommandAndLoseAGoneOne)
{
    SurfaceMenuHelper helper;
    const auto item = std::make_shared<Local::BroadcastLocalListItem>();
    const auto early = helper.CreateLocalSet(item);
    for (const auto &button : *early->ButtonsInSet())
        EXPECT_EQ(button->Command(), nullptr);

    // Held by pointer so that the module can be destroyed in the middle of the test, while the
    // helper and the set live on.
    auto commands = std::make_unique<FakeCommandModule>();
    helper.SetCommandController(&commands->module);
    EXPECT_EQ(helper.CommandController(), &commands->module);
    const auto set = helper.CreateLocalSet(item);
    // Shows that the command was there first. Without this, the null after the reset would prove
    // nothing.
    ASSERT_TRUE(set->ButtonsInSet()->at(0)->Command());
    // a new activation of the command module replaces its commands
    commands.reset();
    // The button does not keep its command alive, and its pointer must turn null when the command
    // is destroyed rather than dangle. The helper's pointer to the module follows the same rule.
    EXPECT_EQ(set->ButtonsInSet()->at(0)->Command(), nullptr);
    EXPECT_EQ(helper.CommandController(), nullptr);
}

TEST(SurfaceMenuHelperSets, ReturnedSetsAreQueuedOnceAndOnlyTheNewestAreKept)
{
    SurfaceMenuHelper helper;
    const auto item = std::make_shared<Radio::BroadcastRadioListItem>();
    const auto first = helper.CreateRadioSet(item);
    helper.ReturnRadioSet(first);
    // The same set comes back a second time and must not take a second place in the queue.
    helper.ReturnRadioSet(first);
    EXPECT_EQ(helper.RadioSetQueue(), SurfaceMenuHelper::SetQueue{first});
    EXPECT_TRUE(helper.PodcastSetQueue().empty());

    // Nothing takes them out again: hovering over many tiles must not make the queue grow for ever.
    SurfaceMenuHelper::SetQueue newest;
    // The podcast queue gets exactly as many sets as the limit and keeps them all in order. The
    // radio queue already holds the first set, so it gets one too many and drops its oldest: with
    // a limit of 3, first, a, b, c would end as a, b, c.
    for (std::size_t i = 0; i < SurfaceMenuHelper::SET_QUEUE_LIMIT; ++i) {
        newest.push_back(helper.CreatePodcastSet(item));
        helper.ReturnPodcastSet(newest.back());
        helper.ReturnRadioSet(helper.CreateRadioSet(item));
    }
    EXPECT_EQ(helper.PodcastSetQueue(), newest);
    EXPECT_EQ(helper.RadioSetQueue().size(), SurfaceMenuHelper::SET_QUEUE_LIMIT);
    EXPECT_NE(helper.RadioSetQueue().front(), first);
}

TEST(SurfaceMenuHelperSets, ANewSetIsEmptyAndTheHelperStartsWithOne)
{
    const SurfaceMenuSet set;
    EXPECT_EQ(set.SetType(), SurfaceMenuSetType::UNKNOWN);
    // Even an empty set has a button list, so callers can walk it without a null check.
    ASSERT_TRUE(set.ButtonsInSet());
    EXPECT_TRUE(set.ButtonsInSet()->isEmpty());

    SurfaceMenuHelper helper;
    ASSERT_TRUE(helper.SurfaceMenu());
    EXPECT_EQ(helper.SurfaceMenu()->SetType(), SurfaceMenuSetType::UNKNOWN);
    // Two calls must give the same object. The other tests build helpers of their own, so no queue
    // or controller carries over from one to the next.
    EXPECT_EQ(&SurfaceMenuHelper::Instance(), &SurfaceMenuHelper::Instance());
}

TEST(SurfaceMenuColor, FollowsTheItemKindDerivedKindsIncluded)
{
    SurfaceMenuHelper helper;
    auto colour = [](const char *key) { return AppResources::Table().value(QLatin1String(key)).value<QColor>(); };
    const Radio::BroadcastRadioListItem station;
    const Podcast::Podcast::BroadcastPodcastPodcastListItem podcast;
    const Local::BroadcastLocalListItem file;
    // A label is none of the three media kinds, so it gets the generic colour, as does a null
    // item.
    const Base::BroadcastLabelItem label;
    EXPECT_EQ(helper.GetSurfaceMenuColor(&station), colour("Brush_NavigationMenu_radio_Background"));
    EXPECT_EQ(helper.GetSurfaceMenuColor(&podcast), colour("Brush_NavigationMenu_podcasts_Background"));
    EXPECT_EQ(helper.GetSurfaceMenuColor(&file), colour("Brush_NavigationMenu_music_Background"));
    EXPECT_EQ(helper.GetSurfaceMenuColor(&label), colour("Brush_NavigationMenu_generic_item_Background"));
    EXPECT_EQ(helper.GetSurfaceMenuColor(nullptr), colour("Brush_NavigationMenu_generic_item_Background"));
    // If the keys were missing, every lookup would give the same invalid colour and the
    // comparisons above would still pass. This one would then fail.
    EXPECT_NE(colour("Brush_NavigationMenu_radio_Background"), colour("Brush_NavigationMenu_generic_item_Background"));
}

TEST(SurfaceMenuColor, MissingResourcesGiveNoColourAndEmptyButtonsWithoutFailing)
{
    // An empty table takes the place of the application's resources for this helper only.
    SurfaceMenuHelper helper{QVariantHash()};
    const Radio::BroadcastRadioListItem station;
    EXPECT_FALSE(helper.GetSurfaceMenuColor(&station).isValid());
    // The item is null as well, yet the set must still have its full four buttons, with width 0
    // and no icon.
    const auto set = helper.CreateRadioSet(nullptr);
    EXPECT_EQ(set->ButtonsInSet()->size(), 4);
    EXPECT_EQ(set->ButtonsInSet()->at(0)->ItemWidth(), 0.0);
    EXPECT_TRUE(set->ButtonsInSet()->at(0)->IconSource1().isEmpty());
}

} // namespace
