import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Qt.labs.qmlmodels
import Wavoret

// The list layout of a directory page: one row per entry, under the headers of their groups. Its
// source is a grouped source (the groups with their "Items") or a plain list of entries (a list
// answer's Data); headers, rows and row containers take the selectors' keys, whose parts name the
// device family and the template. The input signals are the tile grid's: a tap selects the row
// first; tag is the tag of the innermost element under the pointer when the input began;
// positions are in window coordinates.
ListView {
    id: root
    objectName: "itemsListView"

    property var source: null
    property bool itemClickEnabled: false
    // The command module: each row's context button runs its ContextShower.
    property QtObject commands: null
    readonly property QtObject selectedItem: rows.selected

    signal tapped(QtObject item, string tag, point position)
    signal doubleTapped(QtObject item, string tag, point position)
    signal rightTapped(QtObject item, string tag, point position)
    signal holding(QtObject item, string tag, point position)
    signal pointerPressed()
    signal itemClicked(QtObject item, string tag, point position)
    signal selectionChanged(QtObject item, point position)
    signal keyPressed(int key, QtObject item, QtObject group, point topLeft)
    signal headerClicked(QtObject group)

    // Sizes by the family part of a key ("Desktop", "Phone", "Xbox").
    readonly property var metrics: ({
        Desktop: { row: 64, logo: 48, title: 15, detail: 12, margin: 12, header: 20, gap: 16 },
        Phone: { row: 72, logo: 56, title: 16, detail: 13, margin: 12, header: 18, gap: 12 },
        Xbox: { row: 96, logo: 72, title: 22, detail: 16, margin: 24, header: 28, gap: 24 }
    })

    function tagAt(item, x, y) {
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

    function select(row, entry, position) {
        currentIndex = row;
        if (rows.selected === entry)
            return;
        rows.selected = entry;
        selectionChanged(entry, position);
    }

    QtObject {
        id: d
        property string pressTag: ""
    }

    clip: true
    focus: true
    // Follows the source row by row, so the list keeps its position and its current row.
    model: ItemsListRows {
        id: rows
        source: root.source
    }
    highlightFollowsCurrentItem: true
    highlightMoveDuration: 0
    highlight: Rectangle {
        color: "transparent"
        border.width: 3
        border.color: root.Universal.accent
        // The console moves a focus between rows; pointers do not need it.
        visible: root.activeFocus && root.currentItem?.family === "Xbox"
        z: 2
    }

    Keys.onPressed: event => {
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
        required property QtObject group
        required property string family
        required property bool named
        required property bool gap
        required property string name
        readonly property var m: root.metrics[family] ?? root.metrics.Desktop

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
            color: root.Universal.baseLowColor
        }
        MouseArea {
            anchors.fill: parent
            enabled: slot.named
            onClicked: root.headerClicked(slot.group)
        }
    }

    component RowSlot: Rectangle {
        id: row
        required property int index
        required property QtObject entry
        required property QtObject group
        required property string family
        required property bool navigation
        required property string name
        required property string detail
        required property string logo
        required property bool playable
        required property bool logoShown
        readonly property var m: root.metrics[family] ?? root.metrics.Desktop

        objectName: "listRow"
        width: ListView.view.width
        height: m.row
        color: root.selectedItem === entry ? root.Universal.listMediumColor
             : pointer.containsMouse ? root.Universal.listLowColor : "transparent"

        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            function at(mouse) { return pointer.mapToItem(null, mouse.x, mouse.y) }

            onPressed: mouse => {
                d.pressTag = root.tagAt(row, mouse.x, mouse.y);
                root.pointerPressed();
            }
            onClicked: mouse => {
                const position = at(mouse);
                if (mouse.button === Qt.RightButton) {
                    root.rightTapped(row.entry, d.pressTag, position);
                    return;
                }
                root.select(row.index, row.entry, position);
                root.tapped(row.entry, d.pressTag, position);
                if (root.itemClickEnabled)
                    root.itemClicked(row.entry, d.pressTag, position);
            }
            onDoubleClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    root.doubleTapped(row.entry, d.pressTag, at(mouse));
            }
            onPressAndHold: mouse => root.holding(row.entry, d.pressTag, at(mouse))
        }

        Image {
            id: logoImage
            objectName: "rowLogo"
            x: row.m.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: row.logoShown
            width: visible ? row.m.logo : 0
            height: row.m.logo
            sourceSize: Qt.size(row.m.logo, row.m.logo)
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
                font.pixelSize: row.m.title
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
            property QtObject dataContext: row.entry
            anchors {
                right: playArea.visible ? playArea.left : chevron.visible ? chevron.left : parent.right
                rightMargin: row.m.margin / 2
                verticalCenter: parent.verticalCenter
            }
            width: Math.round(row.m.logo * 0.75)
            height: width
            text: "\u2026"
            icon.name: "view-more"
            font.pixelSize: row.m.title
            onClicked: root.commands?.ContextShower?.Execute(contextButton)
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
            border.color: root.Universal.baseMediumColor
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
            color: root.Universal.baseLowColor
        }
    }

    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice { roleValue: "header"; HeaderSlot {} }
        DelegateChoice { roleValue: "row"; RowSlot {} }
    }
}
