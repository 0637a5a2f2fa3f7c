import QtQuick
import QtQuick.Controls

// The dashboard: its title, until its lists arrive.
Page {
    objectName: "dashboardPage"
    background: null

    Label {
        objectName: "pageTitle"
        x: 24
        y: 16
        font.pixelSize: 32
        font.weight: Font.Light
    }
}
