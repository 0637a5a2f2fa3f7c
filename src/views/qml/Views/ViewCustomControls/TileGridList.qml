import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Qt.labs.qmlmodels
import Wavoret
import "Tiles"

// The rows of a tile grid, made as they scroll into view: group headers (a title that can be
// clicked, with the lines of its header type), the space of an empty header, and bands of tiles,
// each tile by the template its selector chose.
ListView {
    id: list
    objectName: "tileGridList"
    property Item grid
    readonly property real headerTextSize: Math.round(Math.min(Math.max(grid.itemHeight * 0.1, 14), 26))

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: grid.rows
    ScrollBar.vertical: ScrollBar {}

    FullTitleNameConverter { id: fullTitle }

    // The song a station plays. Artist and title are both read here, not only in the converter, so
    // that a binding follows a song changed in place.
    function song(p) {
        if (!p)
            return "";
        const artist = p.Artist, title = p.Title;
        return artist || title ? fullTitle.convert(p) : "";
    }

    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice {
            roleValue: "header"
            AbstractButton {
                id: header
                required property QtObject group
                required property string title
                required property bool topLine
                required property bool bottomLine
                objectName: "groupHeader"
                width: list.width
                padding: 8
                leftPadding: 4
                activeFocusOnTab: true
                onClicked: list.grid.HeaderClick(group)
                Keys.onPressed: event => list.grid.HeaderKeyPressed(event.key, header, group)
                contentItem: Label {
                    text: header.title
                    font.pixelSize: list.headerTextSize
                    font.bold: true
                    elide: Text.ElideRight
                    color: header.hovered ? header.Universal.accent : header.Universal.foreground
                }
                background: Item {
                    Rectangle {
                        visible: header.topLine
                        width: parent.width
                        height: 1
                        color: header.Universal.chromeDisabledLowColor
                    }
                    Rectangle {
                        visible: header.bottomLine
                        y: parent.height - 1
                        width: parent.width
                        height: 1
                        color: header.Universal.chromeDisabledLowColor
                    }
                    Rectangle {
                        visible: header.activeFocus
                        anchors.fill: parent
                        color: "transparent"
                        border.width: 2
                        border.color: header.Universal.accent
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "space"
            Item {
                width: list.width
                height: Math.round(list.grid.itemHeight * 0.05)
            }
        }
        DelegateChoice {
            roleValue: "tiles"
            Item {
                required property var tiles
                required property int rows
                width: list.width
                height: rows * list.grid.itemHeight
                Repeater {
                    model: parent.tiles
                    delegate: list.tileDelegate
                }
            }
        }
    }

    // By the last part of the template's key; the device family's variants differ only in size.
    property Component tileDelegate: DelegateChooser {
        role: "template"
        DelegateChoice {
            roleValue: "RadioItem"
            RadioTile { song: list.song(entry?.CurrentlyPlaying) }
        }
        DelegateChoice { roleValue: "PodcastItem"; PictureTile {} }
        DelegateChoice { roleValue: "EpisodeItem"; PictureTile {} }
        DelegateChoice { roleValue: "LocalItem"; PictureTile {} }
        DelegateChoice { roleValue: "DownloadingItem"; PictureTile {} }
        DelegateChoice { roleValue: "MediaArtistItem"; PictureTile {} }
        DelegateChoice { roleValue: "LabelItem"; LabelTile {} }
        DelegateChoice { roleValue: "PinnedItem"; LabelTile {} }
        DelegateChoice { roleValue: "FavoriteItem"; LabelTile {} }
        DelegateChoice { roleValue: "UnknownItem"; LabelTile {} }
        // "FakeItem" and anything else: the tile's place, empty.
        DelegateChoice { TileFrame {} }
    }
}
