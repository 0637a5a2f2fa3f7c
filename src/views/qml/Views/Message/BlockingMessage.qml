import QtQuick
import QtQuick.Controls
import Wavoret.ViewModel

// The blocking message of the main pages: over everything, taking the input while it blocks.
Rectangle {
    id: blockGrid
    objectName: "blockGrid"
    // The root view model's message pane.
    required property MessageShowingViewModel message

    visible: message.GridVisibility
    color: message.IsUiBlocked ? "#80000000" : "transparent"

    MouseArea {
        anchors.fill: parent
        enabled: blockGrid.message.IsUiBlocked
    }
    Pane {
        anchors.centerIn: parent
        width: blockGrid.message.MessagePaneWidth
        height: blockGrid.message.MessagePaneHeight

        Column {
            anchors.centerIn: parent
            spacing: 12

            BusyIndicator {
                objectName: "informalRing"
                anchors.horizontalCenter: parent.horizontalCenter
                running: blockGrid.message.RingActive
                visible: blockGrid.message.RingVisibility
            }
            Label {
                objectName: "informalText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: blockGrid.message.Message
            }
        }
    }
}
