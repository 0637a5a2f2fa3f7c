import QtQuick
import QtQuick.Controls

// Named elements of several classes for the markup connection's test.
Item {
    objectName: "probeRoot"
    property QtObject page

    Slider {
        objectName: "volumeSlider"
        from: 0
        to: 100
        value: 50
    }
    Button {
        objectName: "favButton"
    }
}
