import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "CustomUIControls"
import "ViewCustomControls"

// The dashboard: the search box, the band of the service's dashboard dialog, and the start view or
// the search result as tiles, the one the page state names; while offline, a panel over them that
// retries the start. The page's code wires every input and fills the band's place.
Page {
    id: root
    objectName: "dashboardPage"
    property QtObject page
    readonly property QtObject viewModel: page?.ViewModel ?? null
    readonly property QtObject pageState: page?.PageState ?? null
    readonly property QtObject sizes: viewModel?.SizeController?.ServerGridViewSizes ?? null
    readonly property bool searchList: pageState?.IsSearchListView ?? false
    readonly property real tileWidth: (sizes?.GridViewItemMaxWidth ?? 0) > 0 ? sizes.GridViewItemMaxWidth : 150
    readonly property real tileHeight: (sizes?.GridViewItemMaxHeight ?? 0) > 0 ? sizes.GridViewItemMaxHeight : 150
    background: null

    ColumnLayout {
        objectName: "mainGrid"
        anchors.fill: parent
        spacing: 0

        PageToolBar {
            Layout.fillWidth: true
            helper: root.page.ToolBar
            viewModel: root.viewModel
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
                objectName: "itemsGridView"
                anchors.fill: parent
                visible: !root.searchList
                source: visible ? root.pageState?.ServerItemsCollectionViewSource ?? null : null
                commands: root.viewModel?.CommandsController ?? null
                itemWidth: root.tileWidth
                itemHeight: root.tileHeight
            }
            VariableGridView {
                objectName: "itemsGridViewSearch"
                anchors.fill: parent
                visible: root.searchList
                source: visible ? root.pageState?.ServerItemsCollectionViewSource ?? null : null
                commands: root.viewModel?.CommandsController ?? null
                itemWidth: root.tileWidth
                itemHeight: root.tileHeight
            }

            Rectangle {
                objectName: "offlineModeGrid"
                anchors.fill: parent
                visible: false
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
                    }
                    Button {
                        objectName: "offlineModeButton"
                        Layout.alignment: Qt.AlignHCenter
                        highlighted: true
                    }
                }
            }
        }
    }
}
