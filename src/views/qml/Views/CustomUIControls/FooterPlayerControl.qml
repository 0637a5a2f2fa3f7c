pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.ViewModel

// The footer player bar over the footer button: the footer unit's cover and texts, previous,
// play/stop and next, and the volume. It covers the button's own text while the footer shows.
Rectangle {
    id: root
    objectName: "footerPlayerControl"
    required property FooterPlayerControlBackend control
    readonly property PlaybackStates states: control.ViewModel?.PlaybackController?.States ?? null
    readonly property ViewUnit unit: states?.FooterUnit ?? null
    // A phone's narrow bar leaves the texts room by a shorter slider.
    readonly property bool narrow: width < 548

    anchors.fill: parent
    // Above the button's own text and background, which the style adds after it.
    z: 1
    visible: states?.IsFooterVisible ?? false
    color: Universal.chromeMediumLowColor

    // Icon only: its text is what a screen reader and the tooltip say.
    component BarButton: Button {
        flat: true
        display: AbstractButton.IconOnly
        Accessible.name: text
        ToolTip.visible: hovered
        ToolTip.text: text
        ToolTip.delay: 600
        icon.width: 24
        icon.height: 24
        Layout.preferredWidth: root.height - 16
        Layout.preferredHeight: root.height - 16
    }

    RowLayout {
        anchors { fill: parent; leftMargin: root.narrow ? 8 : 12; rightMargin: root.narrow ? 8 : 12 }
        spacing: root.narrow ? 4 : 8

        Rectangle {
            Layout.preferredWidth: root.height - 16
            Layout.preferredHeight: root.height - 16
            color: root.Universal.chromeMediumColor
            Image {
                objectName: "coverImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                source: root.unit ? "image://logo/" + root.unit.UnitImage : ""
                // the provider keeps its own cache; Qt's is shared between engines and outlives them
                cache: false
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 60
            spacing: 0
            Label {
                objectName: "titleText"
                Layout.fillWidth: true
                text: root.unit?.UnitDetail1 ?? ""
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                objectName: "detailText"
                Layout.fillWidth: true
                text: (root.unit?.UnitDetail3 || root.unit?.UnitDetail2) ?? ""
                opacity: 0.8
                elide: Text.ElideRight
            }
        }
        FooterPlaybackStatusControl {
            status: root.unit?.UnitStatus ?? null
        }
        BarButton {
            objectName: "previousButton"
            text: Strings.get("player_previous")
            icon.name: "media-skip-backward"
            enabled: root.unit?.IsPreviousEnabled ?? false
            onClicked: root.control.previousButton_Click()
        }
        BarButton {
            objectName: "playPauseStopButton"
            text: CentralButton.text(root.unit?.CentralIcon ?? 1)
            icon.name: CentralButton.iconName(root.unit?.CentralIcon ?? 1)
            enabled: root.unit?.IsCentralEnabled ?? false
            onClicked: root.control.playPauseStopButton_Click()
        }
        BarButton {
            objectName: "nextButton"
            text: Strings.get("player_next")
            icon.name: "media-skip-forward"
            enabled: root.unit?.IsNextEnabled ?? false
            onClicked: root.control.nextButton_Click()
        }
        Slider {
            id: volume
            objectName: "volumeSlider"
            Layout.preferredWidth: root.narrow ? 64 : 96
            from: 0
            to: 100
            stepSize: 1
            value: root.control.Volume
            onMoved: root.control.volumeSlider_ValueChanged(value)
            Accessible.name: Strings.get("player_volume")
            ToolTip.visible: hovered || pressed
            ToolTip.text: Accessible.name + " " + Math.round(volume.value)
            ToolTip.delay: 600
        }
    }
}
