import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The name of a new favourite list, or a list's new name: OK only while the box holds text.
Dialog {
    id: dialog
    objectName: "favlistNameContentDialog"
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

        TextField {
            objectName: "favlistName"
            text: dialog.page.Helper.favlistName
            focus: true
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "primaryButton"
                text: dialog.page.OkText
                highlighted: true
                enabled: dialog.page.Helper.IsPrimaryButtonEnabled
                onClicked: dialog.accept()
            }
            Button {
                objectName: "secondaryButton"
                text: dialog.page.CancelText
                onClicked: dialog.reject()
            }
        }
    }
}
