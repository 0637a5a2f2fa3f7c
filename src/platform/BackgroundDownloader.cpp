/*
 * Creates download operations and finds again those whose job files lie in the job folder. Both
 * ways end in Keep, which builds the operation on the shared network manager and records it by job
 * id. GetCurrentDownloads asks that record first, so a job whose operation is still alive does not
 * get a second one.
 */
#include "BackgroundDownloader.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QStandardPaths>

namespace Wavoret::Platform {

QString BackgroundDownloader::DefaultJobFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Transfers");
}

BackgroundDownloader::BackgroundDownloader(QString jobFolder, RetryPolicy retry)
    : jobFolder(std::move(jobFolder)), retry(retry), manager(std::make_shared<QNetworkAccessManager>())
{
}

std::shared_ptr<DownloadOperation> BackgroundDownloader::CreateDownload(const QUrl &address,
                                                                        const QString &resultFile)
{
    // QUrl holds the scheme in lower case, so an address written with HTTP passes too.
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || !QFileInfo(resultFile).isAbsolute()) {
        return nullptr;
    }
    TransferJob job;
    job.guid = QUuid::createUuid();
    job.address = address;
    job.resultFile = resultFile;
    return Keep(std::move(job));
}

std::vector<std::shared_ptr<DownloadOperation>> BackgroundDownloader::GetCurrentDownloads()
{
    std::vector<std::shared_ptr<DownloadOperation>> found;
    const QStringList names = QDir(jobFolder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        auto job = TransferJob::Read(jobFolder + QLatin1Char('/') + name);
        // A file under another name is not one of ours.
        if (!job || JobFile(job->guid) != jobFolder + QLatin1Char('/') + name) {
            continue;
        }
        // The record does not keep operations alive: once the last holder lets go, lock gives null
        // and a new operation is made from the file.
        auto live = operations.value(job->guid).lock();
        found.push_back(live ? live : Keep(std::move(*job)));
    }
    return found;
}

std::shared_ptr<DownloadOperation> BackgroundDownloader::Keep(TransferJob job)
{
    // Copied first, because the job is moved away before the id is used as the key.
    const QUuid guid = job.guid;
    auto operation = std::make_shared<DownloadOperation>(manager, JobFile(guid), std::move(job), retry);
    operations.insert(guid, operation);
    return operation;
}

QString BackgroundDownloader::JobFile(const QUuid &guid) const
{
    // GetCurrentDownloads compares file names with this form, so changing it would make it skip
    // existing job files.
    return jobFolder + QLatin1Char('/') + guid.toString(QUuid::WithoutBraces) + QStringLiteral(".json");
}

} // namespace Wavoret::Platform
