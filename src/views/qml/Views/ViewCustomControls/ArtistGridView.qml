import QtQuick
import Wavoret.ViewCustomControls as Behind

// The tile grid of artist tiles: the tile grid with the artist grid's cell sizes.
Behind.ArtistGridView {
    id: root

    TileGridList {
        anchors.fill: parent
        grid: root
    }
}
