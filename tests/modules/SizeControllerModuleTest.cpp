// The layout sizes module: width bands, title and search widths, columns and tile sizes by device
// family and page, the re-layout after resizes (online only) with the reloads it asks for, the
// column count sent with requests, and activation from the resource table.

#include "ProcessLogTest.h"

#include "modules/size/SizeControllerModule.h"
#include "modules/resources/AppResources.h"

#include "common/HouseKeeper.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "common/settings/SettingsContainer.h"

#include <QMarginsF>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace Wavoret::Testing {
namespace {

using namespace std::chrono_literals;
using Common::AppWorkingMode;
using Common::DeviceFamily;
using Common::FrameName;
using Common::HouseKeeper;
using Common::SizeRanges;
using Common::Settings::ApplicationSettings;
using Common::Settings::LocalSettings;
using Shared::Model::GridViewSizesModel;
using Shared::ViewModel::Modules::Size::ISizedPage;
using Shared::ViewModel::Modules::Size::SizeControllerModule;
using Shared::ViewModel::Modules::AppResources;

// The delay given to each module, after which a resize is laid out. The tests wait five times as
// long when they want to see that nothing more happens.
constexpr auto INTERVAL = 10ms;

// A page whose sizes the tests set by hand. The constructor emits nothing, so a module learns of
// the first sizes through SetPage and of later ones through SizeChanged.
class FakePage : public ISizedPage {
public:
    FakePage(QString name, double width, double height = 600, double windowHeight = 700)
        : name(std::move(name)), width(width), height(height), windowHeight(windowHeight)
    {
    }

    QString Name() const override { return name; }
    double ActualWidth() const override { return width; }
    double ActualHeight() const override { return height; }
    double WindowHeight() const override { return windowHeight; }

    // The three sizes are stored before the signal goes out, so a slot that reads the page while
    // handling it sees the new values.
    void Resize(double newWidth, double newHeight, double newWindowHeight)
    {
        width = newWidth;
        height = newHeight;
        windowHeight = newWindowHeight;
        Q_EMIT SizeChanged();
    }

private:
    QString name;
    double width;
    double height;
    double windowHeight;
};

// Padding 10 + 10 around the panel, no toolbar margin: a page 420 wide has a panel of 400.
QVariantHash TestResources()
{
    // The desktop and phone tiles differ in both sizes, so taking the wrong family shows. The
    // value types matter too: activation rejects a text in place of margins and an int in place of
    // a double.
    return {
        {QStringLiteral("Thickness_TabView_MainPanel_Padding"), QVariant::fromValue(QMarginsF(10, 5, 10, 5))},
        {QStringLiteral("Thickness_panelToolbarBackgroundAndControls_Margin"), QVariant::fromValue(QMarginsF())},
        {QStringLiteral("Double_Tile_Desktop_WidthPlusMargin"), 226.6},
        {QStringLiteral("Double_Tile_Desktop_HeightPlusMargin"), 180.0},
        {QStringLiteral("Double_Tile_Phone_WidthPlusMargin"), 110.0},
        {QStringLiteral("Double_Tile_Phone_HeightPlusMargin"), 120.0},
    };
}

// The resource table, the working mode and the device family are shared by the whole process. They
// are set up here for each test, and the table and the mode are put back at the end.
class SizeControllerModuleTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        // Replace returns the table it displaces, which TearDown needs to restore it.
        previousResources = AppResources::Replace(TestResources());
        previousMode = HouseKeeper::ApplicationWorkingMode();
        // Online is the starting point because a resize has no effect in the offline modes.
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::ONLINE);
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    }

    void TearDown() override
    {
        HouseKeeper::SetApplicationWorkingMode(previousMode);
        AppResources::Replace(previousResources);
        // Written now, while the home folder is still there: at exit it is gone first.
        Common::Settings::SettingsContainer::Install(nullptr);
        ProcessLogTest::TearDown();
    }

    // A module activated for the family, whose reloads are recorded.
    std::unique_ptr<SizeControllerModule> Module(DeviceFamily family = DeviceFamily::DESKTOP)
    {
        // The family has to be set before the activation, which picks the default tile by it.
        LocalSettings::SetDeviceFamily(family);
        auto module = std::make_unique<SizeControllerModule>(INTERVAL);
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the module.
        EXPECT_TRUE(module->ActivateModule());
        // The co_return makes the lambda a coroutine, as the callback's type asks for. It captures
        // the fixture, which outlives the modules because the tests hold them as locals.
        module->SetPageRefresh([this](FrameName page) -> QCoro::Task<> {
            refreshed.push_back(page);
            co_return;
        });
        return module;
    }

    // The pages the modules asked to reload, in order. It belongs to the fixture, so a test that
    // makes several modules has to clear it between them.
    std::vector<FrameName> refreshed;

private:
    QVariantHash previousResources;
    AppWorkingMode previousMode = AppWorkingMode::UNKNOWN;
};

TEST_F(SizeControllerModuleTest, PageWidthPicksTheBand)
{
    // Each limit is tried from both sides: 547.9 is still the lowest band, and 548 already belongs
    // to the next.
    const struct {
        double width;
        SizeRanges band;
    } rows[] = {
        {547.9, SizeRanges::EQUAL_OR_MORE_THEN_0},   {548, SizeRanges::EQUAL_OR_MORE_THEN_548},
        {719.9, SizeRanges::EQUAL_OR_MORE_THEN_548}, {720, SizeRanges::EQUAL_OR_MORE_THEN_720},
        {899.9, SizeRanges::EQUAL_OR_MORE_THEN_720}, {900, SizeRanges::EQUAL_OR_MORE_THEN_900},
    };
    auto module = Module();
    for (const auto &row : rows) {
        // Starting from the highest band, the lower rows pass only if SetPage works out a new one.
        module->set_Ranges(SizeRanges::EQUAL_OR_MORE_THEN_900);
        FakePage page(QStringLiteral("radioPage"), row.width);
        module->SetPage(&page);
        EXPECT_EQ(module->Ranges(), row.band) << row.width;
        // The page is destroyed at the end of this round while the module lives on, so it is taken
        // away first.
        module->SetPage(nullptr);
    }
}

// At 548 and above, desktop and Xbox pages get a fixed 200 for both widths. Below that, and on
// mobile even at 1000, the title takes what the page leaves: 500 - 240 = 260 on the radio page and
// 500 - 192 = 308 on the episode page. At a width of 200 the sum would be -40, and the result is
// held at 0.
TEST_F(SizeControllerModuleTest, TitleAndSearchWidthsFollowTheFamilyAndThePage)
{
    // the search width is set to 150 before each page; -1 in searchWidth: it keeps that value
    const struct {
        DeviceFamily family;
        const char *page;
        double width;
        int titleWidth;
        int searchWidth;
    } rows[] = {
        {DeviceFamily::DESKTOP, "radioPage", 1000, 200, 200},
        {DeviceFamily::DESKTOP, "radioPage", 548, 200, 200},
        {DeviceFamily::DESKTOP, "radioPage", 500, 500 - 240, -1},
        {DeviceFamily::DESKTOP, "episodePage", 500, 500 - 192, -1},
        {DeviceFamily::MOBILE, "radioPage", 1000, 1000 - 240, -1},
        {DeviceFamily::XBOX, "radioPage", 1000, 200, 200},
        // narrower than the toolbar's buttons: no room, not a negative width
        {DeviceFamily::DESKTOP, "radioPage", 200, 0, -1},
    };
    for (const auto &row : rows) {
        auto module = Module(row.family);
        // 150 is not a width that the module sets in these rows, so finding it afterwards means
        // that the search width was left alone.
        module->set_SearchMaxWidth(150);
        // The spy is attached before the page, so it counts the changes made by SetPage itself.
        // One layout must notify of the title once.
        QSignalSpy title(module.get(), &SizeControllerModule::TitleMaxWidthChanged);
        FakePage page(QString::fromLatin1(row.page), row.width);
        module->SetPage(&page);
        EXPECT_EQ(module->TitleMaxWidth(), row.titleWidth) << row.page << " " << row.width;
        EXPECT_EQ(module->SearchMaxWidth(), row.searchWidth == -1 ? 150 : row.searchWidth) << row.width;
        EXPECT_EQ(title.count(), 1);
    }
}

TEST_F(SizeControllerModuleTest, ColumnsAndTilesFollowTheFamilyAndThePage)
{
    // The panel is the page width less 20 of padding. On the desktop the tile keeps its resource
    // size and the columns follow: 1000 / 226 gives 4, while 100 / 226 gives 0 and is raised to 1.
    // On mobile and Xbox the tile is a square fitted to the panel: 400 over 3 columns gives 133,
    // and 600 over 6 gives 100.
    const struct {
        DeviceFamily family;
        const char *page;
        double pageWidth;
        int columns;
        double tileWidth;
        double tileHeight;
    } rows[] = {
        // tiles as wide as the whole resource width fit into the panel: 1000 / 226 (from 226.6)
        {DeviceFamily::DESKTOP, "radioPage", 1020, 4, 226.6, 180},
        // a panel narrower than one tile still has one column
        {DeviceFamily::DESKTOP, "radioPage", 120, 1, 226.6, 180},
        {DeviceFamily::MOBILE, "radioPage", 420, 3, 133, 133},
        {DeviceFamily::MOBILE, "singleRadioPage", 420, 3, 125, 125},
        {DeviceFamily::XBOX, "radioPage", 620, 6, 100, 100},
    };
    for (const auto &row : rows) {
        auto module = Module(row.family);
        FakePage page(QString::fromLatin1(row.page), row.pageWidth);
        module->SetPage(&page);
        EXPECT_EQ(module->CurrentColumnsNumber(), row.columns) << row.page << " " << row.pageWidth;
        // The server and local grids have separate records, and one layout must fill both alike.
        for (const auto &sizes : {module->ServerGridViewSizes(), module->LocalGridViewSizes()}) {
            EXPECT_EQ(sizes->GridViewMaxWidth(), row.pageWidth - 20);
            EXPECT_EQ(sizes->GridViewItemMaxWidth(), row.tileWidth) << row.page << " " << row.pageWidth;
            EXPECT_EQ(sizes->GridViewItemMaxHeight(), row.tileHeight);
        }
        // The menu's limit comes from the window height of 700, not from the page height of 600:
        // 0.8 * 700 = 560.
        EXPECT_EQ(module->ContextMenuMaxHeight(), 0.8 * 700);
    }
}

TEST_F(SizeControllerModuleTest, ActivationPutsTheFamilysDefaultTileIntoBothRecords)
{
    // Tablets share the desktop tile and Xbox shares the phone tile.
    const struct {
        DeviceFamily family;
        double width;
        double height;
    } rows[] = {
        {DeviceFamily::DESKTOP, 226.6, 180},
        {DeviceFamily::TABLET, 226.6, 180},
        {DeviceFamily::MOBILE, 110, 120},
        {DeviceFamily::XBOX, 110, 120},
    };
    for (const auto &row : rows) {
        auto module = Module(row.family);
        for (const auto &sizes : {module->ServerGridViewSizes(), module->LocalGridViewSizes()}) {
            // No page has been set yet, so there is no panel to measure. The tile sizes come from
            // the resources alone.
            EXPECT_EQ(sizes->GridViewMaxWidth(), 0);
            EXPECT_EQ(sizes->GridViewItemMaxWidth(), row.width) << int(row.family);
            EXPECT_EQ(sizes->GridViewItemMaxHeight(), row.height);
        }
    }
}

TEST_F(SizeControllerModuleTest, EveryActivationKeepsTheRecordsThatGridsAreBoundTo)
{
    auto module = Module(DeviceFamily::MOBILE);
    // Stands for a grid that took the record once and keeps it. It must go on seeing new sizes
    // through this same pointer.
    const auto bound = module->ServerGridViewSizes();
    FakePage page(QStringLiteral("radioPage"), 420);
    // The page changes the tile to 133, so the 226.6 at the end can only have been written by the
    // second activation.
    module->SetPage(&page);

    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    ASSERT_TRUE(module->ActivateModule());
    EXPECT_EQ(module->ServerGridViewSizes(), bound);
    EXPECT_EQ(bound->GridViewItemMaxWidth(), 226.6);
}

TEST_F(SizeControllerModuleTest, AMissingOrMistypedResourceFailsTheActivationAndChangesNothing)
{
    // Each row spoils one resource, by removing it or by giving it another type. The int 226 is
    // refused although it would convert to a double without loss, so the type is compared
    // strictly.
    const struct {
        const char *key;
        QVariant value; // invalid: the key is removed
        const char *why;
    } rows[] = {
        {"Thickness_TabView_MainPanel_Padding", {}, " is missing"},
        {"Double_Tile_Desktop_HeightPlusMargin", {}, " is missing"},
        {"Thickness_panelToolbarBackgroundAndControls_Margin", QStringLiteral("0,0,0,0"), " is of another type"},
        {"Double_Tile_Desktop_WidthPlusMargin", 226, " is of another type"},
    };
    // One good activation comes first, so that there are known sizes, 226.6 wide, which the
    // failing ones must leave as they are.
    auto module = Module();
    for (const auto &row : rows) {
        // had the rest been taken, the tiles would be 300 wide
        QVariantHash resources = TestResources();
        // The changed width is put in before the row's own fault, because the last row faults this
        // very key and must win over the 300.
        resources[QStringLiteral("Double_Tile_Desktop_WidthPlusMargin")] = 300.0;
        if (row.value.isValid())
            resources[QString::fromLatin1(row.key)] = row.value;
        else
            resources.remove(QString::fromLatin1(row.key));
        AppResources::Replace(resources);

        EXPECT_FALSE(module->ActivateModule()) << row.key;
        // The old width shows that the resources are checked before the records are touched.
        // Taking them one by one would leave a mix of old and new sizes after a failure.
        EXPECT_EQ(module->ServerGridViewSizes()->GridViewItemMaxWidth(), 226.6) << row.key;
        // The log may still hold the entries of earlier rows. The keys are different in each row,
        // so a match here belongs to this one.
        EXPECT_TRUE(LogText().contains(QStringLiteral("SizeControllerModule : ActivateModule : Error\r\n") +
                                       QLatin1String(row.key) + QLatin1String(row.why)))
            << row.key;
        AppResources::Replace(TestResources());
    }
}

TEST_F(SizeControllerModuleTest, ATileSizeBelowOnePixelFailsTheActivation)
{
    // its whole part divides the panel into columns
    QVariantHash resources = TestResources();
    // The whole part of 0.5 is 0, which would make the column count a division by zero.
    resources[QStringLiteral("Double_Tile_Desktop_WidthPlusMargin")] = 0.5;
    AppResources::Replace(resources);
    // Built directly instead of through Module(), which expects the activation to succeed.
    SizeControllerModule module(INTERVAL);

    EXPECT_FALSE(module.ActivateModule());
    EXPECT_TRUE(LogText().contains(QStringLiteral("SizeControllerModule : ActivateModule : Error\r\n"
                                                  "the tile size is below 1")));
}

TEST_F(SizeControllerModuleTest, ResizesAreLaidOutOnceTheSizeIsStill)
{
    auto module = Module();
    FakePage page(QStringLiteral("radioPage"), 1020);
    // The first layout happens within SetPage, without waiting for the interval: 1020 - 20 gives
    // the 1000 that is still expected after the resizes.
    module->SetPage(&page);
    const auto sizes = module->ServerGridViewSizes();

    // The three resizes follow one another without a wait, so they fall into one interval. Their
    // window heights differ to show that the menu has followed the last: 0.8 * 1000 = 800.
    page.Resize(640, 600, 800);
    page.Resize(700, 600, 900);
    page.Resize(500, 600, 1000);
    // the context menu follows each resize at once, the rest waits for the re-layout
    EXPECT_EQ(module->ContextMenuMaxHeight(), 800);
    EXPECT_EQ(sizes->GridViewMaxWidth(), 1000);
    EXPECT_TRUE(refreshed.empty());

    ASSERT_TRUE(WaitUntil([&] { return !refreshed.empty(); }));
    // Goes on waiting after the first reload, so that a second one, left over from the earlier
    // resizes, would be recorded too.
    QTest::qWait(5 * INTERVAL.count());
    EXPECT_EQ(refreshed, std::vector{FrameName::RADIO});
    // The last width alone counts: 500 - 20 = 480, and 480 / 226 gives 2 columns. A page 500 wide
    // is also below 548, hence the lowest band.
    EXPECT_EQ(sizes->GridViewMaxWidth(), 480);
    EXPECT_EQ(module->CurrentColumnsNumber(), 2);
    EXPECT_EQ(module->Ranges(), SizeRanges::EQUAL_OR_MORE_THEN_0);
}

TEST_F(SizeControllerModuleTest, AReLayoutWaitsForAPageWithASize)
{
    auto module = Module();
    FakePage page(QStringLiteral("dashboardPage"), 1020);
    module->SetPage(&page);

    // A page may report zero sizes for a while. Laying it out then would give a panel with no room
    // and a reload for nothing.
    page.Resize(0, 0, 800);
    QTest::qWait(5 * INTERVAL.count());
    EXPECT_TRUE(refreshed.empty());

    // Once the page has a size again, the layout and the reload must still come, with 720 - 20 =
    // 700 for the panel.
    page.Resize(720, 600, 800);
    ASSERT_TRUE(WaitUntil([&] { return !refreshed.empty(); }));
    EXPECT_EQ(refreshed, std::vector{FrameName::DASHBOARD});
    EXPECT_EQ(module->ServerGridViewSizes()->GridViewMaxWidth(), 700);
}

TEST_F(SizeControllerModuleTest, OfflineAResizeChangesNothing)
{
    for (const AppWorkingMode mode :
         {AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS, AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS}) {
        auto module = Module();
        FakePage page(QStringLiteral("radioPage"), 1020, 600, 700);
        module->SetPage(&page);
        // The mode changes after the page is set, so the first layout is a normal one and there
        // are sizes to keep: a panel of 1000 and a menu of 560.
        HouseKeeper::SetApplicationWorkingMode(mode);

        page.Resize(500, 600, 1000);
        QTest::qWait(5 * INTERVAL.count());
        // The menu follows a resize at once when online, so its old height shows that the resize
        // is dropped right away and not just its later layout.
        EXPECT_EQ(module->ContextMenuMaxHeight(), 0.8 * 700);
        EXPECT_EQ(module->ServerGridViewSizes()->GridViewMaxWidth(), 1000);
        EXPECT_TRUE(refreshed.empty());
        // The next round activates a new module and sets its page, which should again start
        // online. TearDown would restore the mode too late for that.
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::ONLINE);
    }
}

TEST_F(SizeControllerModuleTest, TheLayoutStyleDecidesReloadsAndTheColumnCountSent)
{
    // columns: what GetActualColumnNumber(false) answers, -1 for none; 4 columns at 1020
    const struct {
        // The dashboard reloads and sends its columns whatever the style. The radio and podcast
        // pages do neither in the "List" style, but do both in the others tried here.
        // singleRadioPage has a column count yet is not reloaded after a resize.
        const char *page;
        const char *layoutStyle;
        // The page to reload after a resize, or nullopt if the new layout must not ask for one.
        std::optional<FrameName> reload;
        int columns;
    } rows[] = {
        {"dashboardPage", "List", FrameName::DASHBOARD, 4},
        {"dashboardPage", "", FrameName::DASHBOARD, 4},
        {"radioPage", "List", std::nullopt, -1},
        {"radioPage", "", FrameName::RADIO, 4},
        {"radioPage", "Tile", FrameName::RADIO, 4},
        {"podcastPage", "List", std::nullopt, -1},
        {"podcastPage", "", FrameName::PODCAST, 4},
        {"singleRadioPage", "", std::nullopt, 4},
        {"episodePage", "List", std::nullopt, -1},
    };
    for (const auto &row : rows) {
        ApplicationSettings::SetLayoutStyle(QString::fromLatin1(row.layoutStyle));
        // Drops what the row before recorded, since the list outlives the module of each round.
        refreshed.clear();
        auto module = Module();
        FakePage page(QString::fromLatin1(row.page), 1020);
        module->SetPage(&page);
        EXPECT_EQ(module->GetActualColumnNumber(false), row.columns) << row.page << " " << row.layoutStyle;
        // With true the style is left out of account, so the count is 4 even in the rows where
        // false gives -1.
        EXPECT_EQ(module->GetActualColumnNumber(true), 4);

        // Some rows expect no reload, so a reload cannot be the sign that the layout is done. The
        // width signal is used instead, and it comes even though the width stays at 1020 and just
        // the height changes.
        QSignalSpy laidOut(module->ServerGridViewSizes().get(), &GridViewSizesModel::GridViewMaxWidthChanged);
        page.Resize(1020, 500, 700);
        ASSERT_TRUE(WaitUntil([&] { return laidOut.count() > 0; })) << row.page;
        // Turns the optional into a list of one page or none, so that an extra reload fails the
        // comparison as well as a missing one.
        const auto expected = row.reload ? std::vector{*row.reload} : std::vector<FrameName>{};
        EXPECT_EQ(refreshed, expected) << row.page << " " << row.layoutStyle;
    }
}

TEST_F(SizeControllerModuleTest, WithoutAPageThereIsNoColumnCount)
{
    auto module = Module();
    // An activated module has tile sizes but no panel to divide, and -1 says so. A 0 could be
    // taken for a count.
    EXPECT_EQ(module->GetActualColumnNumber(true), -1);

    // Held by pointer so that the test can destroy the page while the module still has it.
    auto page = std::make_unique<FakePage>(QStringLiteral("radioPage"), 1020);
    module->SetPage(page.get());
    ASSERT_EQ(module->GetActualColumnNumber(true), 4);
    module->SetPage(nullptr);
    EXPECT_EQ(module->GetActualColumnNumber(true), -1);

    // a page that goes away without leaving is no page either
    module->SetPage(page.get());
    // The page is destroyed without SetPage(nullptr) before it. The module has to notice this by
    // itself, since reading the width through the old pointer would touch freed memory.
    page.reset();
    EXPECT_EQ(module->GetActualColumnNumber(true), -1);
}

} // namespace
} // namespace Wavoret::Testing
