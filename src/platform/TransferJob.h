#pragma once
// What a download keeps on disk so that a later run of the application can list and resume it:
// one small file per transfer, replaced whole on every save.

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace Wavoret::Platform {

// Values as the download list shows them; a gap is a state this layer never reaches.
enum class TransferStatus : int {
    Idle = 0,
    Running = 1,
    PausedByApplication = 2,
    Completed = 5,
    Canceled = 6,
    Error = 7,
};

bool IsEnded(TransferStatus status);

struct TransferJob {
    QUuid guid;
    QUrl address;
    QString resultFile;
    quint64 bytesReceived = 0;
    quint64 totalBytes = 0;
    TransferStatus status = TransferStatus::Idle;
    // ETag or Last-Modified of the first answer, so a resume notices a changed file.
    QByteArray validator;

    // The part-file the bytes go to until the transfer is complete.
    QString PartFile() const;

    static std::optional<TransferJob> Read(const QString &path);
    bool Write(const QString &path) const;
};

} // namespace Wavoret::Platform
