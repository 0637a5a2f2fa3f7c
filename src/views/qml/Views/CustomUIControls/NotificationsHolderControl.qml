pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.ViewModel

// The overlay of songs just recorded, newest on top, at the top of the area the main page gives it and
// only as tall as its notifications. A click on a notification opens the recordings page, its close
// button takes it away; what shows and fades is the backend's to decide. The pointer over it holds it.
MouseArea {
    id: root
    objectName: "notificationsHolderControl"
    required property NotificationsHolderControlBackend control
    readonly property bool large: control.Large
    // how long a notification stays before the fade, and the fades themselves (ms)
    property int holdDuration: 6000
    property int fadeDuration: 800
    property int showDuration: 200

    width: parent ? parent.width : 0
    height: Math.min(colorBorder.implicitHeight, parent ? parent.height : 0)
    visible: control.Shown
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    onEntered: root.control.Control_PointerEntered()
    onExited: root.control.Control_PointerExited()

    Connections {
        target: root.control
        function onShowRequested() {
            hideAnimation.stop()
            showAnimation.restart()
        }
        function onHideRequested() { hideAnimation.restart() }
        // A stopped fade leaves the overlay half faded: it shows fully while held.
        function onHoldRequested() {
            hideAnimation.stop()
            root.opacity = 1
        }
    }

    NumberAnimation {
        id: showAnimation
        objectName: "ShowAnimation"
        target: root
        property: "opacity"
        to: 1
        duration: root.showDuration
        onFinished: root.control.ShowAnimation_Completed()
    }
    SequentialAnimation {
        id: hideAnimation
        objectName: "HideAnimation"
        PauseAnimation { duration: root.holdDuration }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.fadeDuration }
        onFinished: root.control.HideAnimation_Completed()
    }

    Rectangle {
        id: colorBorder
        objectName: "colorBorder"
        anchors.fill: parent
        // no empty frame while an emptied overlay waits for its fade
        visible: notifications.count > 0
        implicitHeight: notificationsGrid.height + 2 * border.width
        color: root.Universal.chromeMediumColor
        border.width: 1
        border.color: root.Universal.accent
        radius: 2

        Flickable {
            anchors { fill: parent; margins: colorBorder.border.width }
            clip: true
            contentHeight: notificationsGrid.height
            interactive: contentHeight > height

            Column {
                id: notificationsGrid
                objectName: "notificationsGrid"
                width: parent.width

                Repeater {
                    id: notifications
                    model: root.control.NotificationList

                    delegate: ItemDelegate {
                        id: card
                        objectName: "notificationItem"
                        required property NotificationItem record
                        required property int index
                        width: notificationsGrid.width
                        padding: root.large ? 12 : 8
                        // The command opens the recordings page for any text.
                        onClicked: card.record.NotificationCommand.Execute("RecordPage")

                        contentItem: RowLayout {
                            spacing: root.large ? 16 : 10

                            Rectangle {
                                Layout.preferredWidth: root.large ? 72 : 48
                                Layout.preferredHeight: Layout.preferredWidth
                                Layout.alignment: Qt.AlignTop
                                color: root.Universal.chromeMediumLowColor
                                Image {
                                    objectName: "coverImage"
                                    anchors.fill: parent
                                    fillMode: Image.PreserveAspectCrop
                                    source: card.record?.CoverURL ? "image://logo/" + card.record.CoverURL : ""
                                    // the provider keeps its own cache; Qt's is shared between engines and outlives them
                                    cache: false
                                }
                                IconLabel {
                                    anchors.centerIn: parent
                                    visible: !card.record?.CoverURL
                                    icon.name: "media-record"
                                    icon.width: parent.width / 2
                                    icon.height: parent.width / 2
                                    icon.color: "transparent"
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    objectName: "titleText"
                                    Layout.fillWidth: true
                                    text: card.record?.Title ?? ""
                                    font.bold: true
                                    font.pixelSize: root.large ? 20 : 14
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "artistText"
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: card.record?.Artist ?? ""
                                    font.pixelSize: root.large ? 18 : 13
                                    elide: Text.ElideRight
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 8
                                    Label {
                                        objectName: "stationText"
                                        Layout.fillWidth: true
                                        text: card.record?.FileTakenFromResource ?? ""
                                        font.pixelSize: root.large ? 16 : 12
                                        opacity: 0.8
                                        elide: Text.ElideRight
                                    }
                                    Label {
                                        objectName: "lengthText"
                                        text: root.control.LengthText(card.record?.FileLengthInSeconds ?? 0)
                                        font.pixelSize: root.large ? 16 : 12
                                        opacity: 0.8
                                    }
                                }
                            }
                            Button {
                                objectName: "closeButton"
                                Layout.alignment: Qt.AlignTop
                                flat: true
                                display: AbstractButton.IconOnly
                                text: Strings.get("notification_closeButton")
                                Accessible.name: text
                                icon.name: "window-close"
                                ToolTip.text: text
                                ToolTip.visible: hovered
                                ToolTip.delay: 600
                                icon.width: root.large ? 24 : 16
                                icon.height: root.large ? 24 : 16
                                onClicked: card.record.NotificationCommand.Execute(card.record)
                            }
                        }
                    }
                }
            }
        }
    }
}
