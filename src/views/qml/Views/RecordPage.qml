import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret

// The recordings tab: the recorded songs and streams under their block header, newest on top, with
// a delete button on each row and the buttons that open their folders; a text when nothing is
// recorded. The page's code wires every input.
Page {
    id: root
    objectName: "recordPage"
    property QtObject page
    readonly property QtObject record: page?.RecordNavigation ?? null
    readonly property QtObject recorded: record?.RecordedViewer ?? null
    readonly property QtObject block: recorded?.BlockParameters ?? null
    readonly property bool expanded: block?.IsBlockExpanded ?? true
    // Sizes by the device family.
    readonly property var m: ({
        Desktop: { title: 28, header: 20, row: 64, cover: 48, name: 15, detail: 12, margin: 12 },
        Phone: { title: 24, header: 18, row: 72, cover: 56, name: 16, detail: 13, margin: 12 },
        Xbox: { title: 40, header: 28, row: 96, cover: 72, name: 22, detail: 16, margin: 24 }
    })[page?.Family ?? "Desktop"] ?? ({ title: 28, header: 20, row: 64, cover: 48, name: 15, detail: 12, margin: 12 })
    background: null

    ColumnLayout {
        objectName: "mainGrid"
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "pageTitle"
            Layout.fillWidth: true
            Layout.margins: root.m.margin
            font.pixelSize: root.m.title
            font.weight: Font.Light
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "horizontallIndicator"
            Layout.fillWidth: true
            implicitHeight: 1
            color: Universal.baseLowColor
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "emptyRecordingtextBlock"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: root.m.margin * 2 }
                visible: !(root.record?.AtLeastOneItemExist ?? true)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: root.m.header
                opacity: 0.7
            }

            ColumnLayout {
                objectName: "groupsPartStackPanel"
                anchors.fill: parent
                visible: root.record?.AtLeastOneItemExist ?? false
                spacing: 0

                ItemDelegate {
                    id: header
                    objectName: "recordedDropDown"
                    Layout.fillWidth: true
                    font.pixelSize: root.m.header
                    contentItem: RowLayout {
                        Label {
                            text: root.expanded ? "\u25BE" : "\u25B8"
                            font.pixelSize: root.m.header
                        }
                        Label {
                            Layout.fillWidth: true
                            text: header.text
                            font: header.font
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "recordedCount"
                            text: root.block?.ItemsInBlock ?? 0
                            font.pixelSize: root.m.detail
                            opacity: 0.7
                        }
                    }
                    onClicked: if (root.block) root.block.IsBlockExpanded = !root.block.IsBlockExpanded
                }

                ListView {
                    id: files
                    objectName: "recordedFilesListBox"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.expanded
                    clip: true
                    focus: true
                    currentIndex: -1
                    model: root.recorded?.MixedFilesList ?? null

                    readonly property QtObject selectedItem: currentItem?.entry ?? null

                    signal selectionChanged(QtObject item)
                    signal itemClicked(QtObject item)
                    signal deleteClicked(QtObject item)
                    signal rightTapped(QtObject item, string tag, point position)
                    signal holding(QtObject item, string tag, point position)
                    signal pointerPressed()

                    // Only the user selects: rows that come and go move no selection.
                    function select(index) {
                        currentIndex = index;
                        selectionChanged(selectedItem);
                    }
                    Keys.onUpPressed: if (currentIndex > 0) select(currentIndex - 1)
                    Keys.onDownPressed: if (currentIndex < count - 1) select(currentIndex + 1)
                    Keys.onReturnPressed: if (selectedItem) itemClicked(selectedItem)
                    Keys.onEnterPressed: if (selectedItem) itemClicked(selectedItem)

                    delegate: Rectangle {
                        id: row
                        required property QtObject record
                        required property int index
                        readonly property QtObject entry: record
                        // A recording's record does not change: an update brings a new one. Read once.
                        property var file: ({})
                        Component.onCompleted: {
                            const f = record?.file;
                            file = f ? { cover: f.cover, displayName: f.displayName, streamDisplayType: f.streamDisplayType,
                                         detail: [f.fileTakenFromResource, f.fileLength, f.dateCreatedStringFormat]
                                                 .filter(part => !!part).join("  \u00B7  ") } : {};
                        }

                        objectName: "recordedFileRow"
                        width: ListView.view.width
                        height: root.m.row
                        color: ListView.isCurrentItem ? root.Universal.listMediumColor
                             : pointer.containsMouse ? root.Universal.listLowColor : "transparent"

                        MouseArea {
                            id: pointer
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            function at(mouse) { return pointer.mapToItem(null, mouse.x, mouse.y) }
                            onPressed: files.pointerPressed()
                            onClicked: mouse => {
                                if (mouse.button === Qt.RightButton) {
                                    files.rightTapped(row.entry, "", at(mouse));
                                    return;
                                }
                                files.select(row.index);
                                files.itemClicked(row.entry);
                            }
                            onPressAndHold: mouse => files.holding(row.entry, "", at(mouse))
                        }
                        Image {
                            id: cover
                            objectName: "recordedFileCover"
                            x: root.m.margin
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.m.cover
                            height: root.m.cover
                            sourceSize: Qt.size(root.m.cover, root.m.cover)
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            source: "image://logo/" + (row.file.cover ?? "")
                            // the provider keeps its own cache; Qt's is shared between engines and outlives them
                            cache: false
                        }
                        Column {
                            anchors {
                                left: cover.right; leftMargin: root.m.margin
                                right: kind.left; rightMargin: root.m.margin
                                verticalCenter: parent.verticalCenter
                            }
                            Label {
                                objectName: "recordedFileName"
                                width: parent.width
                                text: row.file.displayName ?? ""
                                font.pixelSize: root.m.name
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "recordedFileDetail"
                                width: parent.width
                                text: row.file.detail ?? ""
                                font.pixelSize: root.m.detail
                                opacity: 0.7
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            id: kind
                            anchors { right: remove.left; rightMargin: root.m.margin; verticalCenter: parent.verticalCenter }
                            text: row.file.streamDisplayType ?? ""
                            font.pixelSize: root.m.detail
                            opacity: 0.7
                        }
                        ToolButton {
                            id: remove
                            objectName: "deleteRecordedFileButton"
                            anchors { right: parent.right; rightMargin: root.m.margin; verticalCenter: parent.verticalCenter }
                            width: Math.round(root.m.cover * 0.8)
                            height: width
                            // the theme's delete icons are coloured or vector only: a glyph reads in every skin
                            text: "\u00D7"
                            font.pixelSize: root.m.header * 1.4
                            onClicked: files.deleteClicked(row.entry)
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: root.m.margin }
                            height: 1
                            color: root.Universal.baseLowColor
                        }
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    Layout.margins: root.m.margin
                    spacing: root.m.margin
                    Button {
                        objectName: "showMoreCutFiles"
                        font.pixelSize: root.m.detail
                    }
                    Button {
                        objectName: "showMoreStreamFiles"
                        font.pixelSize: root.m.detail
                    }
                }
            }
        }
    }
}
