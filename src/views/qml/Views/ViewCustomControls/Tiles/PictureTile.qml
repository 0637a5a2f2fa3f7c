import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import "../../CustomUIControls"

// A tile of a picture over a title and a line under it: podcasts, episodes, local files, running
// downloads and artists. A service picture comes through the logo provider; without one the
// picture's place stays empty.
TileFrame {
    id: tile
    surfaceMenu: menu

    Rectangle {
        anchors.fill: parent
        color: tile.Universal.chromeMediumLowColor
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - texts.height
        color: tile.Universal.chromeMediumColor

        Image {
            objectName: "pictureImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize { width: width; height: height }
            source: tile.modelData.picture ? "image://logo/" + tile.modelData.picture : ""
            // the provider keeps its own cache; Qt's is shared between engines and outlives them
            cache: false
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
            objectName: "titleText"
            width: texts.width - 2 * texts.padding
            text: tile.modelData.title
            font.pixelSize: tile.titleSize
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            objectName: "detailText"
            width: texts.width - 2 * texts.padding
            visible: text !== ""
            text: tile.modelData.detail
            font.pixelSize: tile.detailSize
            opacity: 0.8
            elide: Text.ElideRight
        }
    }
}
