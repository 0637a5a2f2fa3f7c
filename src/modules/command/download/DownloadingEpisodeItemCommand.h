#pragma once
// Starts or cancels an episode's download: a download list entry cancels its own; a podcast's list
// entry starts or cancels the download of its latest episode by what the status history says of it.

#include "IEpisodeDownloader.h"

#include "modules/command/ICommand.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class StatusUpdaterViewModel;
}

namespace Wavoret::Shared::Command::Download {

class DownloadingEpisodeItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // The downloader is not owned; either may be null.
    DownloadingEpisodeItemCommand(IEpisodeDownloader *episodeDownloader,
                                  std::shared_ptr<ViewModel::StatusUpdaterViewModel> statusUpdater,
                                  QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    IEpisodeDownloader *episodeDownloader;
    std::shared_ptr<ViewModel::StatusUpdaterViewModel> statusUpdater;
};

} // namespace Wavoret::Shared::Command::Download
