import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import "CustomUIControls"
import "Message"

// The main page of the console: a row of page buttons above the content frame, the footer below it
// and the overlay of the blocking message. Moving down from a page button lands in the content frame.
Page {
    id: root
    objectName: "mainPage"
    property QtObject page
    readonly property QtObject shell: page.ViewModel.PaneShell
    readonly property QtObject message: page.ViewModel.MessageShowing

    background: Rectangle { color: root.Universal.background }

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
        // The shell's entry (set by the page's code) marks the page in front; a click only asks for it.
        property QtObject tab: null
        checkable: false
        checked: tab?.IsItemActive ?? false
        width: 168
        height: 96
        padding: 8
        icon.width: 32
        icon.height: 32
        icon.color: "transparent"
        font.pixelSize: 18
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
                    icon.name: "go-home"
                    focus: true
                }
                PageButton {
                    objectName: "radioButton"
                    icon.name: "multimedia-player"
                    enabled: root.shell.IsOnlineMenuEnabled
                }
                PageButton {
                    objectName: "podcastButton"
                    icon.name: "microphone-sensitivity-high"
                    enabled: root.shell.IsOnlineMenuEnabled
                }
                PageButton {
                    objectName: "recordingButton"
                    icon.name: "media-record"
                }
                PageButton {
                    objectName: "platformsButton"
                    icon.name: "web-browser"
                    visible: page.IsPlatformsButtonVisible
                    enabled: root.shell.IsOnlineMenuEnabled
                }
                PageButton {
                    objectName: "signinButton"
                    icon.name: "system-users"
                    enabled: root.shell.IsOnlineMenuEnabled
                }
                PageButton {
                    objectName: "settingsButton"
                    icon.name: "preferences-system"
                }
            }
        }

        StackView {
            id: contentFrame
            objectName: "contentFrame"
            anchors { left: parent.left; right: parent.right; top: navigationGrid.bottom; bottom: footer.top }
            anchors.margins: 24
            clip: true

            function showPage(item) { push(item, {}, StackView.Immediate) }
            function removePage() { pop(StackView.Immediate) }
        }

        Button {
            id: footer
            objectName: "footerAreaButton"
            // "Nothing is playing" is not true while the page in front plays its own item.
            display: (page.ViewModel.PlaybackController?.States?.IsHeaderContainsPlayingUnits ?? false)
                     ? AbstractButton.IconOnly : AbstractButton.TextOnly
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 72
            flat: true
            font.pixelSize: 18
            background: Rectangle { color: root.Universal.chromeMediumLowColor }
        }

        // Where the overlay of new songs goes: the top right corner of the content, above the footer.
        Item {
            objectName: "notificationsArea"
            anchors { right: parent.right; top: navigationGrid.bottom; bottom: footer.top; margins: 24 }
            width: 520
        }

        BlockingMessage {
            anchors.fill: parent
            message: root.message
        }
    }

    // Every item's context menu, at the pointer.
    ContextFlyout {
        maxHeight: page.ViewModel.SizeController?.ContextMenuMaxHeight ?? 0
        // read from the sofa
        font.pixelSize: 20
    }
}
