#pragma once
// The question when a recording stops: what was recorded, and a check box to keep the continuous
// recording. Only its primary button stops the recording; every other way of closing it answers
// UNSET, and the recording goes on.

#include "SaveStoredFilesDialogHelper.h"

#include "views/MarkupDialog.h"

namespace Wavoret::Controller::Stream::Streaming {
class StreamFilesHolder;
}

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class SaveStoredFilesContentDialog : public Wavoret::Shared::Views::MarkupDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog service")
    // What the recording holds when the dialog opens, as the stored-files converters tell it (the
    // QML tooling does not see the engine's types, so the markup cannot convert the files itself).
    Q_PROPERTY(QString SaveOptionHeader READ SaveOptionHeader CONSTANT)
    Q_PROPERTY(QString SaveContinueFileOption READ SaveContinueFileOption CONSTANT)
    Q_PROPERTY(bool SaveContinueFileChecked READ SaveContinueFileChecked CONSTANT)
    // What the markup's primary button tells.
    Q_PROPERTY(Wavoret::Shared::Views::CustomUIControls::ContentDialogs::SaveStoredFilesDialogHelper *Helper READ
                   Helper CONSTANT)

public:
    // streamFilesHolder may be null: the texts are empty then.
    SaveStoredFilesContentDialog(QQmlEngine &engine, Controller::Stream::Streaming::StreamFilesHolder *streamFilesHolder);

    // UNSET also when the dialog could not be shown.
    QCoro::Task<Common::FinishRecordType> ShowAsync(QQuickItem *host);

    QString SaveOptionHeader() const { return saveOptionHeader; }
    QString SaveContinueFileOption() const { return saveContinueFileOption; }
    bool SaveContinueFileChecked() const { return saveContinueFileChecked; }
    SaveStoredFilesDialogHelper *Helper() { return &helper; }

private:
    const QString saveOptionHeader;
    const QString saveContinueFileOption;
    const bool saveContinueFileChecked;
    SaveStoredFilesDialogHelper helper;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
