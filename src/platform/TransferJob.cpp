/*
 * Converts a transfer's saved state to and from a small JSON object. Write and Read must agree on
 * the key names and on which values are text. Read treats the file as untrusted input: damage of
 * any kind ends in an empty optional, not in a half-filled job.
 */
#include "TransferJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Wavoret::Platform {

// A paused transfer does not count as ended, while a failed one does.
bool IsEnded(TransferStatus status)
{
    return status == TransferStatus::Completed || status == TransferStatus::Canceled
        || status == TransferStatus::Error;
}

QString TransferJob::PartFile() const
{
    return resultFile + QStringLiteral(".part");
}

std::optional<TransferJob> TransferJob::Read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Malformed or empty content yields an empty object, whose null guid the check below refuses.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    TransferJob job;
    job.guid = QUuid::fromString(object.value(QStringLiteral("guid")).toString());
    job.address = QUrl(object.value(QStringLiteral("address")).toString(), QUrl::StrictMode);
    job.resultFile = object.value(QStringLiteral("resultFile")).toString();
    // Missing or non-numeric text becomes 0, so a bad count does not reject the job.
    job.bytesReceived = object.value(QStringLiteral("bytesReceived")).toString().toULongLong();
    job.totalBytes = object.value(QStringLiteral("totalBytes")).toString().toULongLong();
    job.validator = object.value(QStringLiteral("validator")).toString().toLatin1();
    // A missing status becomes -1, which the switch refuses.
    const int status = object.value(QStringLiteral("status")).toInt(-1);
    const QString scheme = job.address.scheme();
    // An address that strict parsing rejects has an empty scheme and fails here too.
    if (job.guid.isNull() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || !QFileInfo(job.resultFile).isAbsolute()) {
        return std::nullopt;
    }
    // Idle is refused like an unknown number: 0 and 3 both reach the default.
    switch (static_cast<TransferStatus>(status)) {
    case TransferStatus::Running:
    case TransferStatus::PausedByApplication:
    case TransferStatus::Completed:
    case TransferStatus::Canceled:
    case TransferStatus::Error:
        job.status = static_cast<TransferStatus>(status);
        return job;
    default:
        return std::nullopt;
    }
}

bool TransferJob::Write(const QString &path) const
{
    // Byte counts go as text: a JSON number loses precision above 2^53.
    const QJsonObject object{
        {QStringLiteral("guid"), guid.toString(QUuid::WithoutBraces)},
        {QStringLiteral("address"), address.toString(QUrl::FullyEncoded)},
        {QStringLiteral("resultFile"), resultFile},
        {QStringLiteral("bytesReceived"), QString::number(bytesReceived)},
        {QStringLiteral("totalBytes"), QString::number(totalBytes)},
        {QStringLiteral("status"), static_cast<int>(status)},
        {QStringLiteral("validator"), QString::fromLatin1(validator)},
    };
    // QSaveFile does not create missing directories.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // A failed write above makes commit return false and leaves the previous file in place.
    return file.commit();
}

} // namespace Wavoret::Platform
