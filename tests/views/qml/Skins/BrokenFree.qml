import QtQuick

QtObject {
    property color accent: 
}
