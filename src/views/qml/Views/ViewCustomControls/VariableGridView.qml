import QtQuick
import Wavoret.ViewCustomControls as Behind

// The tile grid of the directory pages: the grid's sizes, selection and input are its own
// (VariableGridView.h); the list makes the headers and tiles as they come into view.
Behind.VariableGridView {
    id: root

    TileGridList {
        anchors.fill: parent
        grid: root
    }
}
