#include "StoredFilesDialogDecision.h"

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

QCoro::Task<Common::FinishRecordType> StoredFilesDialogDecision::AskAboutStoredFiles(
    Wavoret::Controller::Stream::Streaming::StreamFilesHolder *filesHolder)
{
    if (!dialogs)
        co_return Common::FinishRecordType::UNSET;
    // Held for the answer: the asker may be replaced while the dialog is open.
    const auto shownBy = dialogs;
    co_return co_await shownBy->ShowStoredFilesDialog(host ? host() : nullptr, filesHolder);
}

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
