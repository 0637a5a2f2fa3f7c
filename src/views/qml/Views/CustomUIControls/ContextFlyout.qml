import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import Wavoret.ViewModel

// The main page's one menu for every item's context menu. Its flyout hands it the entries (text,
// icon, style, command) and asks for it at a point of the window; it is at most maxHeight high and
// scrolls beyond. A click runs the entry's command.
Menu {
    id: flyout
    objectName: "ContextFlyout"
    required property SharedContextFlyout shared
    // 0: no bound but the window's.
    property real maxHeight: 0

    // The widest entry's width.
    property real widestEntry: 0

    // As wide as the widest entry, within the page.
    width: Math.min(Math.max(implicitWidth, widestEntry + leftPadding + rightPadding), parent ? parent.width : implicitWidth)
    height: maxHeight > 0 ? Math.min(implicitHeight, maxHeight) : implicitHeight

    Connections {
        target: flyout.shared
        // x and y in window coordinates.
        function onShowRequested(x, y) {
            const at = flyout.parent ? flyout.parent.mapFromItem(null, x, y) : Qt.point(x, y)
            flyout.popup(at.x, at.y)
        }
        function onCloseRequested() { flyout.close() }
    }

    function measure() {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth)
        widestEntry = widest
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: flyout.contentModel
        interactive: contentHeight > height
        clip: true
        currentIndex: flyout.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    Instantiator {
        model: flyout.shared.Entries
        delegate: MenuItem {
            required property MenuFlyoutItem modelData
            // The style keeps an icon's place, so that texts with and without one line up.
            readonly property bool keepsIconPlace: modelData?.Style === "MenuFlyoutItemWithIcon" && !modelData?.Icon

            objectName: "contextFlyoutItem"
            // An entry that went with the next menu leaves its item empty until the item goes.
            text: modelData?.Text ?? ""
            icon.name: modelData?.Icon ?? ""
            leftPadding: keepsIconPlace ? 12 + icon.width + spacing : 12
            onTriggered: modelData?.Invoke()
        }
        onObjectAdded: (index, object) => {
            flyout.insertItem(index, object)
            flyout.measure()
        }
        onObjectRemoved: (index, object) => {
            flyout.removeItem(object)
            flyout.measure()
        }
    }
}
