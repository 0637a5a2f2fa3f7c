import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A band of a service dialog as high and as visible as its code says: the service's page in a web
// view when the code gives its address (DialogWebView.qml, a file of its own so that a missing web
// view module only leaves the band without it), else the dialog's caption beside its picture.
Item {
    id: band
    property QtObject page
    readonly property url address: page?.WebContentAddress ?? ""

    width: parent ? parent.width : 0
    visible: page?.DialogControlVisibility ?? false
    implicitHeight: visible ? (page?.DialogControlHeight ?? 0) : 0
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
                visible: (band.page?.PictureAddress ?? "").toString() !== ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: visible ? "image://logo/" + band.page.PictureAddress : ""
                // the provider keeps its own cache; Qt's is shared between engines and outlives them
                cache: false
            }
            Label {
                objectName: "captionText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: band.page?.CaptionText ?? ""
                font.pixelSize: 18
                elide: Text.ElideRight
            }
        }
    }

    Loader {
        id: webViewContainer
        objectName: "webViewContainer"
        anchors.fill: parent
        active: band.address.toString() !== ""
        source: "DialogWebView.qml"
        onLoaded: {
            item.band = Qt.binding(() => band.page)
            item.url = Qt.binding(() => band.address)
        }
    }
}
