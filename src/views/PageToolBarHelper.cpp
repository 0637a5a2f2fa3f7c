/*
 * Keeps the state of a page's tool bar: which field is expanded, whether the close button shows,
 * and the names of the visual states for the current size. GetToolBarStates turns a page size into
 * enum values, the two name functions turn those into state names, and the GoTo methods store a
 * name. Each change of state is announced through the same StateChanged signal.
 */
#include "PageToolBarHelper.h"

#include "common/logs/ImprovedLogger.h"
#include "modules/size/SizeControllerModule.h"

namespace Wavoret::Shared::Views {

namespace {

// The search box with the title's room and the two buttons it covers.
constexpr int SEARCH_EXTRA_WIDTH = 144;
constexpr int TILE_FIELD_SEARCH_WIDTH = 200;

} // namespace

PageToolBarHelper::PageToolBarHelper(QString pageName, QObject *parent) : QObject(parent), pageName(std::move(pageName))
{
}

void PageToolBarHelper::ExpandSearchField(SizeControllerModule *sizeController)
{
    // Switched before the null check, so the field still expands without a size controller; only
    // its width stays unset and the failure is logged.
    Switch(true, true);
    if (sizeController == nullptr)
        return Fail("ExpandSearchField");
    // With a title width of 300 the search box may grow to 300 + 144 = 444.
    sizeController->set_SearchMaxWidth(sizeController->TitleMaxWidth() + SEARCH_EXTRA_WIDTH);
}

void PageToolBarHelper::ExpandTileField(SizeControllerModule *sizeController)
{
    Switch(false, true);
    if (sizeController == nullptr)
        return Fail("ExpandTileField");
    sizeController->set_SearchMaxWidth(TILE_FIELD_SEARCH_WIDTH);
}

void PageToolBarHelper::ShowSearchFieldOnly()
{
    Switch(true, false);
}

void PageToolBarHelper::Switch(bool search, bool closeVisible)
{
    // Both flags are set before the one signal, so listeners never see a half-changed pair.
    searching = search;
    closeButtonVisible = closeVisible;
    Q_EMIT StateChanged();
}

void PageToolBarHelper::Fail(const char *handlerName) const
{
    Common::Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("CATCH ERROR : ") + pageName + QStringLiteral(" : ") + QLatin1String(handlerName), QString()});
}

// The family is tested before any size, so a phone gets the phone states whatever its width.
// Otherwise the lower bounds are inclusive: 800 x 600 gives State_720 with the big size, 800 x 500
// State_720 with the small one, and a width of exactly 900 gives State_900.
PageToolBarHelper::ToolBarStates PageToolBarHelper::GetToolBarStates(double width, double height,
                                                                      Common::DeviceFamily family)
{
    if (family == Common::DeviceFamily::MOBILE)
        return {PageToolBarStates::ToolBar_State_Phone, PageToolBarSizes::ToolBar_Phone_Size_Small};
    // Below 548 the bar is small at any height: 500 x 900 still gives State_0 and the small size.
    if (width < 548)
        return {PageToolBarStates::ToolBar_State_0, PageToolBarSizes::ToolBar_Desktop_Size_Small};
    const PageToolBarSizes size =
        height < 548 ? PageToolBarSizes::ToolBar_Desktop_Size_Small : PageToolBarSizes::ToolBar_Desktop_Size_Big;
    if (width < 720)
        return {PageToolBarStates::ToolBar_State_548, size};
    if (width < 900)
        return {PageToolBarStates::ToolBar_State_720, size};
    return {PageToolBarStates::ToolBar_State_900, size};
}

QString PageToolBarHelper::WidthStateName(PageToolBarStates state)
{
    switch (state) {
    case PageToolBarStates::ToolBar_State_0:
        return QStringLiteral("VisualSize_Desktop_ToolBar_0");
    case PageToolBarStates::ToolBar_State_548:
        return QStringLiteral("VisualSize_Desktop_ToolBar_548");
    case PageToolBarStates::ToolBar_State_720:
        return QStringLiteral("VisualSize_Desktop_ToolBar_720");
    case PageToolBarStates::ToolBar_State_900:
        return QStringLiteral("VisualSize_Desktop_ToolBar_900");
    // The phone state leaves the switch and shares the final return, which also serves as the
    // fallback for a value outside the enum.
    case PageToolBarStates::ToolBar_State_Phone:
        break;
    }
    return QStringLiteral("VisualSize_Phone_ToolBar");
}

QString PageToolBarHelper::SizeStateName(PageToolBarSizes size)
{
    switch (size) {
    case PageToolBarSizes::ToolBar_Desktop_Size_Small:
        return QStringLiteral("VisualSize_Desktop_ToolBar_Small_Size");
    case PageToolBarSizes::ToolBar_Desktop_Size_Big:
        return QStringLiteral("VisualSize_Desktop_ToolBar_Big_Size");
    case PageToolBarSizes::ToolBar_Phone_Size_Small:
        break;
    }
    return QStringLiteral("VisualSize_Phone_ToolBar_Small_Size");
}

void PageToolBarHelper::GoToWidthState(const QString &stateName)
{
    // The name is stored unchecked, and the signal is sent even when it equals the current one.
    widthState = stateName;
    Q_EMIT StateChanged();
}

void PageToolBarHelper::GoToSizeState(const QString &stateName)
{
    sizeState = stateName;
    Q_EMIT StateChanged();
}

} // namespace Wavoret::Shared::Views
