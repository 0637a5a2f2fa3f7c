import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A question to the user: a message, optionally a text or password box, OK (and Cancel with a box).
Dialog {
    id: dialog
    objectName: "promptDialog"
    property QtObject page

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
            objectName: "messageText"
            text: page.Message
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        TextField {
            objectName: "inputBox"
            visible: page.HasInput
            focus: page.HasInput
            echoMode: page.IsPassword ? TextInput.Password : TextInput.Normal
            Layout.fillWidth: true
            onAccepted: dialog.accept()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "okButton"
                text: page.OkText
                highlighted: true
                onClicked: dialog.accept()
            }
            Button {
                objectName: "cancelButton"
                text: page.CancelText
                visible: page.HasInput
                onClicked: dialog.reject()
            }
        }
    }
}
