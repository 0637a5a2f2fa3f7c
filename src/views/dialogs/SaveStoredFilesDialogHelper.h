#pragma once
// What the stored-files dialog decides when a continuous recording stops: confirmed with the check
// box checked, the recording is kept (SAVE_CONTINUE); confirmed otherwise, also with the box
// undetermined, it is dropped (DO_NOT_SAVE_CONTINUE). Closed any other way it answers UNSET, and the
// recording goes on.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class SaveStoredFilesDialogHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each stored-files dialog has its own")

public:
    using QObject::QObject;

    Common::FinishRecordType Result() const { return result; }

public slots:
    // saveContinue: the check state of the dialog's save check box.
    void ContentDialog_PrimaryButtonClick(Qt::CheckState saveContinue);

private:
    Common::FinishRecordType result = Common::FinishRecordType::UNSET;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
