import QtQuick

// A skin that brings resources of its own.
QtObject {
    property color accent: "#ff8800"
}
