pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import QtQuick.Window
import Wavoret
import Wavoret.Model
import Wavoret.ViewModel
import "CustomUIControls"
import "Message"

// The main page of the console: a row of page buttons above the content frame, the footer below it
// and the overlay of the blocking message. Moving down from a page button lands in the content frame.
Page {
    id: root
    objectName: "mainPage"
    required property MainPageXbox page
    readonly property SplitViewShell shell: page.ViewModel.PaneShell
    readonly property MessageShowingViewModel message: page.ViewModel.MessageShowing

    background: Rectangle { color: root.Universal.background }
    Window.onWindowChanged: root.page.mainPage_Loaded()

    // One layout for every window size: the states are only named.
    states: [
        State { objectName: "VisualSize_Desktop_Menu_Inline"; name: objectName },
        State { objectName: "VisualSize_Desktop_Menu_CompactInline"; name: objectName },
        State { objectName: "VisualSize_Desktop_Menu_CompactOverlay"; name: objectName },
        State { objectName: "VisualSize_Desktop_Menu_Overlay"; name: objectName },
        State { objectName: "VisualSize_Phone_Menu_Trigger"; name: objectName }
    ]

    // A page button: its icon above its text, large enough to be read from the sofa.
    component PageButton: RadioButton {
        id: pageButton
        // The shell's entry marks the page in front; a click only asks for it.
        property TabItemModel tab: null
        checkable: false
        checked: tab?.IsItemActive ?? false
        width: 168
        height: 96
        padding: 8
        icon.width: 32
        icon.height: 32
        icon.color: "transparent"
        font.pixelSize: 18
        Accessible.name: text
        KeyNavigation.down: contentFrame

        indicator: Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 4
            visible: pageButton.checked
            color: pageButton.Universal.accent
        }
        contentItem: IconLabel {
            spacing: 8
            display: AbstractButton.TextUnderIcon
            icon: pageButton.icon
            text: pageButton.text
            font: pageButton.font
            color: pageButton.Universal.foreground
            opacity: pageButton.enabled ? 1 : 0.5
        }
        background: Rectangle {
            color: pageButton.visualFocus || pageButton.hovered ? pageButton.Universal.listLowColor : "transparent"
        }
    }

    Item {
        objectName: "mainGrid"
        anchors.fill: parent

        Rectangle {
            id: navigationGrid
            objectName: "navigationGrid"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 112
            color: root.Universal.chromeMediumLowColor

            Row {
                objectName: "ViewSwitchButtons"
                anchors.centerIn: parent
                spacing: 8

                PageButton {

                    objectName: "homeButton"
                    tab: root.shell.DashboardItem
                    text: Strings.get("mainPage_homeButton")
                    icon.name: "go-home"
                    focus: true
                    onClicked: root.page.homeButton_Click()
                }
                PageButton {
                    objectName: "radioButton"
                    tab: root.shell.RadioItem
                    text: Strings.get("mainPage_radioButton")
                    icon.name: "multimedia-player"
                    enabled: root.shell.IsOnlineMenuEnabled
                    onClicked: root.page.radioButton_Click()
                }
                PageButton {
                    objectName: "podcastButton"
                    tab: root.shell.PodcastItem
                    text: Strings.get("mainPage_podcastButton")
                    icon.name: "microphone-sensitivity-high"
                    enabled: root.shell.IsOnlineMenuEnabled
                    onClicked: root.page.podcastButton_Click()
                }
                PageButton {
                    objectName: "recordingButton"
                    tab: root.shell.RecordItem
                    text: Strings.get("mainPage_recordingButton")
                    icon.name: "media-record"
                    onClicked: root.page.recordingButton_Click()
                }
                PageButton {
                    objectName: "platformsButton"
                    tab: root.shell.PlatformsItem
                    text: Strings.get("mainPage_platformsButton")
                    icon.name: "web-browser"
                    visible: root.page.IsPlatformsButtonVisible
                    enabled: root.shell.IsOnlineMenuEnabled
                    onClicked: root.page.adButton_Click()
                }
                PageButton {
                    objectName: "signinButton"
                    tab: root.shell.SigninItem
                    text: root.page.SigninButtonText
                    icon.name: "system-users"
                    enabled: root.shell.IsOnlineMenuEnabled
                    onClicked: root.page.signinButton_Click()
                }
                PageButton {
                    objectName: "settingsButton"
                    tab: root.shell.SettingsItem
                    text: Strings.get("mainPage_settingsButton")
                    icon.name: "preferences-system"
                    onClicked: root.page.settingsButton_Click()
                }
            }
        }

        StackView {
            id: contentFrame
            objectName: "contentFrame"
            anchors { left: parent.left; right: parent.right; top: navigationGrid.bottom; bottom: footer.top }
            anchors.margins: 24
            clip: true

            Connections {
                target: root.page.Frame
                function onPageShown(item) { contentFrame.push(item, {}, StackView.Immediate) }
                function onPageRemoved() { contentFrame.pop(StackView.Immediate) }
                function onCleared() { contentFrame.clear() }
            }
        }

        Button {
            id: footer
            objectName: "footerAreaButton"
            // "Nothing is playing" is not true while the page in front plays its own item.
            display: (root.page.ViewModel.PlaybackController?.States?.IsHeaderContainsPlayingUnits ?? false)
                     ? AbstractButton.IconOnly : AbstractButton.TextOnly
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 72
            flat: true
            font.pixelSize: 18
            text: Strings.get("mainPage_footerNothingPlaying")
            background: Rectangle { color: root.Universal.chromeMediumLowColor }
            onClicked: root.page.spawnFooterButton_Click()

            // Over the button's own text while the footer shows.
            FooterPlayerControl {
                control: root.page.FooterPlayer
            }
        }

        // Where the overlay of new songs goes: the top right corner of the content, above the footer.
        Item {
            objectName: "notificationsArea"
            anchors { right: parent.right; top: navigationGrid.bottom; bottom: footer.top; margins: 24 }
            width: 520

            NotificationsHolderControl {
                control: root.page.NotificationsHolder
            }
        }

        BlockingMessage {
            anchors.fill: parent
            message: root.message
        }
    }

    // Every item's context menu, at the pointer.
    ContextFlyout {
        shared: root.page.ContextFlyout
        maxHeight: root.page.ViewModel.SizeController?.ContextMenuMaxHeight ?? 0
        // read from the sofa
        font.pixelSize: 20
    }
}
