#pragma once
// The recording control's question about a stopping recording's files, asked with the stored-files
// dialog over the page that a function gives at the moment of asking.

#include "modules/recorder/IStoredFilesDecision.h"
#include "views/IDialogService.h"

#include <functional>
#include <memory>

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class StoredFilesDialogDecision : public ViewModel::Modules::Recorder::IStoredFilesDecision {
public:
    // dialogs may be null: nothing is asked then, and the recording goes on.
    StoredFilesDialogDecision(std::shared_ptr<IDialogService> dialogs, std::function<QQuickItem *()> host)
        : dialogs(std::move(dialogs)), host(std::move(host))
    {
    }

    QCoro::Task<Common::FinishRecordType> AskAboutStoredFiles(
        Wavoret::Controller::Stream::Streaming::StreamFilesHolder *filesHolder) override;

private:
    std::shared_ptr<IDialogService> dialogs;
    std::function<QQuickItem *()> host;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
