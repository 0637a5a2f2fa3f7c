import QtQuick
import Wavoret

// Elements with and without attached values, and what the markup reads on each.
Item {
    Item {
        objectName: "tagged"
        WavoretAP.intState: 2
        WavoretAP.itemText: "Jazz"
        readonly property var read: [WavoretAP.intState, WavoretAP.itemText]
    }
    Item {
        objectName: "untagged"
        readonly property var read: [WavoretAP.intState, WavoretAP.itemText, typeof WavoretAP.userName,
            typeof WavoretAP.headerFileCount]
    }
}
