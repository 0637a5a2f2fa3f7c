import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// Where a touch user finds a tile's menu: hidden until the tile is in touch mode. A tap runs the
// command module's ContextShower with the button, which holds the tile's entry.
AbstractButton {
    id: area
    objectName: "contextMenuArea"
    // The tile's entry: the context-menu command reads it here.
    property QtObject dataContext: null
    property QtObject commands: null

    anchors { top: parent.top; right: parent.right; margins: 4 }
    width: 28
    height: 28
    visible: false
    onClicked: commands?.ContextShower?.Execute(area)

    background: Rectangle {
        radius: 14
        color: area.pressed ? "#e0000000" : "#a0000000"
    }
    contentItem: Label {
        text: "\u22EE"
        color: "white"
        font.pixelSize: 18
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
