/*
 * Shows the dialog that asks what to do with a recording's stored files. Its constructor runs the
 * holder through three converters and keeps the results as plain values; ShowAsync then waits for
 * the dialog and answers the helper's result.
 */
#include "SaveStoredFilesContentDialog.h"

#include "common/Localization.h"
#include "engine/box/StreamFilesHolder.h"
#include "views/converters/special/SaveContinueFileCheckedOptionConverter.h"
#include "views/converters/special/SaveContinueFileOptionConverter.h"
#include "views/converters/special/SaveOptionHeaderConverter.h"

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

namespace {

using Controller::Stream::Streaming::StreamFilesHolder;

// Runs one converter from C++ on a temporary object, through its convert function, since Convert
// is protected. The holder travels as a pointer in a QVariant, the form that the converters read
// with ConverterInput::Object.
template <class Converter>
QVariant Converted(StreamFilesHolder *files)
{
    return Converter().convert(QVariant::fromValue(files));
}

} // namespace

using namespace Converters::Special::SaveStoredFilesDialog;

// The texts and the check mark are worked out once, here, so later changes to the holder do not
// reach them. If a converter answers "not set", toString makes it an empty text and toBool makes
// it false.
SaveStoredFilesContentDialog::SaveStoredFilesContentDialog(QQmlEngine &engine, StreamFilesHolder *streamFilesHolder)
    : MarkupDialog(engine, QStringLiteral("Views/CustomUIControls/ContentDialogs/SaveStoredFilesContentDialog.qml"),
                   Common::Localization::GetString(QStringLiteral("dialog_saveStoredFiles_Title"))),
      saveOptionHeader(Converted<SaveOptionHeaderConverter>(streamFilesHolder).toString()),
      saveContinueFileOption(Converted<SaveContinueFileOptionConverter>(streamFilesHolder).toString()),
      saveContinueFileChecked(Converted<SaveContinueFileCheckedOptionConverter>(streamFilesHolder).toBool())
{
    // Comes after the initializers, so the converted values are in place before the markup is set
    // up.
    InitializeComponent();
}

QCoro::Task<Common::FinishRecordType> SaveStoredFilesContentDialog::ShowAsync(QQuickItem *host)
{
    // Awaited on its own line: inside the condition g++ 12 resumed this frame after it was destroyed.
    const bool shown = co_await ShowOver(host);
    // A dialog that could not be shown has no choice to report, so UNSET is answered without
    // asking the helper.
    if (!shown)
        co_return Common::FinishRecordType::UNSET;
    co_return helper.Result();
}

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
