import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// Where a touch user finds a tile's menu: hidden until the tile is in touch mode.
Rectangle {
    objectName: "contextMenuArea"
    anchors { top: parent.top; right: parent.right; margins: 4 }
    width: 28
    height: 28
    radius: 14
    visible: false
    color: "#a0000000"

    Label {
        anchors.centerIn: parent
        text: "\u22EE"
        color: "white"
        font.pixelSize: 18
        font.bold: true
    }
}
