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

// The main page of the desktop and the phone: under a bar with the menu toggle, the menu pane beside
// or over the content frame, the footer below the content, and the overlay of the blocking message.
// The pane's sizes come from the page; the shell and the message pane are the root view model's. The
// page hears of the visual state, the width and the window.
Page {
    id: root
    objectName: "mainPage"
    required property MainPage page
    readonly property SplitViewShell shell: page.ViewModel.PaneShell
    readonly property MessageShowingViewModel message: page.ViewModel.MessageShowing

    background: Rectangle { color: root.Universal.background }
    onStateChanged: root.page.mainPage_StateChanged(root.state)
    onWidthChanged: root.page.mainPage_SizeChanged()
    Window.onWindowChanged: root.page.mainPage_Loaded()
    Component.onCompleted: root.page.mainPage_StateChanged(root.state)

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
        // The shell's entry marks the page in front; a click only asks for it.
        property TabItemModel tab: null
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
        // Named also while the pane shows only the icons.
        Accessible.name: text
        ToolTip.visible: hovered
        ToolTip.text: text
        ToolTip.delay: 600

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
                text: Strings.get("mainPage_menuButton")
                icon.name: "format-justify-fill"
                display: AbstractButton.IconOnly
                onClicked: root.page.hamburgerButton_Click()
            }
            Label {
                objectName: "appTitle"
                text: Strings.get("appDisplayName")
                x: 60
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 16
            }
        }

        Item {
            objectName: "mainSplitView"
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }

            StackView {
                id: contentFrame
                objectName: "contentFrame"
                anchors { fill: parent; leftMargin: root.page.ContentInset; bottomMargin: footer.height + footerInfoDialogArea.height }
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
                anchors.leftMargin: root.shell.SplitView.FooterMarginLeft
                height: 56
                flat: true
                text: Strings.get("mainPage_footerNothingPlaying")
                background: Rectangle { color: root.Universal.chromeMediumLowColor }
                onClicked: root.page.spawnFooterButton_Click()

                // Over the button's own text while the footer shows.
                FooterPlayerControl {
                    control: root.page.FooterPlayer
                }
            }

            // The band of the service's footer dialog: over the footer, as high as the band.
            Item {
                id: footerInfoDialogArea
                objectName: "footerInfoDialogArea"
                anchors { left: footer.left; right: parent.right; bottom: footer.top }
                height: footerBand.implicitHeight

                FooterDialogControl {
                    id: footerBand
                    control: root.page.FooterDialog
                }
            }

            Rectangle {
                id: pane
                property bool elevated: false
                width: root.page.PaneLength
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
                    onEntered: root.page.SplitView_Pane_PointerEntered()
                    onExited: root.page.SplitView_Pane_PointerExited()

                    Column {
                        objectName: "ViewSwitchButtons"
                        anchors { left: parent.left; top: parent.top }

                        MenuButton {
                            objectName: "homeButton"
                            tab: root.shell.DashboardItem
                            text: Strings.get("mainPage_homeButton")
                            icon.name: "go-home"
                            onClicked: root.page.homeButton_Click()
                        }
                        MenuButton {
                            objectName: "radioButton"
                            tab: root.shell.RadioItem
                            text: Strings.get("mainPage_radioButton")
                            icon.name: "multimedia-player"
                            enabled: root.shell.IsOnlineMenuEnabled
                            onClicked: root.page.radioButton_Click()
                        }
                        MenuButton {
                            objectName: "podcastButton"
                            tab: root.shell.PodcastItem
                            text: Strings.get("mainPage_podcastButton")
                            icon.name: "microphone-sensitivity-high"
                            enabled: root.shell.IsOnlineMenuEnabled
                            onClicked: root.page.podcastButton_Click()
                        }
                        MenuButton {
                            objectName: "recordingButton"
                            tab: root.shell.RecordItem
                            text: Strings.get("mainPage_recordingButton")
                            icon.name: "media-record"
                            onClicked: root.page.recordingButton_Click()
                        }
                        MenuButton {
                            objectName: "platformsButton"
                            tab: root.shell.PlatformsItem
                            text: Strings.get("mainPage_platformsButton")
                            icon.name: "web-browser"
                            visible: root.page.IsPlatformsButtonVisible
                            enabled: root.shell.IsOnlineMenuEnabled
                            onClicked: root.page.adButton_Click()
                        }
                        MenuButton {
                            objectName: "quillonButton"
                            tab: root.shell.QuillonItem
                            text: Strings.get("mainPage_quillonButton")
                            icon.name: "applications-internet"
                            visible: root.shell.IsQuillonItemVisible
                            onClicked: root.page.quillonButton_Click()
                        }
                    }
                    Column {
                        anchors { left: parent.left; bottom: parent.bottom }

                        MenuButton {
                            objectName: "signinButton"
                            tab: root.shell.SigninItem
                            text: root.page.SigninButtonText
                            icon.name: "system-users"
                            enabled: root.shell.IsOnlineMenuEnabled
                            onClicked: root.page.signinButton_Click()
                        }
                        MenuButton {
                            objectName: "settingsButton"
                            tab: root.shell.SettingsItem
                            text: Strings.get("mainPage_settingsButton")
                            icon.name: "preferences-system"
                            onClicked: root.page.settingsButton_Click()
                        }
                    }
                }
            }

            // Where the overlay of new songs goes: the top right corner, above the footer.
            Item {
                objectName: "notificationsArea"
                anchors { right: parent.right; top: parent.top; bottom: footer.top; margins: 12 }
                width: Math.min(360, parent.width - 24)

                NotificationsHolderControl {
                    control: root.page.NotificationsHolder
                }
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
    }
}
