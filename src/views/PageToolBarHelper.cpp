#include "PageToolBarHelper.h"

#include "common/logs/ImprovedLogger.h"
#include "modules/size/SizeControllerModule.h"

namespace Wavoret::Shared::Views {

namespace {

// The search box with the title's room and the two buttons it covers.
constexpr int SEARCH_EXTRA_WIDTH = 144;
constexpr int TILE_FIELD_SEARCH_WIDTH = 200;

} // namespace

PageToolBarHelper::PageToolBarHelper(QString pageName, QObject *toolBar)
    : pageName(std::move(pageName)), toolBar(toolBar)
{
}

void PageToolBarHelper::ExpandSearchField(SizeControllerModule *sizeController) const
{
    if (!Switch(true, "ExpandSearchField"))
        return;
    if (sizeController == nullptr)
        return Fail("ExpandSearchField");
    sizeController->set_SearchMaxWidth(sizeController->TitleMaxWidth() + SEARCH_EXTRA_WIDTH);
}

void PageToolBarHelper::ExpandTileField(SizeControllerModule *sizeController) const
{
    if (!Switch(false, "ExpandTileField"))
        return;
    if (sizeController == nullptr)
        return Fail("ExpandTileField");
    sizeController->set_SearchMaxWidth(TILE_FIELD_SEARCH_WIDTH);
}

bool PageToolBarHelper::Switch(bool search, const char *handlerName) const
{
    const struct {
        const char *name;
        bool visibleWhileSearching;
    } elements[] = {
        {"backButton", false}, {"homeButton", false}, {"searchButton", false}, {"toolbarCommandBar", false},
        {"titleGrid", false},  {"closeButton", true}, {"searchGrid", true},
    };
    for (const auto &element : elements) {
        QObject *found = toolBar ? toolBar->findChild<QObject *>(QLatin1String(element.name)) : nullptr;
        if (found == nullptr) {
            Fail(handlerName);
            return false;
        }
        found->setProperty("visible", element.visibleWhileSearching == search);
    }
    return true;
}

void PageToolBarHelper::Fail(const char *handlerName) const
{
    Common::Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("CATCH ERROR : ") + pageName + QStringLiteral(" : ") + QLatin1String(handlerName), QString()});
}

void PageToolBarHelper::GoToWidthState(const QString &stateName) const
{
    if (toolBar)
        toolBar->setProperty("widthState", stateName);
}

void PageToolBarHelper::GoToSizeState(const QString &stateName) const
{
    if (toolBar)
        toolBar->setProperty("sizeState", stateName);
}

void PageToolBarHelper::ShowAttachedFlyout(QObject *sender)
{
    if (sender != nullptr)
        QMetaObject::invokeMethod(sender, "showAttachedFlyout");
}

} // namespace Wavoret::Shared::Views
