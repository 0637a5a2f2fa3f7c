import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import Wavoret.ViewModel
import "CustomUIControls"

// One station: the toolbar, the station control with the page's backend for it, and under it the
// place of the more-info panel with its button. The page gets the sizes it shares out, gives the
// heights and the visibility, and takes every input.
Page {
    id: root
    objectName: "singleRadioPage"
    required property SingleRadioPage page
    readonly property WavoretViewModel viewModel: root.page.ViewModel
    readonly property ViewUnit unit: root.viewModel?.PlaybackController?.States?.HeaderUnit ?? null
    readonly property FavUnfavTextDueStateConverter favText: FavUnfavTextDueStateConverter {}
    readonly property BanUnbanTextDueStateConverter banText: BanUnbanTextDueStateConverter {}
    background: null

    function reportContentSize() {
        root.page.ContentContainer_SizeChanged(contentContainer.height, toolBarArea.height);
    }

    Item {
        id: contentContainer
        objectName: "contentContainer"
        anchors.fill: parent
        onWidthChanged: root.reportContentSize()
        onHeightChanged: root.reportContentSize()
        Component.onCompleted: root.reportContentSize()

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top }

            Item {
                id: toolBarArea
                objectName: "panelToolbarBackgroundAndControls"
                width: parent.width
                height: toolBar.implicitHeight
                onHeightChanged: root.reportContentSize()

                PageToolBar {
                    id: toolBar
                    anchors.fill: parent
                    title: Strings.get("singleRadioPage_title")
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
                height: Math.max(0, root.page.SingleRadioControlHeight)

                SingleRadioViewControl {
                    anchors.fill: parent
                    control: root.page.ViewControl
                }
            }
            // The more-info panel comes with its own control; until then its button stays off.
            Button {
                objectName: "moreInfoButton"
                width: parent.width
                height: 36
                flat: true
                text: Strings.get("singleRadioPage_moreInfo")
                visible: root.page.MoreInfoButtonVisible
                enabled: false
                onClicked: root.page.moreInfoButton_Click()
            }
            Item {
                objectName: "moreInfoControl"
                width: parent.width
                height: Math.max(0, root.page.MoreInfoControlHeight)
                visible: root.page.MoreInfoControlVisible
            }
        }
    }

    Menu {
        id: controlContextFlyout
        objectName: "controlContextFlyout"

        MenuItem {
            objectName: "favToolBarButton"
            text: root.favText.convert(root.unit?.IsFavorite ?? 0, "radio") ?? ""
            onClicked: root.page.favButton_Click()
        }
        MenuItem {
            objectName: "banToolBarButton"
            text: root.banText.convert(root.unit?.IsBlacklisted ?? 0) ?? ""
            onClicked: root.page.banButton_Click()
        }
        MenuSeparator { objectName: "preDisplayedStreamSettingsSeparator" }
        MenuItem {
            objectName: "displayedStreamSettingsButton"
            text: Strings.get("radioPage_displayedStreamSettings")
            onClicked: root.page.displayedStreamSettingsButton_Click()
        }
    }
}
