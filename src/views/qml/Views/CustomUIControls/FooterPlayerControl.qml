import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts

// The footer player bar over the footer button: the footer unit's cover and texts, previous,
// play/stop and next, and the volume. It covers the button's own text while the footer shows.
Rectangle {
    id: root
    objectName: "footerPlayerControl"
    property QtObject page
    readonly property QtObject states: page?.ViewModel?.PlaybackController?.States ?? null
    readonly property QtObject unit: states?.FooterUnit ?? null
    // By the unit's central icon: PLAY 1, STOP 2, PAUSE 3, INPROGRESS 4.
    // A phone's narrow bar leaves the texts room by a shorter slider.
    readonly property bool narrow: width < 548
    readonly property var centralIcons: ["media-playback-start", "media-playback-start", "media-playback-stop",
                                         "media-playback-pause", "content-loading-symbolic"]

    anchors.fill: parent
    visible: states?.IsFooterVisible ?? false
    color: Universal.chromeMediumLowColor

    component BarButton: Button {
        flat: true
        display: AbstractButton.IconOnly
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
        BarButton {
            objectName: "previousButton"
            icon.name: "media-skip-backward"
            enabled: root.unit?.IsPreviousEnabled ?? false
        }
        BarButton {
            objectName: "playPauseStopButton"
            icon.name: root.centralIcons[root.unit?.CentralIcon ?? 1]
            enabled: root.unit?.IsCentralEnabled ?? false
        }
        BarButton {
            objectName: "nextButton"
            icon.name: "media-skip-forward"
            enabled: root.unit?.IsNextEnabled ?? false
        }
        Slider {
            objectName: "volumeSlider"
            Layout.preferredWidth: root.narrow ? 64 : 96
            from: 0
            to: 100
            stepSize: 1
        }
    }
}
