import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret

// The trail above a directory list: the list answer's breadcrumbs, or the page's last breadcrumb
// alone while the answer has none. Crumbs take the selectors' templates for the page: an enabled
// crumb can be picked, a disabled one is shown dimmed, one without a template is not shown. The
// bar scrolls sideways and keeps its last crumb in view, whole; its text follows the bar's height.
ListView {
    id: root
    objectName: "breadcrumbListBox"

    property int page: 0
    property QtObject breadcrumb: null
    property var trail: []
    readonly property QtObject selectedItem: d.selected

    // The user picked a crumb.
    signal selectionChanged(QtObject crumb)

    QtObject {
        id: d
        property QtObject selected: null
        property var crumbs: []
    }

    // The crumbs as plain values: a breadcrumb's members do not notify, so nothing binds to them.
    function rebuild() {
        const crumbs = trail && trail.length > 0 ? trail : breadcrumb ? [breadcrumb] : [];
        const shown = [];
        for (let i = 0; i < crumbs.length; ++i) {
            const template = TemplateSelectors.BreadcrumbTemplateKey(page, crumbs[i]);
            if (template !== "")
                shown.push({ crumb: crumbs[i], text: crumbs[i].text, pickable: template === "EnabledBreadcrumb" });
        }
        d.selected = null;
        d.crumbs = shown;
    }
    onTrailChanged: rebuild()
    onBreadcrumbChanged: rebuild()
    onPageChanged: rebuild()
    Component.onCompleted: rebuild()

    implicitHeight: 40
    orientation: ListView.Horizontal
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: d.crumbs
    // The crumbs' widths are known only once they are made.
    onContentWidthChanged: positionViewAtEnd()
    onWidthChanged: positionViewAtEnd()

    delegate: Item {
        id: crumb
        required property var modelData
        required property int index
        readonly property bool pickable: modelData.pickable
        readonly property int textSize: Math.max(12, Math.round(root.height * 0.4))

        objectName: "breadcrumb"
        width: content.implicitWidth
        height: root.height

        Row {
            id: content
            height: parent.height
            spacing: 8
            leftPadding: 8
            rightPadding: crumb.index === root.count - 1 ? 8 : 0
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: crumb.index > 0
                text: "\u203A"
                font.pixelSize: crumb.textSize
                opacity: 0.6
            }
            Label {
                objectName: "breadcrumbText"
                anchors.verticalCenter: parent.verticalCenter
                // Only a crumb wider than the whole bar gives up its end.
                width: Math.min(implicitWidth, root.width - 40)
                elide: Text.ElideRight
                text: crumb.modelData.text
                font.pixelSize: crumb.textSize
                font.weight: crumb.index === root.count - 1 ? Font.DemiBold : Font.Normal
                color: crumb.pickable && hover.containsMouse ? root.Universal.accent : root.Universal.foreground
                opacity: crumb.pickable ? 1 : 0.5
            }
        }
        MouseArea {
            id: hover
            anchors.fill: parent
            enabled: crumb.pickable
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                d.selected = crumb.modelData.crumb;
                root.selectionChanged(crumb.modelData.crumb);
            }
        }
    }
}
