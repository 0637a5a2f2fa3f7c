#pragma once
// Starting and cancelling an episode's download by its uid: what the commands need of the download
// module, which implements it.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Shared::Command::Download {

class IEpisodeDownloader {
public:
    virtual ~IEpisodeDownloader() = default;

    virtual QCoro::Task<> StartDownloadEpisode(QString episodeUid) = 0;
    virtual QCoro::Task<> CancelDownloadEpisode(QString episodeUid) = 0;
};

} // namespace Wavoret::Shared::Command::Download
