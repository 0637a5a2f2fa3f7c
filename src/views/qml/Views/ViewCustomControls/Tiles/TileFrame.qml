import QtQuick
import QtQuick.Controls.Universal
import Wavoret
import Wavoret.Model

// The frame of every tile: its place in the band by its cell, spans and margin, and the input on
// it, which the grid raises. The tile's look goes inside.
VariableGrid {
    id: frame
    // The tile of its band: entry, template, cell, spans, margins and texts.
    required property var modelData
    readonly property BroadcastBaseItem entry: modelData.entry
    readonly property real cellWidth: gridView?.itemWidth ?? 0
    readonly property real cellHeight: gridView?.itemHeight ?? 0
    // Text sizes follow the cell, so every family's tiles stay readable.
    readonly property real titleSize: Math.round(Math.min(Math.max(cellHeight * 0.075, 11), 20))
    readonly property real detailSize: Math.max(titleSize - 2, 10)

    objectName: "tile"
    dataContext: entry
    x: modelData.column * cellWidth + modelData.leftMargin
    y: modelData.row * cellHeight + modelData.topMargin
    width: modelData.columnSpan * cellWidth - modelData.leftMargin - modelData.rightMargin
    height: modelData.rowSpan * cellHeight - modelData.topMargin - modelData.bottomMargin
    activeFocusOnTab: true
    Keys.onPressed: event => frame.gridView?.TileKeyPressed(event.key, frame)

    TapHandler {
        onPressedChanged: if (pressed) frame.gridView?.TilePressed()
        onSingleTapped: eventPoint => frame.gridView?.TileTapped(frame, eventPoint.position)
        onDoubleTapped: eventPoint => frame.gridView?.TileDoubleTapped(frame, eventPoint.position)
        onLongPressed: frame.gridView?.TileHolding(frame, point.position)
    }
    // Buttons mean nothing to a finger: without the devices a touch would be a right tap too.
    TapHandler {
        acceptedButtons: Qt.RightButton
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onPressedChanged: if (pressed) frame.gridView?.TilePressed()
        onTapped: eventPoint => frame.gridView?.TileRightTapped(frame, eventPoint.position)
    }

    Rectangle {
        anchors.fill: parent
        z: 10
        visible: frame.activeFocus
        color: "transparent"
        border.width: 3
        border.color: frame.Universal.accent
    }
}
