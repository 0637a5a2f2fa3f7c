import QtQuick
import QtQuick.Controls
import Wavoret
import Wavoret.ViewModel

// The surface menu strip over a tile: the buttons of MenuCommandsList in a row on the colour of the
// item's kind. Each button draws its icon's path and is named by its tag; a click runs the button's
// command, if it has one.
SurfaceMenuControlBase {
    id: root
    objectName: "surfaceMenuControl"
    implicitHeight: buttons.count > 0 ? contentGrid.implicitHeight + 8 : 0

    Rectangle {
        objectName: "colorBorder"
        anchors.fill: parent
        color: root.borderColor
        visible: buttons.count > 0
    }
    Row {
        id: contentGrid
        objectName: "contentGrid"
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            id: buttons
            model: root.MenuCommandsList
            delegate: AbstractButton {
                id: button
                required property SurfaceMenuButton record
                required property int index
                // The strip: the row's parent.
                readonly property SurfaceMenuControlBase menu: parent?.parent as SurfaceMenuControlBase
                property string iconPath

                // A button's members tell of no change: they are read once.
                Component.onCompleted: {
                    objectName = record.Tag;
                    width = record.ItemWidth;
                    height = record.ItemHeight;
                    text = Strings.get("surfaceMenu_" + record.Tag);
                    iconPath = record.IconSource1;
                }
                padding: 7
                ToolTip.visible: hovered && text !== ""
                ToolTip.text: text
                ToolTip.delay: 600
                onClicked: button.menu?.ButtonClick(button.index)
                background: Rectangle {
                    radius: 2
                    color: button.hovered ? "#40ffffff" : "transparent"
                }
                // Icons are path data in a 24 by 24 box.
                contentItem: Canvas {
                    property string path: button.iconPath
                    onPathChanged: requestPaint()
                    onPaint: {
                        const context = getContext("2d");
                        context.reset();
                        context.scale(width / 24, height / 24);
                        context.fillStyle = "white";
                        context.path = path;
                        context.fill();
                    }
                }
            }
        }
    }
}
