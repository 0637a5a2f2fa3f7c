pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Wavoret
import Wavoret.ViewModel

// The toolbar of the directory pages: back, home, the page title or the search box, search and
// close, the page's pin or favourite button and the button of the page's context menu. Its helper
// (the page's PageToolBarHelper) switches between title and search box and names the states:
// widthState by the window's width band (how large the title and how wide the margins), sizeState by
// its height (how tall the bar); a click is a signal that the page's markup hands to the page.
//
// With the root view model given, the search box is the shared search query (busy while a search
// runs) and its clear button runs the clear-text command.
//
//     PageToolBar { helper: root.page.ToolBar; showPin: true; contextMenu: controlContextFlyout
//                   viewModel: root.viewModel; onBackClicked: root.page.backButton_Click() }
Rectangle {
    id: root
    objectName: "toolBarHeader"

    required property PageToolBarHelper helper
    property alias title: pageTitle.text
    property bool showPin: false
    property bool showFavourite: false
    // What the two buttons show: pinned or favoured.
    property bool isPinned: false
    property bool isFavourite: false
    // Opened under the command button when the page asks for it.
    property Menu contextMenu: null
    property alias placeholderText: searchTextBox.placeholderText
    // SearchMaxWidth and TitleMaxWidth of its size module, the search box's query and clear command.
    property WavoretViewModel viewModel: null
    readonly property SizeControllerModule sizeController: viewModel?.SizeController ?? null
    readonly property GlobalSearchControllerModule searchController: viewModel?.SearchController ?? null
    readonly property ClearTextBoxCommand clearCommand: viewModel?.CommandsController?.ClearTextBoxTextCommand ?? null
    // The helper comes by a binding of the page's markup, which may run after these.
    readonly property string widthState: helper?.WidthState ?? "VisualSize_Desktop_ToolBar_0"
    readonly property string sizeState: helper?.SizeState ?? "VisualSize_Desktop_ToolBar_Small_Size"
    readonly property bool searching: helper?.Searching ?? false

    // Where the keys lead up from a page's tiles.
    function focusSearchBox() { searchTextBox.forceActiveFocus(Qt.TabFocusReason) }

    signal backClicked()
    signal homeClicked()
    signal searchClicked()
    signal closeClicked()
    signal pinClicked()
    signal favClicked()
    signal commandBarClicked()

    property int buttonSide: 40
    property int titleSize: 18
    property int sideInset: 4

    implicitHeight: 48
    color: Universal.chromeMediumLowColor

    Connections {
        target: root.helper
        function onContextMenuRequested() {
            if (root.contextMenu)
                root.contextMenu.popup(commandBar, commandBar.width - root.contextMenu.width, commandBar.height)
        }
    }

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

    // Icon only: its text is what a screen reader and the tooltip say.
    component BarButton: Button {
        flat: true
        display: AbstractButton.IconOnly
        Accessible.name: text
        ToolTip.visible: hovered && text !== ""
        ToolTip.text: text
        ToolTip.delay: 600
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
            visible: !root.searching
            text: Strings.get("toolBar_back")
            icon.name: "go-previous"
            onClicked: root.backClicked()
        }
        BarButton {
            objectName: "homeButton"
            visible: !root.searching
            text: Strings.get("toolBar_home")
            icon.name: "go-home"
            onClicked: root.homeClicked()
        }
        Item {
            objectName: "searchAndTitleGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            clip: true

            Item {
                objectName: "titleGrid"
                visible: !root.searching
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
                visible: root.searching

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
                            text: Strings.get("toolBar_clearSearch")
                            Accessible.name: text
                            ToolTip.visible: hovered
                            ToolTip.text: text
                            ToolTip.delay: 600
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
            visible: !root.searching
            text: Strings.get("toolBar_search")
            icon.name: "system-search"
            onClicked: root.searchClicked()
        }
        BarButton {
            objectName: "closeButton"
            visible: root.searching && (root.helper?.CloseButtonVisible ?? true)
            text: Strings.get("toolBar_closeSearch")
            icon.name: "window-close"
            onClicked: root.closeClicked()
        }
        BarButton {
            objectName: "pinButton"
            visible: root.showPin
            text: Strings.get("toolBar_pin")
            icon.name: "bookmark-new"
            highlighted: root.isPinned
            onClicked: root.pinClicked()
        }
        BarButton {
            objectName: "favButton"
            visible: root.showFavourite
            text: Strings.get("toolBar_favourite")
            icon.name: root.isFavourite ? "starred" : "non-starred"
            onClicked: root.favClicked()
        }
        BarButton {
            id: commandBar
            objectName: "toolbarCommandBar"
            visible: !root.searching
            // A glyph, not a word: the icon theme has no picture for "more" that loads everywhere.
            display: AbstractButton.TextOnly
            text: "\u22ef"
            Accessible.name: Strings.get("toolBar_more")
            ToolTip.text: Accessible.name
            font.pixelSize: 20
            onClicked: root.commandBarClicked()
        }
    }
}
