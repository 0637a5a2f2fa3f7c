import QtQuick
import Wavoret

// The tile grid of the directory pages: the grid's sizes, selection and input are its own
// (VariableGridView.h), and its input goes on to the page's list input; the list makes the headers
// and tiles as they come into view.
VariableGridViewBase {
    id: root

    property ItemsViewInput input: null
    itemClickEnabled: input?.ItemClickEnabled ?? false

    onTapped: (item, tag, position) => root.input?.itemsView_Tapped(item, tag, position)
    onDoubleTapped: (item, tag, position) => root.input?.itemsView_DoubleTapped(item, tag, position)
    onRightTapped: (item, tag, position) => root.input?.itemsView_RightTapped(item, tag, position)
    onHolding: (item, tag, position) => root.input?.itemsView_Holding(item, tag, position)
    onPointerPressed: root.input?.itemsView_PointerPressed()
    onItemClicked: (item, tag, position) => root.input?.itemsView_ItemClick(item, tag, position)
    onSelectionChanged: (item, position) => root.input?.itemsView_SelectionChanged(item, position)
    onKeyPressed: (key, item, group, topLeft) => root.input?.itemsView_KeyDown(key, item, group, topLeft)

    TileGridList {
        anchors.fill: parent
        grid: root
    }
}
