import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Wavoret

// A band of a service dialog as high and as visible as its backend says: the service's page in a web
// view when the backend gives its address (DialogWebView.qml, a file of its own so that a missing web
// view module only leaves the band without it), else the dialog's caption beside its picture. The
// band tells its backend the size of its window.
Item {
    id: band
    // Handed over by the markup that declares the band, after the band is made.
    property ServerDialogControlBackend control: null
    readonly property string address: String(control?.WebContentAddress ?? "")
    readonly property string picture: String(control?.PictureAddress ?? "")
    readonly property size windowSize: Qt.size(Window.width, Window.height)

    onWindowSizeChanged: band.control?.Current_SizeChanged(band.windowSize)
    onControlChanged: band.control?.Current_SizeChanged(band.windowSize)

    width: parent ? parent.width : 0
    visible: control?.DialogControlVisibility ?? false
    implicitHeight: visible ? (control?.DialogControlHeight ?? 0) : 0
    height: implicitHeight
    clip: true

    Rectangle {
        objectName: "captionPanel"
        anchors.fill: parent
        visible: webViewContainer.status !== Loader.Ready
        color: band.Universal.chromeMediumLowColor

        Row {
            anchors { fill: parent; margins: 8 }
            spacing: 12

            Image {
                objectName: "captionPicture"
                height: parent.height
                width: visible ? height : 0
                visible: band.picture !== ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: visible ? "image://logo/" + band.picture : ""
                // the provider keeps its own cache; Qt's is shared between engines and outlives them
                cache: false
            }
            Label {
                objectName: "captionText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: band.control?.CaptionText ?? ""
                font.pixelSize: 18
                elide: Text.ElideRight
            }
        }
    }

    Loader {
        id: webViewContainer
        objectName: "webViewContainer"
        anchors.fill: parent
        active: band.address !== ""
        source: "DialogWebView.qml"
        onLoaded: {
            item.band = Qt.binding(() => band.control)
            item.url = Qt.binding(() => band.address)
        }
    }
}
