import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Qt.labs.qmlmodels
import Wavoret
import Wavoret.Model
import "Tiles"

// The rows of a tile grid, made as they scroll into view: group headers (a title that can be
// clicked, with the lines of its header type), the space of an empty header, and bands of tiles,
// each tile by the template its selector chose.
ListView {
    id: list
    objectName: "tileGridList"
    property VariableGridViewBase grid: null
    readonly property real itemHeight: grid?.itemHeight ?? 0
    readonly property real headerTextSize: Math.round(Math.min(Math.max(itemHeight * 0.1, 14), 26))

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: grid?.rows ?? null
    ScrollBar.vertical: ScrollBar {}

    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice {
            roleValue: "header"
            AbstractButton {
                id: header
                required property BroadcastHomeGroupStructure group
                required property string title
                required property bool topLine
                required property bool bottomLine
                readonly property TileGridList view: ListView.view as TileGridList
                objectName: "groupHeader"
                width: ListView.view.width
                padding: 8
                leftPadding: 4
                activeFocusOnTab: true
                onClicked: header.view.grid?.HeaderClick(header.group)
                Keys.onPressed: event => header.view.grid?.HeaderKeyPressed(event.key, header, header.group)
                contentItem: Label {
                    text: header.title
                    font.pixelSize: header.view.headerTextSize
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
                width: ListView.view.width
                height: Math.round((ListView.view as TileGridList).itemHeight * 0.05)
            }
        }
        DelegateChoice {
            roleValue: "tiles"
            Item {
                id: band
                // Each tile's entry, template, cell, spans, margins and texts.
                required property var tiles
                required property int rows
                readonly property TileGridList view: ListView.view as TileGridList
                width: ListView.view.width
                height: rows * view.itemHeight
                Repeater {
                    model: band.tiles
                    delegate: band.view.tileDelegate
                }
            }
        }
    }

    // By the last part of the template's key; the device family's variants differ only in size.
    property Component tileDelegate: DelegateChooser {
        role: "template"
        DelegateChoice { roleValue: "RadioItem"; RadioTile {} }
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
