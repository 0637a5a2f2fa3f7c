import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import Wavoret.Model
import "../../CustomUIControls"

// A station's tile: its logo with the play area, its name and the line under it (what it plays,
// else its genres), and the surface menu over the logo's foot.
TileFrame {
    id: tile
    surfaceMenu: menu
    readonly property BroadcastCurrentPlaying playing: (entry as BroadcastRadioListItem)?.CurrentlyPlaying ?? null
    // What it plays, as one line; empty for nothing. Artist and title are both read here, not only in
    // the converter, so that the line follows a song changed in place.
    readonly property string song: playing && (playing.Artist ?? "") + (playing.Title ?? "") !== ""
                                   ? fullTitle.convert(playing) : ""

    FullTitleNameConverter { id: fullTitle }

    Rectangle {
        anchors.fill: parent
        color: tile.Universal.chromeMediumLowColor
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - texts.height
        color: tile.Universal.chromeMediumColor

        Image {
            objectName: "logoImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize { width: width; height: height }
            source: tile.modelData.picture ? "image://logo/" + tile.modelData.picture : ""
            // the provider keeps its own cache; Qt's is shared between engines and outlives them
            cache: false
        }
        Item {
            objectName: "PlayPauseButtonArea"
            property string tag: "PlayPauseButtonArea"
            anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
            width: Math.round(Math.max(28, tile.cellHeight * 0.2))
            height: width
            // The menu's own play button stands in for it.
            visible: !menu.visible

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "#a0000000"
            }
            Label {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1
                text: "\u25B6"
                color: "white"
                font.pixelSize: Math.round(parent.height * 0.45)
            }
        }
        SurfaceMenuControl {
            id: menu
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: implicitHeight
            dataContext: tile.entry
        }
    }
    ContextMenuArea {
        visible: tile.contextMenuAreaVisible
        dataContext: tile.entry
        command: tile.gridView?.contextShower ?? null
    }
    Column {
        id: texts
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        padding: 6
        spacing: 1

        Label {
            objectName: "stationName"
            width: texts.width - 2 * texts.padding
            text: tile.modelData.title
            font.pixelSize: tile.titleSize
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            objectName: "detailText"
            width: texts.width - 2 * texts.padding
            text: tile.song || tile.modelData.detail
            font.pixelSize: tile.detailSize
            opacity: 0.8
            elide: Text.ElideRight
        }
    }
}
