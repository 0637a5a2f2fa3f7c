import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wavoret

// A question to the user: a message, optionally a text or password box, OK (and Cancel with a box).
Dialog {
    id: root
    objectName: "promptDialog"
    required property PromptDialog page

    parent: root.page.Host
    title: root.page.Title
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(implicitWidth, root.page.MaxWidth)
    closePolicy: Popup.CloseOnEscape
    onAccepted: root.page.ContentDialog_PrimaryButtonClick(inputBox.text)
    onClosed: root.page.ContentDialog_Closed()

    Connections {
        target: root.page
        function onOpenRequested() { root.open() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "messageText"
            text: root.page.Message
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        TextField {
            id: inputBox
            objectName: "inputBox"
            visible: root.page.HasInput
            focus: root.page.HasInput
            echoMode: root.page.IsPassword ? TextInput.Password : TextInput.Normal
            Layout.fillWidth: true
            onAccepted: root.accept()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "okButton"
                text: Strings.get("dialog_okButton")
                highlighted: true
                onClicked: root.accept()
            }
            Button {
                objectName: "cancelButton"
                text: Strings.get("dialog_cancelButton")
                visible: root.page.HasInput
                onClicked: root.reject()
            }
        }
    }
}
