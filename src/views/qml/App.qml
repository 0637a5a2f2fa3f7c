import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret

// The application's window; the main page of the device family fills it.
ApplicationWindow {
    objectName: "appWindow"
    required property App page
    readonly property int requestedTheme: page.RequestedTheme
    readonly property QtObject skin: page.Skin

    width: 1280
    height: 800
    minimumWidth: 320
    minimumHeight: 480
    title: Strings.get("appDisplayName")
    Universal.theme: requestedTheme
}
