#pragma once
// Creates downloads and finds the ones a former run of the application left behind, from the job
// files in one folder. Lives on the thread whose event loop runs the transfers.

#include "DownloadOperation.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace Wavoret::Platform {

class BackgroundDownloader {
public:
    // The job folder in the application's data folder.
    static QString DefaultJobFolder();

    explicit BackgroundDownloader(QString jobFolder, RetryPolicy retry = {});
    BackgroundDownloader(const BackgroundDownloader &) = delete;
    BackgroundDownloader &operator=(const BackgroundDownloader &) = delete;

    // A new, not yet started transfer into resultFile (an absolute path); null for an address that
    // is not http or https.
    std::shared_ptr<DownloadOperation> CreateDownload(const QUrl &address, const QString &resultFile);
    // Every transfer whose job has not been dismissed: running, paused, or ended while nobody
    // dealt with its end.
    std::vector<std::shared_ptr<DownloadOperation>> GetCurrentDownloads();

private:
    std::shared_ptr<DownloadOperation> Keep(TransferJob job);
    QString JobFile(const QUuid &guid) const;

    const QString jobFolder;
    const RetryPolicy retry;
    std::shared_ptr<QNetworkAccessManager> manager;
    QHash<QUuid, std::weak_ptr<DownloadOperation>> operations;
};

} // namespace Wavoret::Platform
