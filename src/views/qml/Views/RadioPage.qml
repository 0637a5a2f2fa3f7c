import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.Model
import Wavoret.ViewModel
import "CustomUIControls"
import "ViewCustomControls"

// The radio directory: the toolbar, the breadcrumbs and the list that the radio navigation holds, as
// tiles or as a list by the stored layout style. Input goes to the page.
Page {
    id: root
    objectName: "radioPage"
    required property RadioPage page
    readonly property WavoretViewModel viewModel: page.ViewModel
    readonly property RadioPageStateModel pageState: page.PageState
    readonly property BroadcastListView listData: pageState?.InternalListViewData ?? null
    readonly property GridViewSizesModel sizes: viewModel?.SizeController?.ServerGridViewSizes ?? null
    readonly property bool listLayout: page.LayoutStyle === "List"
    readonly property ICommand contextShower: viewModel?.CommandsController?.ContextShower ?? null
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
                title: root.listData?.title || root.page.DefaultTitle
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
                    onSelectionChanged: crumb => root.page.breadcrumbListBox_SelectionChanged(crumb)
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
                input: root.page.GridInput
                contextShower: root.contextShower
                itemWidth: (root.sizes?.GridViewItemMaxWidth ?? 0) > 0 ? root.sizes.GridViewItemMaxWidth : 150
                itemHeight: (root.sizes?.GridViewItemMaxHeight ?? 0) > 0 ? root.sizes.GridViewItemMaxHeight : 150
                onHeaderClicked: group => root.page.itemsView_HeaderClick(group)
            }
            ItemsListView {
                objectName: "itemsListView"
                anchors.fill: parent
                visible: root.listLayout
                source: root.pageState?.ListViewAnswer?.Data ?? null
                input: root.page.ListInput
                contextShower: root.contextShower
                onHeaderClicked: group => root.page.itemsView_HeaderClick(group)
            }
        }
    }

    Menu {
        id: controlContextFlyout
        objectName: "controlContextFlyout"

        MenuItem {
            objectName: "pinToolBarButton"
            text: Strings.get("radioPage_pinToolBarButton")
            onClicked: root.page.pinButton_Click()
        }
        MenuSeparator { objectName: "preLayoutSeparator" }
        MenuItem {
            id: spacedTiles
            objectName: "layoutSpacedTilesToggleButton"
            property string tag: "SpacedTiles"
            text: Strings.get("radioPage_layoutSpacedTiles")
            checkable: true
            checked: root.page.CheckedLayoutStyle === spacedTiles.tag
            onClicked: root.page.layoutStyleMenuItem_Click(spacedTiles.tag)
        }
        MenuItem {
            id: list
            objectName: "layoutListToggleButton"
            property string tag: "List"
            text: Strings.get("radioPage_layoutList")
            checkable: true
            checked: root.page.CheckedLayoutStyle === list.tag
            onClicked: root.page.layoutStyleMenuItem_Click(list.tag)
        }
        MenuSeparator { objectName: "preDisplayedStreamSettingsSeparator" }
        MenuItem {
            objectName: "displayedStreamSettingsButton"
            text: Strings.get("radioPage_displayedStreamSettings")
            onClicked: root.page.displayedStreamSettingsButton_Click()
        }
    }
}
