import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts

// The toolbar of the directory pages: back, home, the page title or the search box, search and
// close, the page's pin or favourite button and the button of the page's context menu. The page's
// code switches between title and search box (PageToolBarHelper), wires the buttons' clicks and
// names the states: widthState by the window's width band (how large the title and how wide the
// margins), sizeState by its height (how tall the bar).
//
// With the root view model given, the search box is the shared search query (busy while a search
// runs) and its clear button runs the clear-text command.
//
//     PageToolBar { showPin: true; contextMenu: controlContextFlyout; sizeController: ...SizeController
//                   viewModel: root.viewModel }
Rectangle {
    id: root
    objectName: "toolBarHeader"

    property alias title: pageTitle.text
    property bool showPin: false
    property bool showFavourite: false
    // What the two buttons show: pinned or favoured.
    property bool isPinned: false
    property bool isFavourite: false
    // Opened by toolbarCommandBar's showAttachedFlyout(), which the page calls from its click handler.
    property Menu contextMenu: null
    // SearchMaxWidth and TitleMaxWidth, when the page has the size module.
    property QtObject sizeController: null
    property QtObject viewModel: null
    readonly property QtObject searchController: viewModel?.SearchController ?? null
    readonly property QtObject clearCommand: viewModel?.CommandsController?.ClearTextBoxTextCommand ?? null
    property string widthState: "VisualSize_Desktop_ToolBar_0"
    property string sizeState: "VisualSize_Desktop_ToolBar_Small_Size"

    property int buttonSide: 40
    property int titleSize: 18
    property int sideInset: 4

    implicitHeight: 48
    color: Universal.chromeMediumLowColor

    StateGroup {
        objectName: "ToolBarStates"
        state: root.widthState
        states: [
            State {
                objectName: "VisualSize_Desktop_ToolBar_0"
                name: objectName
                PropertyChanges { target: root; titleSize: 18; sideInset: 4 }
            },
            State {
                objectName: "VisualSize_Desktop_ToolBar_548"
                name: objectName
                PropertyChanges { target: root; titleSize: 20; sideInset: 8 }
            },
            State {
                objectName: "VisualSize_Desktop_ToolBar_720"
                name: objectName
                PropertyChanges { target: root; titleSize: 24; sideInset: 12 }
            },
            State {
                objectName: "VisualSize_Desktop_ToolBar_900"
                name: objectName
                PropertyChanges { target: root; titleSize: 28; sideInset: 16 }
            },
            State {
                objectName: "VisualSize_Phone_ToolBar"
                name: objectName
                PropertyChanges { target: root; titleSize: 18; sideInset: 0 }
            }
        ]
    }

    StateGroup {
        objectName: "ToolBarSizes"
        state: root.sizeState
        states: [
            State {
                objectName: "VisualSize_Desktop_ToolBar_Small_Size"
                name: objectName
                PropertyChanges { target: root; implicitHeight: 48; buttonSide: 40 }
            },
            State {
                objectName: "VisualSize_Desktop_ToolBar_Big_Size"
                name: objectName
                PropertyChanges { target: root; implicitHeight: 64; buttonSide: 48 }
            },
            State {
                objectName: "VisualSize_Phone_ToolBar_Small_Size"
                name: objectName
                PropertyChanges { target: root; implicitHeight: 48; buttonSide: 44 }
            }
        ]
    }

    component BarButton: Button {
        flat: true
        display: AbstractButton.IconOnly
        focusPolicy: Qt.TabFocus
        icon.width: 20
        icon.height: 20
        Layout.preferredWidth: root.buttonSide
        Layout.preferredHeight: root.buttonSide
        Layout.alignment: Qt.AlignVCenter
    }

    RowLayout {
        anchors { fill: parent; leftMargin: root.sideInset; rightMargin: root.sideInset }
        spacing: 0

        // Kept for the pages that name it; it shows nothing and takes no room.
        Button {
            objectName: "fakeRectangle1"
            flat: true
            Layout.preferredWidth: 0
            Layout.preferredHeight: 0
            background: null
            contentItem: null
        }
        BarButton {
            objectName: "backButton"
            icon.name: "go-previous"
        }
        BarButton {
            objectName: "homeButton"
            icon.name: "go-home"
        }
        Item {
            objectName: "searchAndTitleGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            clip: true

            Item {
                objectName: "titleGrid"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: root.sizeController ? Math.min(parent.width, root.sizeController.TitleMaxWidth) : parent.width

                Label {
                    id: pageTitle
                    objectName: "pageTitle"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    font.pixelSize: root.titleSize
                    font.weight: Font.Light
                    elide: Text.ElideRight
                }
            }
            Item {
                objectName: "searchGrid"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: root.sizeController ? Math.min(parent.width, root.sizeController.SearchMaxWidth) : parent.width
                visible: false

                TextField {
                    id: searchTextBox
                    objectName: "searchTextBox"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    selectByMouse: true
                    rightPadding: searchExtras.width + 8
                    // user edits do not break the binding, so the module's own changes still show
                    text: root.searchController?.SearchQuery ?? ""
                    onTextEdited: if (root.searchController) root.searchController.SearchQuery = text

                    Row {
                        id: searchExtras
                        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
                        spacing: 2

                        BusyIndicator {
                            objectName: "searchProgressRing"
                            width: 24
                            height: 24
                            running: root.searchController?.InProgress ?? false
                            visible: running
                        }
                        ToolButton {
                            objectName: "clearSearchButton"
                            width: 28
                            height: 28
                            padding: 4
                            display: AbstractButton.IconOnly
                            focusPolicy: Qt.NoFocus
                            icon.name: "edit-clear"
                            visible: searchTextBox.length > 0
                            onClicked: root.clearCommand?.Execute(null)
                        }
                    }
                }
            }
        }
        BarButton {
            objectName: "searchButton"
            icon.name: "system-search"
        }
        BarButton {
            objectName: "closeButton"
            icon.name: "window-close"
            visible: false
        }
        BarButton {
            objectName: "pinButton"
            visible: root.showPin
            icon.name: "bookmark-new"
            highlighted: root.isPinned
        }
        BarButton {
            objectName: "favButton"
            visible: root.showFavourite
            icon.name: root.isFavourite ? "starred" : "non-starred"
        }
        BarButton {
            id: commandBar
            objectName: "toolbarCommandBar"
            // A glyph, not a word: the icon theme has no picture for "more" that loads everywhere.
            display: AbstractButton.TextOnly
            text: "\u22ef"
            font.pixelSize: 20

            function showAttachedFlyout() {
                if (root.contextMenu)
                    root.contextMenu.popup(commandBar, commandBar.width - root.contextMenu.width, commandBar.height)
            }
        }
    }
}
