import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import Wavoret
import "CustomUIControls"
import "Message"
import QtQuick.Layouts

// The main page of the desktop and the phone: under a bar with the menu toggle, the menu pane beside
// or over the content frame, the footer below the content, and the overlay of the blocking message.
// Texts, the visual state and the pane's sizes come from the page; the shell and the message pane are
// the root view model's.
Page {
    id: root
    objectName: "mainPage"
    property QtObject page
    readonly property QtObject shell: page.ViewModel.PaneShell
    readonly property QtObject message: page.ViewModel.MessageShowing

    background: Rectangle { color: root.Universal.background }

    // The window's width (and the phone family) picks the state; the page sets the split view's
    // display mode by it. The overlaying modes lift the pane above the content.
    VisualSize_Desktop_Menu_Inline { id: menuInline }
    VisualSize_Desktop_Menu_CompactInline { id: menuCompactInline }
    VisualSize_Desktop_Menu_CompactOverlay { id: menuCompactOverlay }
    VisualSize_Desktop_Menu_Overlay { id: menuOverlay }
    VisualSize_Phone_Menu_Trigger { id: menuPhone }
    states: [
        State {
            objectName: "VisualSize_Desktop_Menu_Inline"
            name: objectName
            when: menuInline.active
            PropertyChanges { target: pane; elevated: false }
        },
        State {
            objectName: "VisualSize_Desktop_Menu_CompactInline"
            name: objectName
            when: menuCompactInline.active
            PropertyChanges { target: pane; elevated: false }
        },
        State {
            objectName: "VisualSize_Desktop_Menu_CompactOverlay"
            name: objectName
            when: menuCompactOverlay.active
            PropertyChanges { target: pane; elevated: true }
        },
        State {
            objectName: "VisualSize_Desktop_Menu_Overlay"
            name: objectName
            when: menuOverlay.active
            PropertyChanges { target: pane; elevated: true }
        },
        State {
            objectName: "VisualSize_Phone_Menu_Trigger"
            name: objectName
            when: menuPhone.active
            PropertyChanges { target: pane; elevated: true }
        }
    ]

    // A menu entry: its icon in the compact strip, its text beside it when the pane is open.
    component MenuButton: RadioButton {
        id: menuButton
        // The shell's entry (set by the page's code) marks the page in front; a click only asks for it.
        property QtObject tab: null
        checkable: false
        checked: tab?.IsItemActive ?? false
        width: 270
        height: 48
        padding: 0
        icon.width: 24
        icon.height: 24
        icon.color: "transparent"
        font.pixelSize: 15
        display: AbstractButton.TextBesideIcon

        indicator: Rectangle {
            x: 0
            width: 4
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            visible: menuButton.checked
            color: menuButton.Universal.accent
        }
        contentItem: IconLabel {
            leftPadding: 12
            spacing: 16
            display: menuButton.display
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            icon: menuButton.icon
            text: menuButton.text
            font: menuButton.font
            color: menuButton.enabled ? menuButton.Universal.foreground : menuButton.Universal.baseMediumLowColor
            opacity: menuButton.enabled ? 1 : 0.5
        }
        background: Rectangle {
            color: menuButton.hovered ? menuButton.Universal.listLowColor : "transparent"
        }
    }

    Item {
        objectName: "mainGrid"
        anchors.fill: parent

        Rectangle {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 48
            color: root.Universal.chromeMediumColor

            MenuButton {
                objectName: "NavigationMenu_HomeButton"
                width: 48
                checkable: false
                autoExclusive: false
                icon.name: "format-justify-fill"
                display: AbstractButton.IconOnly
            }
            Label {
                objectName: "appTitle"
                x: 60
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 16
            }
        }

        Item {
            objectName: "mainSplitView"
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }

            StackView {
                objectName: "contentFrame"
                anchors { fill: parent; leftMargin: page.ContentInset; bottomMargin: footer.height + footerInfoDialogArea.height }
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
                anchors.leftMargin: root.shell.SplitView.FooterMarginLeft
                height: 56
                flat: true
                background: Rectangle { color: root.Universal.chromeMediumLowColor }
            }

            // Where the band of the service's footer dialog goes: over the footer, as high as the band.
            Item {
                id: footerInfoDialogArea
                objectName: "footerInfoDialogArea"
                anchors { left: footer.left; right: parent.right; bottom: footer.top }
                height: children.length > 0 ? children[0].implicitHeight : 0
            }

            Rectangle {
                id: pane
                property bool elevated: false
                width: page.PaneLength
                height: parent.height
                clip: true
                color: elevated ? root.Universal.chromeMediumColor : root.Universal.chromeMediumLowColor
                border.width: elevated && width > 0 ? 1 : 0
                border.color: root.Universal.chromeHighColor

                MouseArea {
                    objectName: "paneContentGrid"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton

                    Column {
                        objectName: "ViewSwitchButtons"
                        anchors { left: parent.left; top: parent.top }

                        MenuButton {
                            objectName: "homeButton"
                            icon.name: "go-home"
                        }
                        MenuButton {
                            objectName: "radioButton"
                            icon.name: "multimedia-player"
                            enabled: root.shell.IsOnlineMenuEnabled
                        }
                        MenuButton {
                            objectName: "podcastButton"
                            icon.name: "microphone-sensitivity-high"
                            enabled: root.shell.IsOnlineMenuEnabled
                        }
                        MenuButton {
                            objectName: "recordingButton"
                            icon.name: "media-record"
                        }
                        MenuButton {
                            objectName: "platformsButton"
                            icon.name: "web-browser"
                            visible: page.IsPlatformsButtonVisible
                            enabled: root.shell.IsOnlineMenuEnabled
                        }
                        MenuButton {
                            objectName: "quillonButton"
                            icon.name: "applications-internet"
                            visible: root.shell.IsQuillonItemVisible
                        }
                    }
                    Column {
                        anchors { left: parent.left; bottom: parent.bottom }

                        MenuButton {
                            objectName: "signinButton"
                            icon.name: "system-users"
                            enabled: root.shell.IsOnlineMenuEnabled
                        }
                        MenuButton {
                            objectName: "settingsButton"
                            icon.name: "preferences-system"
                        }
                    }
                }
            }

            // Where the overlay of new songs goes: the top right corner, above the footer.
            Item {
                objectName: "notificationsArea"
                anchors { right: parent.right; top: parent.top; bottom: footer.top; margins: 12 }
                width: Math.min(360, parent.width - 24)
            }
        }

        BlockingMessage {
            anchors.fill: parent
            message: root.message
        }
    }

    // Every item's context menu, at the pointer.
    ContextFlyout {
        maxHeight: page.ViewModel.SizeController?.ContextMenuMaxHeight ?? 0
    }
}
