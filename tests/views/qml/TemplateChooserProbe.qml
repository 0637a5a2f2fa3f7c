import QtQuick
import Qt.labs.qmlmodels
import Wavoret

// A tile list whose delegates are picked by the selectors' keys, as the pages' grids pick them.
ListView {
    id: tiles
    property var entries: []

    // The objectName and width of each row's delegate, in row order.
    function chosen() {
        const rows = [];
        for (let i = 0; i < count; ++i) {
            const item = itemAtIndex(i);
            rows.push(item ? item.objectName + ":" + item.width : "none");
        }
        return rows;
    }

    width: 400
    height: 600
    model: entries.map(entry => {
        const tile = TemplateSelectors.Tile(entry);
        return { templateKey: tile.templateKey, columnSpan: tile.columnSpan };
    })
    delegate: DelegateChooser {
        role: "templateKey"
        DelegateChoice {
            roleValue: "GridViewItem_SpacedTileItemTemplate_General_FakeItem"
            Item { objectName: "fakeTile"; width: 10; height: 10 }
        }
        DelegateChoice {
            roleValue: "GridViewItem_SpacedTileItemTemplate_Desktop_RadioItem"
            Item { objectName: "desktopStationTile"; width: 10 * modelData.columnSpan; height: 10 }
        }
        DelegateChoice {
            roleValue: "GridViewItem_SpacedLargeTileItemTemplate_Phone_RadioItem"
            Item { objectName: "largePhoneStationTile"; width: 10 * modelData.columnSpan; height: 10 }
        }
        DelegateChoice {
            roleValue: "GridViewItem_SpacedTileItemTemplate_Desktop_PinnedItem"
            Item { objectName: "desktopPinnedTile"; width: 10; height: 10 }
        }
        DelegateChoice {
            roleValue: "GridViewItem_SpacedTileItemTemplate_Phone_PinnedItem"
            Item { objectName: "phonePinnedTile"; width: 10; height: 10 }
        }
        DelegateChoice {
            Item { objectName: "otherTile"; width: 10; height: 10 }
        }
    }
}
