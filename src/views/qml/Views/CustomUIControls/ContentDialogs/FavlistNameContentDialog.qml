import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wavoret

// The name of a new favourite list, or a list's new name: OK only while the box holds text.
Dialog {
    id: root
    objectName: "favlistNameContentDialog"
    required property FavlistNameContentDialog page
    // Null while the dialog is deleted: the helper goes before the markup.
    readonly property FavlistNameDialogHelper helper: root.page.Helper

    parent: root.page.Host
    title: root.page.Title
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(implicitWidth, root.page.MaxWidth)
    closePolicy: Popup.CloseOnEscape
    onAccepted: root.helper.ContentDialog_PrimaryButtonClick()
    onClosed: root.page.ContentDialog_Closed()

    Connections {
        target: root.page
        function onOpenRequested() { root.open() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        TextField {
            objectName: "favlistName"
            text: root.helper?.favlistName ?? ""
            focus: true
            Layout.fillWidth: true
            Layout.preferredWidth: 400
            onTextChanged: root.helper?.favlistName_TextChanged(text)
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "primaryButton"
                text: Strings.get("dialog_okButton")
                highlighted: true
                enabled: root.helper?.IsPrimaryButtonEnabled ?? false
                onClicked: root.accept()
            }
            Button {
                objectName: "secondaryButton"
                text: Strings.get("dialog_cancelButton")
                onClicked: root.reject()
            }
        }
    }
}
