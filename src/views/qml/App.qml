import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// The application's window; the main page of the device family fills it.
ApplicationWindow {
    objectName: "appWindow"
    // Universal.Light or Universal.Dark, from the skin; set before the window is shown.
    property int requestedTheme: Universal.Dark
    // The resources of a skin that brings its own; null for the built-in light and dark.
    property QtObject skin: null

    width: 1280
    height: 800
    minimumWidth: 320
    minimumHeight: 480
    Universal.theme: requestedTheme
}
