import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A message with a button per command; the default command has the focus.
Dialog {
    id: dialog
    objectName: "messageDialog"
    property QtObject page
    signal commandInvoked(int index)

    title: page.Title
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(implicitWidth, page.MaxWidth)
    closePolicy: Popup.CloseOnEscape

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "contentText"
            text: page.Content
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Repeater {
                model: page.Commands

                Button {
                    required property int index
                    required property string modelData
                    objectName: "command" + index
                    text: modelData
                    highlighted: index === page.DefaultCommandIndex
                    focus: index === page.DefaultCommandIndex
                    onClicked: dialog.commandInvoked(index)
                    Keys.onReturnPressed: dialog.commandInvoked(index)
                    Keys.onEnterPressed: dialog.commandInvoked(index)
                }
            }
        }
    }
}
