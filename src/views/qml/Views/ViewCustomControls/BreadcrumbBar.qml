import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret
import Wavoret.Model

// The trail above a directory list: the list answer's breadcrumbs, or the page's last breadcrumb
// alone while the answer has none. Crumbs take the selectors' templates for the page: an enabled
// crumb can be picked, a disabled one is shown dimmed, one without a template is not shown. The
// bar scrolls sideways and keeps its last crumb in view, whole; its text follows the bar's height.
ListView {
    id: root
    objectName: "breadcrumbListBox"

    property int page: 0
    property BroadcastBreadcrumb breadcrumb: null
    property list<BroadcastBreadcrumb> trail
    readonly property BroadcastBreadcrumb selectedItem: d.selected

    // The user picked a crumb.
    signal selectionChanged(BroadcastBreadcrumb crumb)

    QtObject {
        id: d
        property BroadcastBreadcrumb selected: null
        // Each shown crumb with its text and whether it can be picked.
        property var crumbs: []
    }

    function pick(crumb: BroadcastBreadcrumb) {
        d.selected = crumb;
        selectionChanged(crumb);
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
        readonly property BreadcrumbBar bar: ListView.view as BreadcrumbBar
        readonly property bool pickable: modelData.pickable
        readonly property bool last: index === bar.count - 1
        readonly property int textSize: Math.max(12, Math.round(bar.height * 0.4))

        objectName: "breadcrumb"
        width: content.implicitWidth
        height: bar.height

        Row {
            id: content
            height: parent.height
            spacing: 8
            leftPadding: 8
            rightPadding: crumb.last ? 8 : 0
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
                width: Math.min(implicitWidth, crumb.bar.width - 40)
                elide: Text.ElideRight
                text: crumb.modelData.text
                font.pixelSize: crumb.textSize
                font.weight: crumb.last ? Font.DemiBold : Font.Normal
                color: crumb.pickable && hover.containsMouse ? crumb.Universal.accent : crumb.Universal.foreground
                opacity: crumb.pickable ? 1 : 0.5
            }
        }
        MouseArea {
            id: hover
            anchors.fill: parent
            enabled: crumb.pickable
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: crumb.bar.pick(crumb.modelData.crumb)
        }
    }
}
