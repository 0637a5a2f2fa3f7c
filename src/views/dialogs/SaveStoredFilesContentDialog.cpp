#include "SaveStoredFilesContentDialog.h"

#include "common/Localization.h"
#include "engine/box/StreamFilesHolder.h"

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

using Common::Localization;

SaveStoredFilesContentDialog::SaveStoredFilesContentDialog(
    QQmlEngine &engine, Controller::Stream::Streaming::StreamFilesHolder *streamFilesHolder)
    : MarkupDialog(engine, QStringLiteral("Views/CustomUIControls/ContentDialogs/SaveStoredFilesContentDialog.qml"),
                   Localization::GetString(QStringLiteral("dialog_saveStoredFiles_Title"))),
      streamFilesHolder(streamFilesHolder)
{
    InitializeComponent();
}

QString SaveStoredFilesContentDialog::PrimaryText() const
{
    return Localization::GetString(QStringLiteral("dialog_saveStoredFiles_StopButton"));
}

QString SaveStoredFilesContentDialog::SecondaryText() const
{
    return Localization::GetString(QStringLiteral("dialog_saveStoredFiles_ContinueButton"));
}

void SaveStoredFilesContentDialog::Connect()
{
    MarkupDialog::Connect();
    saveContineCheckBox = FindElement(QStringLiteral("saveContineCheckBox"), "QQuickCheckBox");
    connect(Root(), SIGNAL(accepted()), this, SLOT(ContentDialog_PrimaryButtonClick()));
}

void SaveStoredFilesContentDialog::ContentDialog_PrimaryButtonClick()
{
    const auto state = saveContineCheckBox ? saveContineCheckBox->property("checkState").value<Qt::CheckState>()
                                           : Qt::Unchecked;
    helper.ContentDialog_PrimaryButtonClick(state);
}

QCoro::Task<Common::FinishRecordType> SaveStoredFilesContentDialog::ShowAsync(QQuickItem *host)
{
    // Awaited on its own line: inside the condition g++ 12 resumed this frame after it was destroyed.
    const bool shown = co_await ShowOver(host);
    if (!shown)
        co_return Common::FinishRecordType::UNSET;
    co_return helper.Result();
}

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
