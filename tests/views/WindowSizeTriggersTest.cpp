// The window-size triggers: the menu and page bands of the window's width on any device but a phone,
// the phone triggers on MOBILE; decided when made and at every resize of the window they belong to,
// and gone with the page that holds them.

#include "TempHome.h"
#include "common/settings/LocalSettings.h"
#include "views/triggers/VisualSize_0_Trigger.h"
#include "views/triggers/VisualSize_548_Trigger.h"
#include "views/triggers/VisualSize_720_Trigger.h"
#include "views/triggers/VisualSize_900_Trigger.h"
#include "views/triggers/VisualSize_Phone_Trigger.h"
#include "views/triggers/menutriggers/VisualSize_Desktop_Menu_CompactInline.h"
#include "views/triggers/menutriggers/VisualSize_Desktop_Menu_CompactOverlay.h"
#include "views/triggers/menutriggers/VisualSize_Desktop_Menu_Inline.h"
#include "views/triggers/menutriggers/VisualSize_Desktop_Menu_Overlay.h"
#include "views/triggers/menutriggers/VisualSize_Phone_Menu_Trigger.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::Settings::LocalSettings;
using namespace Shared::Views::Triggers;
using namespace Shared::Views::Triggers::MenuTriggers;

// Pairs a trigger with the short label that the expected lists use. The unique_ptr makes the
// struct move-only, and the vector holding it owns the triggers.
struct Named {
    const char *name;
    std::unique_ptr<WindowSizeTrigger> trigger;
};

// Makes one trigger of each menu kind, in an order the tests rely on: results are listed in this
// order, and the resize test picks CompactOverlay as element 2. Without a holder the triggers
// belong to no window, which is enough for asking ActiveAt with a given width.
std::vector<Named> MenuTriggers(QObject *holder = nullptr)
{
    std::vector<Named> all;
    // With a holder the trigger has two owners, the QObject parent and the unique_ptr. That works
    // as long as the vector goes first: a deleted QObject takes itself off its parent, while a
    // parent deleted first would leave the unique_ptr dangling.
    all.push_back({"Inline", std::make_unique<VisualSize_Desktop_Menu_Inline>(holder)});
    all.push_back({"CompactInline", std::make_unique<VisualSize_Desktop_Menu_CompactInline>(holder)});
    all.push_back({"CompactOverlay", std::make_unique<VisualSize_Desktop_Menu_CompactOverlay>(holder)});
    all.push_back({"Overlay", std::make_unique<VisualSize_Desktop_Menu_Overlay>(holder)});
    all.push_back({"Phone", std::make_unique<VisualSize_Phone_Menu_Trigger>(holder)});
    return all;
}

// The page triggers are made without a holder, so they serve for questions with an explicit width
// and family, not for following a window.
std::vector<Named> PageTriggers()
{
    std::vector<Named> all;
    all.push_back({"900", std::make_unique<VisualSize_900_Trigger>()});
    all.push_back({"720", std::make_unique<VisualSize_720_Trigger>()});
    all.push_back({"548", std::make_unique<VisualSize_548_Trigger>()});
    all.push_back({"0", std::make_unique<VisualSize_0_Trigger>()});
    all.push_back({"Phone", std::make_unique<VisualSize_Phone_Trigger>()});
    return all;
}

// Asks each trigger about a supposed width and family. It collects every match instead of stopping
// at the first, so overlapping bands show as two names and a gap as an empty list.
QStringList ActiveAt(const std::vector<Named> &triggers, double width, DeviceFamily family)
{
    QStringList active;
    for (const Named &named : triggers) {
        if (named.trigger->ActiveAt(width, family)) {
            active << QLatin1String(named.name);
        }
    }
    return active;
}

// Reads the state each trigger last decided for itself, unlike ActiveAt, which puts a fresh
// question. The two can differ after a family change until the window is resized.
QStringList Active(const std::vector<Named> &triggers)
{
    QStringList active;
    for (const Named &named : triggers) {
        if (named.trigger->Active()) {
            active << QLatin1String(named.name);
        }
    }
    return active;
}

class WindowSizeTriggersTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // The family is static state that some tests switch to MOBILE, so each test has to start
        // by setting it again.
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        // A width of 1000 lies in the Inline band, from 900 up; the resize tests count on this
        // start.
        window.resize(1000, 700);
    }

    // A page of the window, owned by it as the markup's pages are.
    static QQuickItem *NewPage(QQuickWindow &in) { return new QQuickItem(in.contentItem()); }

    // As a fixture member the window outlives the trigger vectors local to the tests, which keeps
    // the order of destruction right for triggers held by its pages.
    QQuickWindow window;
};

TEST_F(WindowSizeTriggersTest, EachWidthFallsInExactlyOneMenuBandAndOnePageBand)
{
    const auto menu = MenuTriggers();
    const auto page = PageTriggers();
    // A band includes its lower edge and excludes its upper one: 547.5 is still Overlay and 548 is
    // CompactOverlay. Menu bands change at 548, 820 and 900, page bands at 548, 720 and 900, so
    // 800 and 820 share a page band but not a menu band. The fractional widths would expose
    // rounding.
    const struct {
        double width;
        const char *menu;
        const char *page;
    } rows[] = {
        {0, "Overlay", "0"},
        {547.5, "Overlay", "0"},
        {548, "CompactOverlay", "548"},
        {719.9, "CompactOverlay", "548"},
        {720, "CompactOverlay", "720"},
        {800, "CompactOverlay", "720"},
        {819.5, "CompactOverlay", "720"},
        {820, "CompactInline", "720"},
        {899.5, "CompactInline", "720"},
        {900, "Inline", "900"},
        {3840, "Inline", "900"},
    };
    for (const DeviceFamily family : {DeviceFamily::DESKTOP, DeviceFamily::UNKNOWN, DeviceFamily::XBOX,
                                      DeviceFamily::TABLET, DeviceFamily::IOT, DeviceFamily::SURFACEHUB}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(testing::Message() << "width " << row.width << ", family " << static_cast<int>(family));
            // Comparing with a one-name list also proves that the phone trigger stays off for
            // these families.
            EXPECT_EQ(ActiveAt(menu, row.width, family), QStringList{QLatin1String(row.menu)});
            EXPECT_EQ(ActiveAt(page, row.width, family), QStringList{QLatin1String(row.page)});
        }
    }
}

TEST_F(WindowSizeTriggersTest, OnAPhoneOnlyThePhoneTriggersAreActiveAtAnyWidth)
{
    const auto menu = MenuTriggers();
    const auto page = PageTriggers();
    // The widths sit on and beside the desktop edges, where a desktop trigger that ignored the
    // family would show up.
    for (const double width : {0.0, 547.5, 548.0, 720.0, 819.5, 820.0, 900.0, 3840.0}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(ActiveAt(menu, width, DeviceFamily::MOBILE), QStringList{QStringLiteral("Phone")});
        EXPECT_EQ(ActiveAt(page, width, DeviceFamily::MOBILE), QStringList{QStringLiteral("Phone")});
    }
}

TEST_F(WindowSizeTriggersTest, TriggersDecideWhenMadeAndAtEachResizeOfTheirWindow)
{
    // The page is already in the 1000 wide window when the triggers are made, so they can decide
    // before any resize.
    const auto menu = MenuTriggers(NewPage(window));
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("Inline")});

    // Element 2 is CompactOverlay. The spy starts after construction, so it counts later changes
    // alone.
    QSignalSpy changes(menu[2].trigger.get(), &StateTriggerBase::activeChanged);
    window.setWidth(700);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("CompactOverlay")});
    // 600 stays between 548 and 820 and the height plays no part, so the single change counted
    // below is the one from 1000 to 700.
    window.setWidth(600);
    window.setHeight(500);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("CompactOverlay")});
    EXPECT_EQ(changes.count(), 1) << "a resize within the band changes nothing";
    // One below the edge at 548. This comes after the count, because leaving the band is a second
    // change.
    window.setWidth(547);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("Overlay")});
}

TEST_F(WindowSizeTriggersTest, ADeviceFamilyChangeShowsAtTheNextResize)
{
    const auto menu = MenuTriggers(NewPage(window));
    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("Inline")});

    // 990 is still an Inline width, so the move to Phone can come from the new family alone, read
    // again at the resize.
    window.setWidth(990);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("Phone")});
}

TEST_F(WindowSizeTriggersTest, ATriggerOutsideEveryWindowIsOnlyAPhoneTrigger)
{
    // The family is set before the triggers are made, because without a window no resize will make
    // them decide again.
    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    EXPECT_EQ(Active(MenuTriggers()), QStringList{QStringLiteral("Phone")});
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    // ActiveAt puts width 0 in Overlay, yet nothing is active here: having no window does not
    // count as a width of 0.
    EXPECT_EQ(Active(MenuTriggers()), QStringList());
}

TEST_F(WindowSizeTriggersTest, TriggersFollowTheirPageIntoAnotherWindowAndLeaveTheFirstOne)
{
    QQuickItem *page = NewPage(window);
    const auto menu = MenuTriggers(page);
    QQuickWindow other;
    other.resize(600, 400);

    // This moves the page visually; its QObject owner remains the first window's content item. The
    // triggers decide again at once, with the other window's width of 600.
    page->setParentItem(other.contentItem());
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("CompactOverlay")});
    // A trigger still listening to the first window would switch to Overlay at 500.
    window.setWidth(500);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("CompactOverlay")}) << "the first window is no longer theirs";
    other.setWidth(850);
    EXPECT_EQ(Active(menu), QStringList{QStringLiteral("CompactInline")});
}

TEST_F(WindowSizeTriggersTest, TriggersGoWithTheirPageAndTheirWindow)
{
    // What still listens to the window's resizes.
    struct ListenedWindow : QQuickWindow {
        // receivers is protected in QObject, hence the subclass. It counts connections by the
        // signal's signature.
        int Listeners() const { return receivers(SIGNAL(widthChanged(int))); }
    } listened;
    // The window may have listeners of its own, so the checks compare with this count and not with
    // zero.
    const int before = listened.Listeners();
    QQuickItem *page = NewPage(listened);
    // A plain new, so the page is the sole owner; the QPointer turns null when the trigger is
    // deleted.
    QPointer<StateTriggerBase> onPage = new VisualSize_Desktop_Menu_Inline(page);
    EXPECT_GT(listened.Listeners(), before);
    delete page;
    EXPECT_TRUE(onPage.isNull());
    EXPECT_EQ(listened.Listeners(), before) << "the window keeps nothing of a page that went away";
    // A connection left behind would now call into the deleted trigger.
    listened.setWidth(500);

    auto closing = std::make_unique<QQuickWindow>();
    QPointer<StateTriggerBase> inWindow = new VisualSize_Desktop_Menu_Overlay(NewPage(*closing));
    // The window deletes its content item, which deletes the page, which deletes the trigger.
    closing.reset();
    EXPECT_TRUE(inWindow.isNull());
}

} // namespace
} // namespace Wavoret::Testing
