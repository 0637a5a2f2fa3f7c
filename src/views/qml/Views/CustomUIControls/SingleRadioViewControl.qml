import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret

// The station on the station page: the header unit's cover, name, genres and song, the media
// buttons and the favourite button, the cover above the rest (portrait) or beside it (landscape).
// The control's code sizes the square cover (CoverWidth, CoverHeight) and picks the state.
Item {
    id: root
    objectName: "singleRadioViewControl"
    property QtObject page
    // The page places the control into the area it gives it.
    anchors.fill: parent
    readonly property QtObject playback: page?.ViewModel?.PlaybackController ?? null
    readonly property QtObject unit: playback?.States?.HeaderUnit ?? null
    // By the unit's central icon: PLAY 1, STOP 2, PAUSE 3, INPROGRESS 4.
    readonly property var centralIcons: ["media-playback-start", "media-playback-start", "media-playback-stop",
                                         "media-playback-pause", "content-loading-symbolic"]

    FavUnfavTextDueStateConverter { id: favText }
    SingleFavorUnfavorConverter { id: favImage }

    StateGroup {
        objectName: "ContentStates"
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

    component MediaButton: Button {
        flat: true
        display: AbstractButton.IconOnly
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
        width: Math.max(0, page?.CoverWidth ?? 0)
        height: Math.max(0, page?.CoverHeight ?? 0)
        anchors.horizontalCenter: parent === portraitPanel ? parent.horizontalCenter : undefined
        anchors.verticalCenter: parent === landscapePanel ? parent.verticalCenter : undefined
        color: Universal.chromeMediumColor

        Image {
            objectName: "coverImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(256, 256)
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
        RowLayout {
            objectName: "mediaButtonsContainer"
            Layout.alignment: details.parent === portraitPanel ? Qt.AlignHCenter : Qt.AlignLeft
            Layout.topMargin: 8
            spacing: 4

            MediaButton {
                objectName: "audioVolume"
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
                    }
                }
            }
            MediaButton {
                objectName: "previousButton"
                icon.name: "media-skip-backward"
                enabled: root.unit?.IsPreviousEnabled ?? false
            }
            MediaButton {
                objectName: "playPauseButton"
                icon.name: root.centralIcons[root.unit?.CentralIcon ?? 1]
                icon.width: 32
                icon.height: 32
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                enabled: root.unit?.IsCentralEnabled ?? false
            }
            MediaButton {
                objectName: "nextButton"
                icon.name: "media-skip-forward"
                enabled: root.unit?.IsNextEnabled ?? false
            }
            // Stops a recording that waits for its song or records; starts one otherwise.
            MediaButton {
                objectName: "recordButton"
                readonly property bool stops: root.page?.IsRecordButtonStop(root.unit?.UnitStatus?.RecorderStateIndex ?? 300) ?? false
                icon.name: stops ? "media-playback-stop" : "media-record"
                highlighted: stops
                enabled: root.unit !== null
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
                icon.source: favImage.convert(root.unit?.IsFavorite ?? 0) ?? ""
                text: favText.convert(root.unit?.IsFavorite ?? 0, "radio") ?? ""
            }
        }
    }
}
