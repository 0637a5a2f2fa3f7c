import QtQuick
import QtQuick.Controls
import Wavoret

// The surface menu strip over a tile: the buttons of MenuCommandsList in a row on the colour of the
// item's kind. Each button draws its icon's path; a click runs the button's command, if it has one.
SurfaceMenuControlBase {
    id: root
    objectName: "surfaceMenuControl"
    implicitHeight: buttons.count > 0 ? contentGrid.implicitHeight + 8 : 0

    Rectangle {
        objectName: "colorBorder"
        anchors.fill: parent
        color: root.borderColor
        visible: buttons.count > 0

        Row {
            id: contentGrid
            objectName: "contentGrid"
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                id: buttons
                model: root.MenuCommandsList
                delegate: AbstractButton {
                    objectName: model.Tag
                    width: model.ItemWidth
                    height: model.ItemHeight
                    padding: 7
                    onClicked: root.ButtonClick(index)
                    background: Rectangle {
                        radius: 2
                        color: parent.hovered ? "#40ffffff" : "transparent"
                    }
                    // Icons are path data in a 24 by 24 box.
                    contentItem: Canvas {
                        property string path: model.IconSource1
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
}
