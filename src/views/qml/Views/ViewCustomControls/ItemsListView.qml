import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Qt.labs.qmlmodels
import Wavoret
import Wavoret.Model
import Wavoret.ViewModel

// The list layout of a directory page: one row per entry, under the headers of their groups. Its
// source is a grouped source (the groups with their "Items") or a plain list of entries (a list
// answer's Data); headers, rows and row containers take the selectors' keys, whose parts name the
// device family and the template. The input signals are the tile grid's, and each goes to the
// page's list input as well: a tap selects the row first; tag is the tag of the innermost element
// under the pointer when the input began; positions are in window coordinates.
ListView {
    id: root
    objectName: "itemsListView"

    // A GroupedCollectionSource or a list of entries.
    property var source: null
    property ItemsViewInput input: null
    property bool itemClickEnabled: input?.ItemClickEnabled ?? false
    // What each row's context button runs.
    property ICommand contextShower: null
    readonly property BroadcastBaseItem selectedItem: rows.selected as BroadcastBaseItem

    signal tapped(BroadcastBaseItem item, string tag, point position)
    signal doubleTapped(BroadcastBaseItem item, string tag, point position)
    signal rightTapped(BroadcastBaseItem item, string tag, point position)
    signal holding(BroadcastBaseItem item, string tag, point position)
    signal pointerPressed()
    signal itemClicked(BroadcastBaseItem item, string tag, point position)
    signal selectionChanged(BroadcastBaseItem item, point position)
    signal keyPressed(int key, BroadcastBaseItem item, BroadcastHomeGroupStructure group, point topLeft)
    signal headerClicked(BroadcastHomeGroupStructure group)

    onTapped: (item, tag, position) => root.input?.itemsView_Tapped(item, tag, position)
    onDoubleTapped: (item, tag, position) => root.input?.itemsView_DoubleTapped(item, tag, position)
    onRightTapped: (item, tag, position) => root.input?.itemsView_RightTapped(item, tag, position)
    onHolding: (item, tag, position) => root.input?.itemsView_Holding(item, tag, position)
    onPointerPressed: root.input?.itemsView_PointerPressed()
    onItemClicked: (item, tag, position) => root.input?.itemsView_ItemClick(item, tag, position)
    onSelectionChanged: (item, position) => root.input?.itemsView_SelectionChanged(item, position)
    onKeyPressed: (key, item, group, topLeft) => root.input?.itemsView_KeyDown(key, item, group, topLeft)

    function tagAt(item: Item, x: real, y: real): string {
        let found = "";
        for (let it = item, point = Qt.point(x, y); it; ) {
            if (it.tag)
                found = it.tag;
            const child = it.childAt(point.x, point.y);
            if (child)
                point = it.mapToItem(child, point.x, point.y);
            it = child;
        }
        return found;
    }

    function select(row: int, entry: BroadcastBaseItem, position: point) {
        currentIndex = row;
        if (rows.selected === entry)
            return;
        rows.selected = entry;
        selectionChanged(entry, position);
    }

    clip: true
    focus: true
    // Follows the source row by row, so the list keeps its position and its current row.
    model: ItemsListRows {
        id: rows
        source: root.source
    }

    Keys.onPressed: event => {
        // A row or a header: both have a group, a row its entry too.
        const current = currentItem;
        const topLeft = current ? current.mapToItem(null, 0, 0) : Qt.point(0, 0);
        keyPressed(event.key, current?.entry ?? null, current?.group ?? null, topLeft);
        const activates = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space;
        // Other keys go on to the list, which moves its current row by them.
        event.accepted = activates && itemClickEnabled && !!current?.entry;
        if (event.accepted) {
            select(currentIndex, current.entry, topLeft);
            itemClicked(current.entry, "", topLeft);
        }
    }

    component HeaderSlot: Item {
        id: slot
        required property BroadcastHomeGroupStructure group
        required property string family
        required property bool named
        required property bool gap
        required property string name
        readonly property ItemsListView view: ListView.view as ItemsListView
        readonly property FamilyMetrics m: Sizes.of(family)

        width: ListView.view.width
        height: named ? Math.round(m.header * 2.2) : gap ? m.gap : 0

        Label {
            objectName: "groupHeader"
            anchors { left: parent.left; leftMargin: slot.m.margin; right: parent.right; rightMargin: slot.m.margin; verticalCenter: parent.verticalCenter }
            visible: slot.named
            text: slot.name
            font.pixelSize: slot.m.header
            font.weight: Font.Light
            elide: Text.ElideRight
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: slot.named
            height: 1
            color: slot.Universal.baseLowColor
        }
        MouseArea {
            anchors.fill: parent
            enabled: slot.named
            onClicked: slot.view.headerClicked(slot.group)
        }
    }

    component RowSlot: Rectangle {
        id: row
        required property int index
        required property BroadcastBaseItem entry
        required property BroadcastHomeGroupStructure group
        required property string family
        required property bool navigation
        required property string name
        required property string detail
        required property string logo
        required property bool playable
        required property bool logoShown
        readonly property ItemsListView view: ListView.view as ItemsListView
        readonly property FamilyMetrics m: Sizes.of(family)

        objectName: "listRow"
        width: ListView.view.width
        height: m.row
        color: view.selectedItem === entry ? Universal.listMediumColor
             : pointer.containsMouse ? Universal.listLowColor : "transparent"

        MouseArea {
            id: pointer
            // The tag under the pointer when the input began.
            property string pressTag: ""
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            function at(mouse: MouseEvent): point { return pointer.mapToItem(null, mouse.x, mouse.y) }

            onPressed: mouse => {
                pressTag = row.view.tagAt(row, mouse.x, mouse.y);
                row.view.pointerPressed();
            }
            onClicked: mouse => {
                const position = at(mouse);
                if (mouse.button === Qt.RightButton) {
                    row.view.rightTapped(row.entry, pressTag, position);
                    return;
                }
                row.view.select(row.index, row.entry, position);
                row.view.tapped(row.entry, pressTag, position);
                if (row.view.itemClickEnabled)
                    row.view.itemClicked(row.entry, pressTag, position);
            }
            onDoubleClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    row.view.doubleTapped(row.entry, pressTag, at(mouse));
            }
            onPressAndHold: mouse => row.view.holding(row.entry, pressTag, at(mouse))
        }

        Image {
            id: logoImage
            objectName: "rowLogo"
            x: row.m.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: row.logoShown
            width: visible ? row.m.logo : 0
            height: row.m.logo
            sourceSize { width: row.m.logo; height: row.m.logo }
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: visible ? "image://logo/" + row.logo : ""
            // the provider keeps its own cache; Qt's is shared between engines and outlives them
            cache: false
        }
        Column {
            anchors {
                left: logoImage.right; leftMargin: row.m.margin
                right: contextButton.left
                rightMargin: row.m.margin
                verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "rowTitle"
                width: parent.width
                text: row.name
                font.pixelSize: row.m.name
                elide: Text.ElideRight
            }
            Label {
                objectName: "rowDetail"
                width: parent.width
                visible: text !== ""
                text: row.detail
                font.pixelSize: row.m.detail
                opacity: 0.7
                elide: Text.ElideRight
            }
        }
        ToolButton {
            id: contextButton
            objectName: "contextButton"
            // The entry whose menu the button opens: the context-menu command reads it here.
            property BroadcastBaseItem dataContext: row.entry
            anchors {
                right: playArea.visible ? playArea.left : chevron.visible ? chevron.left : parent.right
                rightMargin: row.m.margin / 2
                verticalCenter: parent.verticalCenter
            }
            width: Math.round(row.m.logo * 0.75)
            height: width
            text: "\u2026"
            icon.name: "view-more"
            Accessible.name: Strings.get("itemsList_contextMenu")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            ToolTip.delay: 600
            font.pixelSize: row.m.name
            onClicked: row.view.contextShower?.Execute(contextButton)
        }
        Rectangle {
            id: playArea
            objectName: "playPauseButtonArea"
            property string tag: "PlayPauseButtonArea"
            anchors { right: parent.right; rightMargin: row.m.margin; verticalCenter: parent.verticalCenter }
            visible: row.playable
            width: Math.round(row.m.logo * 0.75)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: row.Universal.baseMediumColor
            Label {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1
                text: "\u25B6"
                font.pixelSize: parent.width * 0.4
            }
        }
        Label {
            id: chevron
            anchors { right: parent.right; rightMargin: row.m.margin; verticalCenter: parent.verticalCenter }
            visible: row.navigation && !playArea.visible
            text: "\u203A"
            font.pixelSize: row.m.header
            opacity: 0.7
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: row.m.margin }
            height: 1
            color: row.Universal.baseLowColor
        }
        // The console moves a focus between rows; pointers do not need it.
        Rectangle {
            anchors.fill: parent
            z: 2
            visible: row.ListView.isCurrentItem && row.view.activeFocus && row.family === "Xbox"
            color: "transparent"
            border.width: 3
            border.color: row.Universal.accent
        }
    }

    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice { roleValue: "header"; HeaderSlot {} }
        DelegateChoice { roleValue: "row"; RowSlot {} }
    }
}
