import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.ViewModel
import "CustomUIControls"
import "ViewCustomControls"

// The dashboard: the search box, the band of the service's dashboard dialog, and the start view or
// the search result as tiles, the one the page state names; while offline, a panel over them that
// retries the start. Input goes to the page; the keys lead up from the tiles to the search box and
// down from it to the tiles in view.
Page {
    id: root
    objectName: "dashboardPage"
    required property DashboardPage page
    readonly property WavoretViewModel viewModel: page.ViewModel
    readonly property DashboardPageStateModel pageState: page.PageState
    readonly property GridViewSizesModel sizes: viewModel?.SizeController?.ServerGridViewSizes ?? null
    readonly property bool searchList: pageState?.IsSearchListView ?? false
    readonly property real tileWidth: (sizes?.GridViewItemMaxWidth ?? 0) > 0 ? sizes.GridViewItemMaxWidth : 150
    readonly property real tileHeight: (sizes?.GridViewItemMaxHeight ?? 0) > 0 ? sizes.GridViewItemMaxHeight : 150
    readonly property ICommand contextShower: viewModel?.CommandsController?.ContextShower ?? null
    background: null

    ColumnLayout {
        objectName: "mainGrid"
        anchors.fill: parent
        spacing: 0

        PageToolBar {
            id: toolBar
            Layout.fillWidth: true
            helper: root.page.ToolBar
            viewModel: root.viewModel
            placeholderText: Strings.get("dashboardPage_searchPlaceholder")
            Keys.onDownPressed: event => event.accepted = (grid.visible ? grid : searchGrid).FocusFirstTile()
        }
        Rectangle {
            objectName: "horizontallIndicator"
            Layout.fillWidth: true
            implicitHeight: 1
            color: Universal.baseLowColor
        }
        Item {
            objectName: "dashboardInfoDialogArea"
            Layout.fillWidth: true
            Layout.preferredHeight: dashboardBand.implicitHeight

            DashboardDialogControl {
                id: dashboardBand
                control: root.page.DashboardDialog
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // One source, shown by the grid of its kind; the other one lets go of it.
            VariableGridView {
                id: grid
                objectName: "itemsGridView"
                anchors.fill: parent
                visible: !root.searchList
                source: visible ? root.pageState?.ServerItemsCollectionViewSource ?? null : null
                input: root.page.ItemsInput
                contextShower: root.contextShower
                itemWidth: root.tileWidth
                itemHeight: root.tileHeight
                Keys.onUpPressed: toolBar.focusSearchBox()
            }
            VariableGridView {
                id: searchGrid
                objectName: "itemsGridViewSearch"
                anchors.fill: parent
                visible: root.searchList
                source: visible ? root.pageState?.ServerItemsCollectionViewSource ?? null : null
                input: root.page.ItemsInput
                contextShower: root.contextShower
                itemWidth: root.tileWidth
                itemHeight: root.tileHeight
                Keys.onUpPressed: toolBar.focusSearchBox()
            }

            Rectangle {
                objectName: "offlineModeGrid"
                anchors.fill: parent
                visible: root.page.OfflineModeVisible
                color: root.Universal.background

                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 520)
                    spacing: 16

                    IconImage {
                        objectName: "offlineModeIcon"
                        Layout.alignment: Qt.AlignHCenter
                        name: "network-offline"
                        sourceSize { width: 64; height: 64 }
                        color: root.Universal.baseMediumColor
                    }
                    Label {
                        objectName: "offlineModeTextBlock"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 18
                        text: Strings.get("dashboardPage_offlineText")
                    }
                    Button {
                        objectName: "offlineModeButton"
                        Layout.alignment: Qt.AlignHCenter
                        highlighted: true
                        text: Strings.get("dashboardPage_offlineRetry")
                        onClicked: root.page.offlineModeButton_Click()
                    }
                }
            }
        }
    }
}
