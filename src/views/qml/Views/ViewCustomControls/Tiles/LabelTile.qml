import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A place to go: the label's text on its colour (the accent colour when it has none), dark on a light
// colour.
TileFrame {
    id: tile

    Rectangle {
        anchors.fill: parent
        color: tile.modelData.tint ? tile.modelData.tint : tile.Universal.accent
    }
    Label {
        objectName: "labelText"
        anchors { fill: parent; margins: 8 }
        text: tile.modelData.title
        color: tile.modelData.lightTint ? "black" : "white"
        font.pixelSize: Math.round(tile.titleSize * 1.15)
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
