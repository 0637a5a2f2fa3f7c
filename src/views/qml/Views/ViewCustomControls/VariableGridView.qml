import QtQuick
import Wavoret

// The tile grid of the directory pages: the grid's sizes, selection and input are its own
// (VariableGridView.h); the list makes the headers and tiles as they come into view.
VariableGridViewBase {
    id: root

    TileGridList {
        anchors.fill: parent
        grid: root
    }
}
