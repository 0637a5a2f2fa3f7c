import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.Model
import Wavoret.ViewModel

// The station on the station page: the header unit's cover, name, genres and song, the media
// buttons and the favourite button, the cover above the rest (portrait) or beside it (landscape).
// Its backend, which the page hands over, sizes the square cover (CoverWidth, CoverHeight) from the
// size the control reports, picks the state and takes every click.
//
//     SingleRadioViewControl { anchors.fill: parent; control: root.page.ViewControl }
Item {
    id: root
    objectName: "singleRadioViewControl"
    required property SingleRadioViewControlBackend control
    // The backend comes by a binding of the page's markup, which may run after these.
    readonly property PlaybackControllerModule playback: root.control?.ViewModel?.PlaybackController ?? null
    readonly property ViewUnit unit: root.playback?.States?.HeaderUnit ?? null
    readonly property ControllerStatus status: root.unit?.UnitStatus ?? null
    readonly property FavUnfavTextDueStateConverter favText: FavUnfavTextDueStateConverter {}
    readonly property SingleFavorUnfavorConverter favImage: SingleFavorUnfavorConverter {}

    onWidthChanged: root.control?.Control_SizeChanged(width, height)
    onHeightChanged: root.control?.Control_SizeChanged(width, height)
    Component.onCompleted: {
        root.control?.Control_SizeChanged(width, height);
        root.control?.Control_Loaded();
    }

    StateGroup {
        objectName: "ContentStates"
        state: root.control?.ContentStateName ?? ""
        states: [
            State {
                objectName: "VisualSize_Portrait_Desktop_State"
                name: objectName
                ParentChange { target: cover; parent: portraitPanel }
                ParentChange { target: details; parent: portraitPanel }
                PropertyChanges { target: details; width: Math.min(root.width - 16, Math.max(cover.width, 320)) }
            },
            State {
                objectName: "VisualSize_Landscape_Desktop_State"
                name: objectName
                ParentChange { target: cover; parent: landscapePanel }
                ParentChange { target: details; parent: landscapePanel }
                PropertyChanges {
                    target: details
                    width: Math.max(0, Math.min(480, root.width - cover.width - landscapePanel.spacing - 16))
                }
            }
        ]
    }

    // Icon only: its text is what a screen reader and the tooltip say.
    component MediaButton: Button {
        flat: true
        display: AbstractButton.IconOnly
        Accessible.name: text
        ToolTip.visible: hovered
        ToolTip.text: text
        ToolTip.delay: 600
        icon.width: 24
        icon.height: 24
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
    }

    Item {
        objectName: "contentGrid"
        anchors.fill: parent
        clip: true

        Column {
            id: portraitPanel
            objectName: "contentPanel_desktopPortrait"
            anchors.centerIn: parent
            spacing: 12
        }
        Row {
            id: landscapePanel
            objectName: "contentPanel_desktopLandscape"
            anchors.centerIn: parent
            spacing: 24
        }
    }

    Rectangle {
        id: cover
        width: Math.max(0, root.control?.CoverWidth ?? 0)
        height: Math.max(0, root.control?.CoverHeight ?? 0)
        anchors.horizontalCenter: parent === portraitPanel ? parent.horizontalCenter : undefined
        anchors.verticalCenter: parent === landscapePanel ? parent.verticalCenter : undefined
        color: Universal.chromeMediumColor

        Image {
            objectName: "coverImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 256
            sourceSize.height: 256
            asynchronous: true
            // The provider gives the default cover for a unit without one.
            source: root.unit ? "image://logo/" + root.unit.UnitImage : ""
            // the provider keeps its own cache; Qt's is shared between engines and outlives them
            cache: false
        }
    }

    ColumnLayout {
        id: details
        anchors.horizontalCenter: parent === portraitPanel ? parent.horizontalCenter : undefined
        anchors.verticalCenter: parent === landscapePanel ? parent.verticalCenter : undefined
        spacing: 4

        Label {
            objectName: "stationName"
            Layout.fillWidth: true
            horizontalAlignment: details.parent === portraitPanel ? Text.AlignHCenter : Text.AlignLeft
            text: root.unit?.UnitDetail1 ?? ""
            font.pixelSize: 24
            elide: Text.ElideRight
        }
        Label {
            objectName: "stationGenres"
            Layout.fillWidth: true
            horizontalAlignment: details.parent === portraitPanel ? Text.AlignHCenter : Text.AlignLeft
            text: root.unit?.UnitDetail2 ?? ""
            opacity: 0.7
            elide: Text.ElideRight
        }
        Label {
            objectName: "nowPlaying"
            Layout.fillWidth: true
            horizontalAlignment: details.parent === portraitPanel ? Text.AlignHCenter : Text.AlignLeft
            text: root.unit?.UnitDetail3 ?? ""
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        HeaderPlaybackStatusControll {
            Layout.alignment: details.parent === portraitPanel ? Qt.AlignHCenter : Qt.AlignLeft
            status: root.status
        }
        RowLayout {
            objectName: "mediaButtonsContainer"
            Layout.alignment: details.parent === portraitPanel ? Qt.AlignHCenter : Qt.AlignLeft
            Layout.topMargin: 8
            spacing: 4

            MediaButton {
                objectName: "audioVolume"
                text: Strings.get("player_volume")
                icon.name: "audio-volume-high"
                onClicked: volumePopup.open()

                Popup {
                    id: volumePopup
                    y: -height - 4
                    padding: 8
                    Slider {
                        objectName: "volumeSlider"
                        width: 160
                        from: 0
                        to: 100
                        stepSize: 1
                        value: root.control?.Volume ?? 0
                        onMoved: root.control?.volumeSlider_ValueChanged(value)
                    }
                }
            }
            MediaButton {
                objectName: "previousButton"
                text: Strings.get("singleRadioControl_previous")
                icon.name: "media-skip-backward"
                enabled: root.unit?.IsPreviousEnabled ?? false
                onClicked: root.control?.previousButton_Click()
            }
            MediaButton {
                objectName: "playPauseButton"
                text: CentralButton.text(root.unit?.CentralIcon ?? 1)
                icon.name: CentralButton.iconName(root.unit?.CentralIcon ?? 1)
                icon.width: 32
                icon.height: 32
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                enabled: root.unit?.IsCentralEnabled ?? false
                onClicked: root.control?.playPauseButton_Click()
            }
            MediaButton {
                objectName: "nextButton"
                text: Strings.get("singleRadioControl_next")
                icon.name: "media-skip-forward"
                enabled: root.unit?.IsNextEnabled ?? false
                onClicked: root.control?.nextButton_Click()
            }
            // Stops a recording that waits for its song or records; starts one otherwise.
            MediaButton {
                objectName: "recordButton"
                readonly property bool stops: root.control?.IsRecordButtonStop(root.status?.RecorderStateIndex ?? 300) ?? false
                text: Strings.get(stops ? "recordButton_Stop" : "recordButton_Record")
                icon.name: stops ? "media-playback-stop" : "media-record"
                highlighted: stops
                enabled: root.unit !== null
                onClicked: root.control?.recordButton_Click()
            }
        }
        Item {
            objectName: "favUnfavArea_desktopLandscape"
            Layout.alignment: details.parent === portraitPanel ? Qt.AlignHCenter : Qt.AlignLeft
            implicitWidth: favButton.implicitWidth
            implicitHeight: favButton.implicitHeight

            Button {
                id: favButton
                objectName: "favUnfavButton"
                flat: true
                icon.color: "transparent"
                icon.source: root.favImage.convert(root.unit?.IsFavorite ?? 0) ?? ""
                text: root.favText.convert(root.unit?.IsFavorite ?? 0, "radio") ?? ""
                onClicked: root.control?.favButton_Click()
            }
        }
    }
}
