/*
 * Turns the size of the page in front into layout numbers, passed along in the current* fields:
 * width band, panel width, columns, tile size, then the copy into both sizes records. SetPage runs
 * these steps at once; a resize only starts a timer, whose tick runs the same steps and then asks
 * for a reload of the listing. ActivateModule has to succeed before a sized page is laid out,
 * because the column count divides by the tile width it reads.
 */
#include "SizeControllerModule.h"

#include "modules/resources/AppResources.h"

#include "common/HouseKeeper.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Wavoret::Shared::ViewModel::Modules::Size {

using Common::DeviceFamily;
using Common::FrameName;
using Common::SizeRanges;
using Common::Settings::ApplicationSettings;
using Common::Settings::LocalSettings;

namespace {

// The toolbar's buttons beside the title, each 48 wide.
constexpr double TOOLBAR_BUTTON_WIDTH = 48;
constexpr double CONTEXT_MENU_SHARE = 0.8;
constexpr double SINGLE_RADIO_TILE_SHRINK = 8;

// These two families share the phone tile resources and get square tiles computed from the panel
// width; the others keep the tile size from the resources.
bool IsPhoneOrConsole(DeviceFamily family)
{
    return family == DeviceFamily::MOBILE || family == DeviceFamily::XBOX;
}

bool IsListLayout()
{
    return ApplicationSettings::LayoutStyle() == QLatin1String("List");
}

// The resource of the key when it holds a T; otherwise nothing, and why goes into failure unless an
// earlier lookup failed.
template<typename T>
std::optional<T> Resource(const char *key, QString &failure)
{
    const std::optional<QVariant> value = AppResources::Find(QLatin1String(key));
    // The type has to match exactly, without conversion: an int stored under a key read as double
    // counts as another type.
    if (!value || value->metaType() != QMetaType::fromType<T>()) {
        if (failure.isEmpty())
            failure = QLatin1String(key)
                + (value ? QStringLiteral(" is of another type") : QStringLiteral(" is missing"));
        return std::nullopt;
    }
    return value->value<T>();
}

} // namespace

SizeControllerModule::SizeControllerModule(std::chrono::milliseconds relayoutInterval)
{
    // The timer repeats by default; Relayout stops it, so a burst of resizes ends in one layout.
    dispatcherTimer.setInterval(relayoutInterval);
    connect(&dispatcherTimer, &QTimer::timeout, this, &SizeControllerModule::dispatcherTimer_Tick);
}

SizeControllerModule::~SizeControllerModule() = default;

bool SizeControllerModule::ActivateModule()
{
    const bool phoneSizes = IsPhoneOrConsole(LocalSettings::DeviceFamily());
    QString failure;
    const auto padding = Resource<QMarginsF>("Thickness_TabView_MainPanel_Padding", failure);
    const auto margin = Resource<QMarginsF>("Thickness_panelToolbarBackgroundAndControls_Margin", failure);
    const auto width = Resource<double>(
        phoneSizes ? "Double_Tile_Phone_WidthPlusMargin" : "Double_Tile_Desktop_WidthPlusMargin", failure);
    const auto height = Resource<double>(
        phoneSizes ? "Double_Tile_Phone_HeightPlusMargin" : "Double_Tile_Desktop_HeightPlusMargin", failure);
    // The width divides the panel into columns: below one pixel there would be no whole tile.
    if (failure.isEmpty() && !(*width >= 1 && *height >= 1))
        failure = QStringLiteral("the tile size is below 1");
    if (!failure.isEmpty()) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("SizeControllerModule : ActivateModule : Error"), failure});
        return false;
    }
    // An empty failure means that all four lookups gave a value, so the optionals can be read
    // unchecked. The fields are written only from here on, which keeps the earlier measures whole
    // when a lookup fails.
    pagePadding = *padding;
    toolbarMargin = *margin;
    // The column count uses whole pixels while the default width keeps its fraction: 160.5 gives a
    // tileSize of 160 and a defaultTileWidth of 160.5.
    tileSize = static_cast<int>(*width);
    defaultTileWidth = *width;
    defaultTileHeight = *height;
    // No layout runs here, so a page already in front shows these defaults until its next layout.
    for (const auto &sizes : {serverGridViewSizes, localGridViewSizes}) {
        sizes->set_GridViewItemMaxWidth(defaultTileWidth);
        sizes->set_GridViewItemMaxHeight(defaultTileHeight);
    }
    return true;
}

void SizeControllerModule::SetPage(ISizedPage *newPage)
{
    // Without this the page that was left would go on starting the timer, and setting the same
    // page twice would connect it twice.
    if (currentPage)
        disconnect(currentPage, &ISizedPage::SizeChanged, this, &SizeControllerModule::Page_SizeChanged);
    currentPage = newPage;
    if (!currentPage)
        return;
    connect(currentPage, &ISizedPage::SizeChanged, this, &SizeControllerModule::Page_SizeChanged);
    // A page that has no size yet is laid out later, through its SizeChanged signal.
    if (HasSizedPage()) {
        GetCurrentRange();
        CalculateParameters();
        SetParameters();
        CalculateContextMenuHeight();
    }
}

// Outside the online mode a resize changes nothing, not even the context menu height; the next
// resize while online or the next SetPage catches up.
void SizeControllerModule::Page_SizeChanged()
{
    if (Common::HouseKeeper::ApplicationWorkingMode() != Common::AppWorkingMode::ONLINE)
        return;
    CalculateContextMenuHeight();
    // A start while it runs begins the interval anew: the layout follows the last size change.
    dispatcherTimer.start();
}

void SizeControllerModule::dispatcherTimer_Tick()
{
    // Without a sized page the timer keeps running and looks again at its next tick.
    if (HasSizedPage())
        Relayout();
}

// A QCoro task starts running when called, so the layout is complete before the tick returns; the
// tick drops the task and does not wait for the reload.
QCoro::Task<> SizeControllerModule::Relayout()
{
    // Stopped before the reload is awaited: a resize that arrives meanwhile starts the timer again
    // and is not lost.
    dispatcherTimer.stop();
    GetCurrentRange();
    CalculateParameters();
    SetParameters();
    co_await ApplyNewParameters();
}

bool SizeControllerModule::HasSizedPage() const
{
    return currentPage && currentPage->ActualWidth() > 0 && currentPage->ActualHeight() > 0;
}

void SizeControllerModule::GetCurrentRange()
{
    // Each lower bound belongs to its band: a width of 548 is in the second band, 547.9 still in
    // the first.
    const double width = currentPage->ActualWidth();
    if (width < 548)
        ranges = SizeRanges::EQUAL_OR_MORE_THEN_0;
    else if (width < 720)
        ranges = SizeRanges::EQUAL_OR_MORE_THEN_548;
    else if (width < 900)
        ranges = SizeRanges::EQUAL_OR_MORE_THEN_720;
    else
        ranges = SizeRanges::EQUAL_OR_MORE_THEN_900;
}

// The order matters, as each step takes the result of the one before. On a desktop with a panel of
// 1000 and a tile of 160, 1000 / 160 = 6.25 gives 6 columns, and the tiles keep their default
// size.
void SizeControllerModule::CalculateParameters()
{
    currentPanelWidth = CalculatePanelParameters();
    currentColumnsNumber = CalculateColumnsNumber(currentPanelWidth);
    currentTileWidth = CalculateTileWidth(currentPanelWidth, currentColumnsNumber);
    currentTileHeight = CalculateTileHeight(currentPanelWidth, currentColumnsNumber);
}

// Returns the panel width and, as a side effect, sets the title width and on wide pages the search
// width.
double SizeControllerModule::CalculatePanelParameters()
{
    const double width = currentPage->ActualWidth();
    if (LocalSettings::DeviceFamily() == DeviceFamily::MOBILE || width < 548) {
        // One button width more than the count is set aside. With a page of 400 and toolbar
        // margins of 10 on each side, the title gets 400 - 20 - 48 * 5 = 140, and on episodePage
        // 400 - 20 - 48 * 4 = 188.
        const int buttons = currentPage->Name() == QLatin1String("episodePage") ? 3 : 4;
        const double title =
            width - toolbarMargin.left() - toolbarMargin.right() - TOOLBAR_BUTTON_WIDTH * (buttons + 1);
        // A page narrower than its toolbar leaves no room for the title, not a negative width.
        set_TitleMaxWidth(std::max(0, static_cast<int>(title)));
    } else {
        // The narrow branch leaves the search width as it was; only this one sets it.
        set_TitleMaxWidth(200);
        set_SearchMaxWidth(200);
    }
    return width - pagePadding.left() - pagePadding.right();
}

int SizeControllerModule::CalculateColumnsNumber(double panelWidth) const
{
    switch (LocalSettings::DeviceFamily()) {
    case DeviceFamily::MOBILE:
        return 3;
    case DeviceFamily::XBOX:
        return 6;
    default:
        // One column at least: the count goes to the service as the divider of its item count.
        return std::max(1, static_cast<int>(panelWidth / tileSize));
    }
}

double SizeControllerModule::CalculateTileWidth(double panelWidth, int columns) const
{
    return IsPhoneOrConsole(LocalSettings::DeviceFamily()) ? CalculateSquareTileSide(panelWidth, columns)
                                                           : defaultTileWidth;
}

double SizeControllerModule::CalculateTileHeight(double panelWidth, int columns) const
{
    // Height comes from the same panel width and columns as the width, which makes the tile
    // square. The phone height resource therefore holds only until the first layout.
    return IsPhoneOrConsole(LocalSettings::DeviceFamily()) ? CalculateSquareTileSide(panelWidth, columns)
                                                           : defaultTileHeight;
}

double SizeControllerModule::CalculateSquareTileSide(double panelWidth, int columns) const
{
    // Truncating keeps the row inside the panel: 350 / 3 gives 116, and three tiles take 348,
    // while 117 would need 351. On singleRadioPage the side becomes 108.
    const double side = std::trunc(panelWidth / columns);
    return currentPage->Name() == QLatin1String("singleRadioPage") ? side - SINGLE_RADIO_TILE_SHRINK : side;
}

void SizeControllerModule::SetParameters()
{
    for (const auto &sizes : {serverGridViewSizes, localGridViewSizes})
        sizes->set_GridViewMaxWidth(currentPanelWidth);
    for (const auto &sizes : {serverGridViewSizes, localGridViewSizes}) {
        sizes->set_GridViewItemMaxWidth(currentTileWidth);
        sizes->set_GridViewItemMaxHeight(currentTileHeight);
    }
}

QCoro::Task<> SizeControllerModule::ApplyNewParameters()
{
    // Calling an empty std::function would throw, so an unbound refresh ends here.
    if (!pageRefresh || !currentPage)
        co_return;
    // The page is not touched after the name is read, so it may go away while the reload is
    // awaited.
    const QString name = currentPage->Name();
    // In the list layout the item count of the radio and podcast lists does not follow the columns.
    if (name == QLatin1String("dashboardPage"))
        co_await pageRefresh(FrameName::DASHBOARD);
    else if (name == QLatin1String("radioPage") && !IsListLayout())
        co_await pageRefresh(FrameName::RADIO);
    else if (name == QLatin1String("podcastPage") && !IsListLayout())
        co_await pageRefresh(FrameName::PODCAST);
}

void SizeControllerModule::CalculateContextMenuHeight()
{
    // A window height of 800 gives 640; a page without a window gives 0.
    set_ContextMenuMaxHeight(currentPage ? CONTEXT_MENU_SHARE * currentPage->WindowHeight() : 0);
}

int SizeControllerModule::GetActualColumnNumber(bool ignoreLayoutRules) const
{
    if (!currentPage)
        return -1;
    // Matches the choice in ApplyNewParameters: the dashboard follows the columns in either
    // layout, the radio and podcast pages only outside the list layout. Change the two together.
    if (ignoreLayoutRules || currentPage->Name() == QLatin1String("dashboardPage") || !IsListLayout())
        return currentColumnsNumber;
    return -1;
}

template<typename T>
void SizeControllerModule::Store(T &field, T value, const char *name, void (SizeControllerModule::*changed)())
{
    // Stored before either signal goes out, so that a handler reading the property gets the new
    // value.
    field = value;
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
    Q_EMIT(this->*changed)();
}

void SizeControllerModule::set_SearchMaxWidth(int value)
{
    Store(searchMaxWidth, value, "SearchMaxWidth", &SizeControllerModule::SearchMaxWidthChanged);
}

void SizeControllerModule::set_TitleMaxWidth(int value)
{
    Store(titleMaxWidth, value, "TitleMaxWidth", &SizeControllerModule::TitleMaxWidthChanged);
}

void SizeControllerModule::set_ContextMenuMaxHeight(double value)
{
    Store(contextMenuMaxHeight, value, "ContextMenuMaxHeight", &SizeControllerModule::ContextMenuMaxHeightChanged);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Size
