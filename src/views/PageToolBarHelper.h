#pragma once
// The state of a directory page's PageToolBar, which the markup binds to: the search box or the title
// with the navigation buttons (the search box as wide as the size module allows), the width and height
// states by their names, and the page's wish to open the toolbar's context menu.
//
// Used on the user interface thread.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Size {
class SizeControllerModule;
}

namespace Wavoret::Shared::Views {

class PageToolBarHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each directory page has its own")
    // The search box instead of the title and the navigation buttons.
    Q_PROPERTY(bool Searching READ Searching NOTIFY StateChanged)
    // False only while the search box is the whole toolbar.
    Q_PROPERTY(bool CloseButtonVisible READ CloseButtonVisible NOTIFY StateChanged)
    Q_PROPERTY(QString WidthState READ WidthState NOTIFY StateChanged)
    Q_PROPERTY(QString SizeState READ SizeState NOTIFY StateChanged)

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

    // pageName: the page's class name, for the log.
    explicit PageToolBarHelper(QString pageName, QObject *parent = nullptr);

    bool Searching() const { return searching; }
    bool CloseButtonVisible() const { return closeButtonVisible; }
    QString WidthState() const { return widthState; }
    QString SizeState() const { return sizeState; }

    // Without a size module the width is left as it was and "CATCH ERROR : <page> : ExpandSearchField"
    // (or ExpandTileField) is logged; the toolbar switches all the same.
    void ExpandSearchField(SizeControllerModule *sizeController);
    void ExpandTileField(SizeControllerModule *sizeController);
    // The search box alone, for a page whose toolbar is its search.
    void ShowSearchFieldOnly();

    // The toolbar's visual states by name ("VisualSize_Desktop_ToolBar_548", ...).
    void GoToWidthState(const QString &stateName);
    void GoToSizeState(const QString &stateName);

    // The markup opens the toolbar's context menu under its command button.
    void ShowContextMenu() { Q_EMIT contextMenuRequested(); }

Q_SIGNALS:
    void StateChanged();
    void contextMenuRequested();

private:
    void Switch(bool search, bool closeVisible);
    void Fail(const char *handlerName) const;

    const QString pageName;
    bool searching = false;
    bool closeButtonVisible = true;
    QString widthState = QStringLiteral("VisualSize_Desktop_ToolBar_0");
    QString sizeState = QStringLiteral("VisualSize_Desktop_ToolBar_Small_Size");
};

} // namespace Wavoret::Shared::Views
