import QtQuick
import Wavoret

// The tile grid of artist tiles: the tile grid with the artist grid's cell sizes.
ArtistGridViewBase {
    id: root

    TileGridList {
        anchors.fill: parent
        grid: root
    }
}
