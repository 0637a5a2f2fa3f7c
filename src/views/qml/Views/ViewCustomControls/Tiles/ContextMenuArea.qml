import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import Wavoret.Model
import Wavoret.ViewModel

// Where a touch user finds a tile's menu, shown while the tile is in touch mode. A tap runs the
// context-menu command with the button, which holds the tile's entry.
AbstractButton {
    id: area
    objectName: "contextMenuArea"
    // The tile's entry: the context-menu command reads it here.
    property BroadcastBaseItem dataContext: null
    property ICommand command: null

    anchors { top: parent.top; right: parent.right; margins: 4 }
    width: 28
    height: 28
    // A glyph, not a word: it reads on every picture.
    text: "\u22EE"
    Accessible.name: Strings.get("tile_contextMenu")
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 600
    onClicked: area.command?.Execute(area)

    background: Rectangle {
        radius: 14
        color: area.pressed ? "#e0000000" : "#a0000000"
    }
    contentItem: Label {
        text: area.text
        color: "white"
        font.pixelSize: 18
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
