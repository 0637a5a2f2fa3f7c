import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import "CustomUIControls"

// One station: the toolbar, the station control (placed into singleRadioViewControlArea by the
// page's code) and under it the place of the more-info panel with its button. The page's code gives
// the heights and wires every input.
Page {
    id: root
    objectName: "singleRadioPage"
    property QtObject page
    readonly property QtObject viewModel: page?.ViewModel ?? null
    readonly property QtObject unit: viewModel?.PlaybackController?.States?.HeaderUnit ?? null
    background: null

    FavUnfavTextDueStateConverter { id: favText }
    BanUnbanTextDueStateConverter { id: banText }

    Item {
        objectName: "contentContainer"
        anchors.fill: parent

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top }

            Item {
                objectName: "panelToolbarBackgroundAndControls"
                width: parent.width
                height: toolBar.implicitHeight

                PageToolBar {
                    id: toolBar
                    anchors.fill: parent
                    title: root.page?.Title ?? ""
                    showFavourite: true
                    isFavourite: (root.unit?.IsFavorite ?? -1) === 1
                    contextMenu: controlContextFlyout
                    helper: root.page.ToolBar
                    viewModel: root.viewModel
                    onBackClicked: root.page.backButton_Click()
                    onHomeClicked: root.page.homeButton_Click()
                    onSearchClicked: root.page.searchButton_Click()
                    onCloseClicked: root.page.closeButton_Click()
                    onFavClicked: root.page.favButton_Click()
                    onCommandBarClicked: root.page.toolbarCommandBar_Click()
                }
            }
            Item {
                objectName: "singleRadioViewControlArea"
                width: parent.width
                height: Math.max(0, root.page?.SingleRadioControlHeight ?? 0)
            }
            // The more-info panel comes with its own control; until then its button stays off.
            Button {
                objectName: "moreInfoButton"
                width: parent.width
                height: 36
                flat: true
                visible: false
                enabled: false
            }
            Item {
                objectName: "moreInfoControl"
                width: parent.width
                height: Math.max(0, root.page?.MoreInfoControlHeight ?? 0)
                visible: false
            }
        }
    }

    Menu {
        id: controlContextFlyout
        objectName: "controlContextFlyout"

        MenuItem {
            objectName: "favToolBarButton"
            text: favText.convert(root.unit?.IsFavorite ?? 0, "radio") ?? ""
        }
        MenuItem {
            objectName: "banToolBarButton"
            text: banText.convert(root.unit?.IsBlacklisted ?? 0) ?? ""
        }
        MenuSeparator { objectName: "preDisplayedStreamSettingsSeparator" }
        MenuItem {
            objectName: "displayedStreamSettingsButton"
        }
    }
}
