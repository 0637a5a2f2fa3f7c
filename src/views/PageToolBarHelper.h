#pragma once
// What the directory pages do alike with their PageToolBar: switch it between the search box and the
// title with the navigation buttons (the search box as wide as the size module allows), name its
// width and height states, and open its context menu.
//
// Used on the user interface thread.

#include "model/enums/ApplicationEnums.h"

#include <QPointer>
#include <QString>

namespace Wavoret::Shared::ViewModel::Modules::Size {
class SizeControllerModule;
}

namespace Wavoret::Shared::Views {

class PageToolBarHelper {
public:
    using SizeControllerModule = ViewModel::Modules::Size::SizeControllerModule;

    // The toolbar's bands on the directory pages: by the window's width, and small or big by its height.
    enum class PageToolBarStates { ToolBar_State_0, ToolBar_State_548, ToolBar_State_720, ToolBar_State_900, ToolBar_State_Phone };
    enum class PageToolBarSizes { ToolBar_Desktop_Size_Small, ToolBar_Desktop_Size_Big, ToolBar_Phone_Size_Small };
    struct ToolBarStates {
        PageToolBarStates width;
        PageToolBarSizes size;
        bool operator==(const ToolBarStates &) const = default;
    };

    // The bands for a window of that size on the family.
    static ToolBarStates GetToolBarStates(double width, double height, Common::DeviceFamily family);
    // Their visual states' names ("VisualSize_Desktop_ToolBar_548", ...).
    static QString WidthStateName(PageToolBarStates state);
    static QString SizeStateName(PageToolBarSizes size);

    // pageName: the page's class name, for the log; toolBar: the page's PageToolBar, or null.
    PageToolBarHelper(QString pageName, QObject *toolBar);

    // A missing element or size module is logged as "CATCH ERROR : <page> : ExpandSearchField" (or
    // ExpandTileField); what changed before it stays changed.
    void ExpandSearchField(SizeControllerModule *sizeController) const;
    void ExpandTileField(SizeControllerModule *sizeController) const;
    // The search box alone, for a page whose toolbar is its search.
    void ShowSearchFieldOnly() const;

    // The toolbar's visual states by name ("VisualSize_Desktop_ToolBar_548", ...).
    void GoToWidthState(const QString &stateName) const;
    void GoToSizeState(const QString &stateName) const;

    // The context menu of the toolbar whose command button is sender, under that button.
    static void ShowAttachedFlyout(QObject *sender);

private:
    bool Switch(bool search, const char *handlerName) const;
    void Fail(const char *handlerName) const;

    const QString pageName;
    const QPointer<QObject> toolBar;
};

} // namespace Wavoret::Shared::Views
