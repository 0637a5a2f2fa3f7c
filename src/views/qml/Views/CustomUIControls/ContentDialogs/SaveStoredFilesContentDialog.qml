import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Wavoret

// A recording stops: what it holds, and whether its continuous file is kept. Only the primary
// button stops it; the secondary button and Escape leave it running.
Dialog {
    id: dialog
    objectName: "saveStoredFilesContentDialog"
    property QtObject page

    title: page.Title
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(implicitWidth, page.MaxWidth)
    closePolicy: Popup.CloseOnEscape

    SaveOptionHeaderConverter { id: headerText }
    SaveContinueFileOptionConverter { id: optionText }
    SaveContinueFileCheckedOptionConverter { id: checkedAtFirst }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "headerText"
            text: headerText.convert(dialog.page.Files) ?? ""
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }
        CheckBox {
            id: saveBox
            objectName: "saveContineCheckBox"
            text: optionText.convert(dialog.page.Files) ?? ""
            checked: checkedAtFirst.convert(dialog.page.Files) ?? false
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
                text: dialog.page.PrimaryText
                highlighted: true
                onClicked: dialog.accept()
            }
            Button {
                objectName: "secondaryButton"
                text: dialog.page.SecondaryText
                focus: true
                onClicked: dialog.reject()
            }
        }
    }
}
