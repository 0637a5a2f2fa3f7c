// The item context shower: when it shows a menu, which item an input on an element stands for, and
// the list input of the items-view navigation reaching the one shared menu.

#include "../viewmodels/NavigationFixture.h"

#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/command/MenuCommandParameter.h"
#include "viewmodels/contextmenu/ItemsContextShower.h"
#include "views/ViewCustomControls/VariableGridView.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Shared::ViewModel::ContextMenu::IContextFlyout;
using Shared::ViewModel::ContextMenu::ItemsContextShower;
using Shared::ViewModel::ContextMenu::MenuFlyoutItem;
using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;

// Keeps what the shower hands to the menu so that a test can compare it. Clear empties only the
// entries, so the points in shown pile up until a test clears them itself.
class RecordingFlyout : public IContextFlyout {
public:
    void Clear() override { entries.clear(); }
    void Append(std::shared_ptr<MenuFlyoutItem> entry) override { entries.push_back(std::move(entry)); }
    void ShowAt(QPointF point) override { shown.append(point); }

    // The items of the entries shown last.
    QList<Item> Items() const
    {
        QList<Item> items;
        for (const auto &entry : entries)
            items << entry->CommandParameter().value<Shared::Command::MenuCommandParameter>().Item;
        return items;
    }

    std::vector<std::shared_ptr<MenuFlyoutItem>> entries;
    QList<QPointF> shown;
};

// The style decides a case below: a station styled "large" gets no menu entries on the dashboard,
// while one with the default empty style gets them on the radio page.
std::shared_ptr<Types::Radio::BroadcastRadioListItem> Station(const QString &style = {})
{
    auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    item->set_customStyle(style);
    item->set_stream(std::make_shared<Types::Radio::BroadcastRadioStream>());
    item->stream()->set_streamUID(QStringLiteral("st-1"));
    return item;
}

// An element of a list template whose data context is the object, if any.
QQuickItem *Element(QQuickItem *parent, QObject *dataContext)
{
    // The parent owns the new element and also lists it as a visual child in creation order, which
    // is what makes "first child" meaningful in the wrapper cases.
    auto *element = new QQuickItem(parent);
    if (dataContext != nullptr)
        element->setProperty("dataContext", QVariant::fromValue(dataContext));
    return element;
}

class ItemsContextShowerTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        // The menu is set through a static call and shared by all callers, so each test installs
        // its own fresh recorder before it sends any input.
        ItemsContextShower::SetContextFlyout(flyout);
    }

    std::shared_ptr<RecordingFlyout> flyout = std::make_shared<RecordingFlyout>();
};

TEST_F(ItemsContextShowerTest, AMenuIsShownAtThePointOnlyWhenPressedAndWithEntries)
{
    const struct {
        const char *name;
        Item item;
        bool isPointerPressed;
        FrameName page;
        bool shown;
    } rows[] = {
        {"pressed, with entries", Station(), true, FrameName::RADIO, true},
        {"pointer not pressed", Station(), false, FrameName::RADIO, false},
        {"no entries: a large station on the dashboard", Station(QStringLiteral("large")), true, FrameName::DASHBOARD,
         false},
        {"no menu on the page", Station(), true, FrameName::SETTING, false},
        {"no item", nullptr, true, FrameName::RADIO, false},
    };
    for (const auto &row : rows) {
        // Only the points are cleared here, so after a row that shows nothing the entries may
        // still be those of an earlier row. They are therefore checked only where a menu was
        // shown.
        flyout->shown.clear();
        ItemsContextShower::CreateAndShowContext(row.item, QPointF(30, 40), row.isPointerPressed, root, row.page);
        EXPECT_EQ(flyout->shown, row.shown ? QList<QPointF>{QPointF(30, 40)} : QList<QPointF>{}) << row.name;
        if (row.shown) {
            ASSERT_FALSE(flyout->entries.empty()) << row.name;
            // The expected list repeats the row's item once per entry: with three entries it holds
            // the item three times, so a single entry carrying another item fails the comparison.
            EXPECT_EQ(flyout->Items(), QList<Item>(flyout->Items().size(), row.item)) << row.name;
        }
    }
}

TEST_F(ItemsContextShowerTest, TheItemIsTheElementsOrItsFirstChildsOrTheGridGroupsHeader)
{
    const auto station = Station();
    auto group = std::make_shared<Types::Base::BroadcastHomeGroupStructure>();
    group->set_HeaderItem(station);
    const auto headless = std::make_shared<Types::Base::BroadcastHomeGroupStructure>();
    // The tree is declared after the station and the groups, so the elements, which hold bare
    // pointers to them, are destroyed first.
    QQuickItem tree;
    Shared::Views::ViewCustomControls::VariableGridView grid;
    QObject list;

    QQuickItem *own = Element(&tree, station.get());
    // A template that wraps its item in a presenter: the tile's empty area is the wrapper.
    QQuickItem *wrapper = Element(&tree, nullptr);
    Element(wrapper, station.get());
    // The first child has no data context and the second has the station, which shows that the
    // search stops at the first child instead of going on to later ones.
    QQuickItem *secondOnly = Element(&tree, nullptr);
    Element(secondOnly, nullptr);
    Element(secondOnly, station.get());
    QQuickItem *grouped = Element(&tree, group.get());
    QQuickItem *headerless = Element(&tree, headless.get());
    QObject notAnElement;
    // The property holds the same station as the elements do, so only the type of the object can
    // be the reason for refusing it. The explicit QObject pointer type gives the variant the same
    // type that Element stores.
    notAnElement.setProperty("dataContext", QVariant::fromValue<QObject *>(station.get()));

    const struct {
        const char *name;
        QObject *sender;
        QObject *element;
        bool shown;
    } rows[] = {
        {"the element's own item", &list, own, true},
        {"the first child's item", &list, wrapper, true},
        {"only a later child has one", &list, secondOnly, false},
        {"a grid's group gives its header", &grid, grouped, true},
        {"a group outside a grid", &list, grouped, false},
        {"a group without header", &grid, headerless, false},
        {"not an element", &list, &notAnElement, false},
    };
    for (const auto &row : rows) {
        flyout->shown.clear();
        // Without this, an entry left from the previous row could pass as the item of this one.
        // Items().value(0) gives a null item when the list is empty, so a missing entry fails the
        // check and does not crash.
        flyout->entries.clear();
        ItemsContextShower::ItemsRightClick(row.sender, row.element, QPointF(5, 6), true, root, FrameName::RADIO);
        EXPECT_EQ(!flyout->shown.isEmpty(), row.shown) << row.name;
        if (row.shown) {
            EXPECT_EQ(flyout->Items().value(0), Item(station)) << row.name;
        }
    }
    // The last row expects no menu and cleared the points at its start, so the list is empty here.
    // The same element did open a menu in the first row, which leaves the pointer state as the
    // only difference.
    ItemsContextShower::ItemsRightClick(&list, own, QPointF(5, 6), false, root, FrameName::RADIO);
    EXPECT_TRUE(flyout->shown.isEmpty()) << "the pointer is not pressed";
}

TEST_F(ItemsContextShowerTest, ListInputOfEveryActivationOpensTheSharedMenu)
{
    const auto station = Station();
    // The second round guards against input being handled twice after another activation: one tap
    // answered by two handlers would add a second point at 11, 12.
    for (int activation = 0; activation < 2; ++activation) {
        Activate();
        flyout->shown.clear();
        Items().PointerPressed();
        Items().RightTapped({station, QString(), QPointF(11, 12)}, FrameName::RADIO);
        // Holding reports come twice per press: the menu opens on every other one.
        Items().Holding({station, QString(), QPointF(13, 14)}, FrameName::RADIO);
        // The point 15, 16 is missing from the expected list because this is the second report of
        // the press. Two reports per round also bring the alternation back to its start, so the
        // next round again opens at 13, 14.
        Items().Holding({station, QString(), QPointF(15, 16)}, FrameName::RADIO);
        EXPECT_EQ(flyout->shown, (QList<QPointF>{QPointF(11, 12), QPointF(13, 14)})) << activation;
    }
    // An empty pointer takes the shared menu away. The fixture still holds the recorder, so the
    // last check can see that it kept the two points of the second round and gained none.
    ItemsContextShower::SetContextFlyout({});
    Items().PointerPressed();
    Items().RightTapped({station, QString(), QPointF(11, 12)}, FrameName::RADIO);
    EXPECT_EQ(flyout->shown, (QList<QPointF>{QPointF(11, 12), QPointF(13, 14)})) << "no shared menu any more";
}

} // namespace
} // namespace Wavoret::Testing
