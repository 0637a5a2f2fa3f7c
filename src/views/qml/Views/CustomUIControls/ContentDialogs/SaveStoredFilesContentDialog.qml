import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wavoret

// A recording stops: what it holds, and whether its continuous file is kept. Only the primary
// button stops it; the secondary button and Escape leave it running.
Dialog {
    id: root
    objectName: "saveStoredFilesContentDialog"
    required property SaveStoredFilesContentDialog page

    parent: root.page.Host
    title: root.page.Title
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(implicitWidth, root.page.MaxWidth)
    closePolicy: Popup.CloseOnEscape
    onAccepted: root.page.Helper.ContentDialog_PrimaryButtonClick(saveBox.checkState)
    onClosed: root.page.ContentDialog_Closed()

    Connections {
        target: root.page
        function onOpenRequested() { root.open() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "headerText"
            text: root.page.SaveOptionHeader
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        CheckBox {
            id: saveBox
            objectName: "saveContineCheckBox"
            text: root.page.SaveContinueFileOption
            checked: root.page.SaveContinueFileChecked
            Layout.fillWidth: true
            // wraps on a narrow window instead of cutting the length off
            contentItem: Label {
                text: saveBox.text
                wrapMode: Text.Wrap
                leftPadding: saveBox.indicator.width + saveBox.spacing
                verticalAlignment: Text.AlignVCenter
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "primaryButton"
                text: Strings.get("dialog_saveStoredFiles_StopButton")
                highlighted: true
                onClicked: root.accept()
            }
            Button {
                objectName: "secondaryButton"
                text: Strings.get("dialog_saveStoredFiles_ContinueButton")
                focus: true
                onClicked: root.reject()
            }
        }
    }
}
