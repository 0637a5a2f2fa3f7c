#pragma once
// The question when a recording stops: what was recorded, and a check box to keep the continuous
// recording. Only its primary button stops the recording; every other way of closing it answers
// UNSET, and the recording goes on.

#include "SaveStoredFilesDialogHelper.h"

#include "views/MarkupDialog.h"

#include <QPointer>

namespace Wavoret::Controller::Stream::Streaming {
class StreamFilesHolder;
}

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class SaveStoredFilesContentDialog : public MarkupDialog {
    Q_OBJECT
    // What the markup shows; not owned.
    Q_PROPERTY(Wavoret::Controller::Stream::Streaming::StreamFilesHolder *Files READ Files CONSTANT)
    Q_PROPERTY(QString PrimaryText READ PrimaryText CONSTANT)
    Q_PROPERTY(QString SecondaryText READ SecondaryText CONSTANT)

public:
    SaveStoredFilesContentDialog(QQmlEngine &engine, Controller::Stream::Streaming::StreamFilesHolder *streamFilesHolder);

    // UNSET also when the dialog could not be shown.
    QCoro::Task<Common::FinishRecordType> ShowAsync(QQuickItem *host);

    Controller::Stream::Streaming::StreamFilesHolder *Files() const { return streamFilesHolder; }
    QString PrimaryText() const;
    QString SecondaryText() const;

protected:
    void Connect() override;

private slots:
    void ContentDialog_PrimaryButtonClick();

private:
    Controller::Stream::Streaming::StreamFilesHolder *const streamFilesHolder;
    QPointer<QObject> saveContineCheckBox;
    SaveStoredFilesDialogHelper helper;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
