pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wavoret

// A message with a button per command; the default command has the focus.
Dialog {
    id: root
    objectName: "messageDialog"
    required property MessageDialog page

    parent: root.page.Host
    title: root.page.Title
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(implicitWidth, root.page.MaxWidth)
    closePolicy: Popup.CloseOnEscape
    onClosed: root.page.ContentDialog_Closed()

    Connections {
        target: root.page
        function onOpenRequested() { root.open() }
        function onCloseRequested() { root.close() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "contentText"
            text: root.page.Content
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Repeater {
                model: root.page.Commands

                Button {
                    required property int index
                    required property string modelData
                    objectName: "command" + index
                    text: modelData
                    highlighted: index === root.page.DefaultCommandIndex
                    focus: index === root.page.DefaultCommandIndex
                    onClicked: root.page.CommandInvoked(index)
                    Keys.onReturnPressed: root.page.CommandInvoked(index)
                    Keys.onEnterPressed: root.page.CommandInvoked(index)
                }
            }
        }
    }
}
