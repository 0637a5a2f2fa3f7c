import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import "CustomUIControls"
import "ViewCustomControls"

// The radio directory: the toolbar, the breadcrumbs and the list that the radio navigation holds, as
// tiles or as a list by the stored layout style. The page's code wires every input.
Page {
    id: root
    objectName: "radioPage"
    property QtObject page
    readonly property QtObject viewModel: page?.ViewModel ?? null
    readonly property QtObject pageState: page?.PageState ?? null
    readonly property QtObject listData: pageState?.InternalListViewData ?? null
    readonly property QtObject sizes: viewModel?.SizeController?.ServerGridViewSizes ?? null
    readonly property bool listLayout: (page?.LayoutStyle ?? "") === "List"
    background: null

    ColumnLayout {
        objectName: "mainGrid"
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "panelToolbarBackgroundAndControls"
            Layout.fillWidth: true
            spacing: 0

            PageToolBar {
                Layout.fillWidth: true
                title: root.listData?.title || (root.page?.DefaultTitle ?? "")
                showPin: true
                isPinned: (root.listData?.IsPinned ?? -1) === 1
                contextMenu: controlContextFlyout
                helper: root.page.ToolBar
                viewModel: root.viewModel
                onBackClicked: root.page.backButton_Click()
                onHomeClicked: root.page.homeButton_Click()
                onSearchClicked: root.page.searchButton_Click()
                onCloseClicked: root.page.closeButton_Click()
                onPinClicked: root.page.pinButton_Click()
                onCommandBarClicked: root.page.toolbarCommandBar_Click()
            }
            Item {
                objectName: "breadcrumbListGrid"
                Layout.fillWidth: true
                implicitHeight: breadcrumbs.implicitHeight

                BreadcrumbBar {
                    id: breadcrumbs
                    objectName: "breadcrumbListBox"
                    anchors { left: parent.left; right: parent.right }
                    page: 3
                    breadcrumb: root.pageState?.LatestBroadcastBreadcrumb ?? null
                    trail: root.listData?.breadcrumbs ?? []
                }
            }
            Rectangle {
                objectName: "horizontallIndicator"
                Layout.fillWidth: true
                implicitHeight: 1
                color: Universal.baseLowColor
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VariableGridView {
                objectName: "itemsGridView"
                anchors.fill: parent
                visible: !root.listLayout
                source: root.pageState?.ServerItemsCollectionViewSource ?? null
                commands: root.viewModel?.CommandsController ?? null
                itemWidth: (root.sizes?.GridViewItemMaxWidth ?? 0) > 0 ? root.sizes.GridViewItemMaxWidth : 150
                itemHeight: (root.sizes?.GridViewItemMaxHeight ?? 0) > 0 ? root.sizes.GridViewItemMaxHeight : 150
            }
            ItemsListView {
                objectName: "itemsListView"
                anchors.fill: parent
                visible: root.listLayout
                source: root.pageState?.ListViewAnswer?.Data ?? null
                commands: root.viewModel?.CommandsController ?? null
            }
        }
    }

    Menu {
        id: controlContextFlyout
        objectName: "controlContextFlyout"

        MenuItem {
            objectName: "pinToolBarButton"
        }
        MenuSeparator { objectName: "preLayoutSeparator" }
        MenuItem {
            objectName: "layoutSpacedTilesToggleButton"
            property string tag: "SpacedTiles"
            checkable: true
        }
        MenuItem {
            objectName: "layoutListToggleButton"
            property string tag: "List"
            checkable: true
        }
        MenuSeparator { objectName: "preDisplayedStreamSettingsSeparator" }
        MenuItem {
            objectName: "displayedStreamSettingsButton"
        }
    }
}
