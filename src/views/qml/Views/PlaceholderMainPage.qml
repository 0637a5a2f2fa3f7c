import QtQuick
import QtQuick.Controls

// Until the main pages exist: the program's name on the window, and that it is busy.
Page {
    objectName: "placeholderMainPage"

    Column {
        anchors.centerIn: parent
        spacing: 24

        Label {
            objectName: "titleText"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 40
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }
    }
}
