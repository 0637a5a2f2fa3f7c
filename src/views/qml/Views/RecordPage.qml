pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.Model
import Wavoret.ViewModel

// The recordings tab: the recorded songs and streams under their block header, newest on top, with
// a delete button on each row and the buttons that open their folders; a text when nothing is
// recorded. Input goes to the page.
Page {
    id: root
    objectName: "recordPage"
    required property RecordPage page
    readonly property RecordNavigationViewModel record: page.RecordNavigation
    readonly property RecordedStreamsViewer recorded: record?.RecordedViewer ?? null
    readonly property BlockParametersModel block: recorded?.BlockParameters ?? null
    readonly property bool expanded: block?.IsBlockExpanded ?? true
    readonly property FamilyMetrics m: Sizes.of(page.Family)
    background: null

    ColumnLayout {
        objectName: "mainGrid"
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "pageTitle"
            Layout.fillWidth: true
            Layout.margins: root.m.margin
            text: Strings.get("recordPage_title")
            font.pixelSize: root.m.pageTitle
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
                text: Strings.get("recordPage_emptyText")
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
                    text: Strings.get("recordPage_recordedHeader")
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

                    // The current row is one of the delegates below, whose entry the item type does not know.
                    readonly property var currentRow: currentItem
                    readonly property BroadcastLocalListItem selectedItem: currentRow?.entry ?? null

                    // Only the user selects: rows that come and go move no selection.
                    function select(index) {
                        currentIndex = index;
                        root.page.localFilesItemsView_SelectionChanged(selectedItem);
                    }
                    Keys.onUpPressed: if (currentIndex > 0) select(currentIndex - 1)
                    Keys.onDownPressed: if (currentIndex < count - 1) select(currentIndex + 1)
                    Keys.onReturnPressed: if (selectedItem) root.page.localFilesItemsView_ItemClick(selectedItem)
                    Keys.onEnterPressed: if (selectedItem) root.page.localFilesItemsView_ItemClick(selectedItem)

                    delegate: Rectangle {
                        id: row
                        required property BroadcastLocalListItem record
                        required property int index
                        readonly property BroadcastLocalListItem entry: record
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
                            onPressed: root.page.itemsView_PointerPressed()
                            onClicked: mouse => {
                                if (mouse.button === Qt.RightButton) {
                                    root.page.itemsView_RightTapped(row.entry, "", at(mouse));
                                    return;
                                }
                                files.select(row.index);
                                root.page.localFilesItemsView_ItemClick(row.entry);
                            }
                            onPressAndHold: mouse => root.page.itemsView_Holding(row.entry, "", at(mouse))
                        }
                        Image {
                            id: cover
                            objectName: "recordedFileCover"
                            x: root.m.margin
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.m.logo
                            height: root.m.logo
                            sourceSize.width: root.m.logo
                            sourceSize.height: root.m.logo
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
                            width: Math.round(root.m.logo * 0.8)
                            height: width
                            // the theme's delete icons are coloured or vector only: a glyph reads in every skin
                            text: "\u00D7"
                            Accessible.name: Strings.get("recordPage_deleteFile")
                            ToolTip.visible: hovered
                            ToolTip.text: Accessible.name
                            ToolTip.delay: 600
                            font.pixelSize: root.m.header * 1.4
                            onClicked: root.page.deleteRecordedFileButton_Click(row.entry)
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
                        text: Strings.get("recordPage_showMoreCutFiles")
                        font.pixelSize: root.m.detail
                        onClicked: root.page.showMoreCutFiles_Click()
                    }
                    Button {
                        objectName: "showMoreStreamFiles"
                        text: Strings.get("recordPage_showMoreStreamFiles")
                        font.pixelSize: root.m.detail
                        onClicked: root.page.showMoreStreamFiles_Click()
                    }
                }
            }
        }
    }
}
