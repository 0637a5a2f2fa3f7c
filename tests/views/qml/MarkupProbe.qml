import QtQuick

// A root that takes its component and a caption for the markup connection's test.
Item {
    objectName: "probeRoot"
    property QtObject page
    property string caption
    // Kept from when the root was made.
    property string captionAtStart
    Component.onCompleted: captionAtStart = caption
}
