// The surface menu strip: the buttons and colour of the item's kind when it shows, station and
// podcast sets given back to the helper when it hides, nothing for a data context that is no
// directory item, and no buttons of an earlier item on an entry of another kind.

#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/resources/AppResources.h"
#include "modules/surfacemenu/SurfaceMenuHelper.h"
#include "views/CustomUIControls/SurfaceMenuControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Types;
using Common::SurfaceMenuSetType;
using Shared::Model::SurfaceMenu::SurfaceMenuButton;
using Shared::ViewModel::Modules::AppResources;
using Shared::ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper;
using Shared::Views::SurfaceMenuControl;

// The tags come in row order, so comparing them also checks the order of the buttons. Each row
// must be a SurfaceMenuButton, because the result of the cast is used unchecked.
QStringList Tags(SurfaceMenuControl &control)
{
    QStringList tags;
    for (int row = 0; row < control.MenuCommandsList()->rowCount(); ++row)
        tags << qobject_cast<SurfaceMenuButton *>(control.MenuCommandsList()->At(row).get())->Tag();
    return tags;
}

// A key that is not in the table gives an invalid colour here and no error, so the keys in the
// cases must match the table exactly.
QColor Colour(const char *key)
{
    return AppResources::Table().value(QLatin1String(key)).value<QColor>();
}

// Shared pointers are compared, so this finds the very same set object and not another one with
// equal buttons.
bool Queued(const SurfaceMenuHelper::SetQueue &queue, const std::shared_ptr<SurfaceMenuControl::SurfaceMenuSet> &set)
{
    return std::find(queue.cbegin(), queue.cend(), set) != queue.cend();
}

TEST(SurfaceMenuControl, ShowsTheKindsButtonsAndHidingGivesStationAndPodcastSetsBack)
{
    const auto &helper = SurfaceMenuHelper::Instance();
    // The queue is the one that must hold the set after hiding. It is null for the local file,
    // whose set goes back to neither queue.
    const struct {
        const char *kind;
        std::shared_ptr<Base::BroadcastBaseItem> item;
        QStringList tags;
        const char *colour;
        const SurfaceMenuHelper::SetQueue *queue;
    } cases[] = {
        {"station", std::make_shared<Radio::BroadcastRadioListItem>(),
         {"PlayPause", "RadioRecord", "ItemNavigation", "ItemContextMenu"}, "Brush_NavigationMenu_radio_Background",
         &helper.RadioSetQueue()},
        {"podcast", std::make_shared<Podcast::Podcast::BroadcastPodcastPodcastListItem>(),
         {"PlayPause", "EpisodDownload", "ItemNavigation", "ItemContextMenu"}, "Brush_NavigationMenu_podcasts_Background",
         &helper.PodcastSetQueue()},
        {"local file", std::make_shared<Local::BroadcastLocalListItem>(), {"PlayPause", "DeleteLocal", "ItemContextMenu"},
         "Brush_NavigationMenu_music_Background", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        SurfaceMenuControl control;
        control.SetDataContext(c.item.get());
        // Setting the data context alone shows nothing; Show is what fills the strip and makes it
        // visible.
        EXPECT_FALSE(control.isVisible());
        control.Show();
        EXPECT_TRUE(control.isVisible());
        EXPECT_EQ(Tags(control), c.tags);
        EXPECT_EQ(control.BorderColor(), Colour(c.colour));
        // The set is kept from before Hide, so that exactly this object can be looked for in the
        // queues afterwards.
        const auto set = control.CurrentSet();
        ASSERT_TRUE(set);

        control.Hide();
        EXPECT_FALSE(control.isVisible());
        EXPECT_TRUE(Tags(control).isEmpty());
        // Both queues are checked for every kind. For a station the first comparison expects true
        // and the second false; for the local file both addresses differ from null, so the set
        // must be in neither queue.
        EXPECT_EQ(Queued(helper.RadioSetQueue(), set), c.queue == &helper.RadioSetQueue());
        EXPECT_EQ(Queued(helper.PodcastSetQueue(), set), c.queue == &helper.PodcastSetQueue());
        // Hide empties the buttons but leaves the current set in place, so the control still
        // points to a set that the helper's queue may already hold.
        EXPECT_EQ(control.CurrentSet(), set);
    }
}

// Show appends to the list and does not clear it first: four buttons after the first call, eight
// after the second. Only Hide empties the list, so callers have to pair the two.
TEST(SurfaceMenuControl, ShowingTwiceWithoutHidingListsTheButtonsTwice)
{
    const auto station = std::make_shared<Radio::BroadcastRadioListItem>();
    SurfaceMenuControl control;
    control.SetDataContext(station.get());
    control.Show();
    control.Show();
    EXPECT_EQ(Tags(control), QStringList({"PlayPause", "RadioRecord", "ItemNavigation", "ItemContextMenu", "PlayPause",
                                          "RadioRecord", "ItemNavigation", "ItemContextMenu"}));
}

TEST(SurfaceMenuControl, ADataContextThatIsNoDirectoryItemChangesNothing)
{
    const auto group = std::make_shared<Base::BroadcastHomeGroupStructure>();
    QObject plain;
    // An item that no shared pointer holds cannot be handed to the helper either.
    Radio::BroadcastRadioListItem unshared;
    // The casts give all four contexts the one type that the braced list needs. They stand for no
    // object, a QObject of the model that is no directory item, a bare QObject and an item without
    // an owner.
    for (QObject *context : {static_cast<QObject *>(nullptr), static_cast<QObject *>(group.get()), &plain,
                             static_cast<QObject *>(&unshared)}) {
        SurfaceMenuControl control;
        control.SetDataContext(context);
        control.Show();
        EXPECT_FALSE(control.isVisible());
        // Calling CreateCommandMenu directly shows that it reports the refusal itself and that a
        // second attempt leaves nothing behind either.
        EXPECT_FALSE(control.CreateCommandMenu());
        EXPECT_TRUE(Tags(control).isEmpty());
        EXPECT_FALSE(control.BorderColor().isValid());
        EXPECT_EQ(control.CurrentSet(), nullptr);
    }
}

TEST(SurfaceMenuControl, AnEntryOfAnotherKindGetsTheGenericColourAndNoButtonsOfTheEarlierItem)
{
    const auto station = std::make_shared<Radio::BroadcastRadioListItem>();
    const auto label = std::make_shared<Base::BroadcastLabelItem>();
    SurfaceMenuControl control;
    control.SetDataContext(station.get());
    control.Show();
    // Hiding comes before the change of context because Show would otherwise add to the station's
    // buttons.
    control.Hide();
    const auto stationSet = control.CurrentSet();

    control.SetDataContext(label.get());
    control.Show();
    EXPECT_TRUE(Tags(control).isEmpty());
    // A label brings no set of its own, so the station's stays the current one. Its buttons must
    // still not reappear, which is why the empty tag list is checked as well.
    EXPECT_EQ(control.CurrentSet(), stationSet);
    EXPECT_EQ(control.BorderColor(), Colour("Brush_NavigationMenu_generic_item_Background"));
}

} // namespace
} // namespace Wavoret::Testing
