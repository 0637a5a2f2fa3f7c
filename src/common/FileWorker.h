#pragma once
// Reads and writes a whole text file on the pool. A write replaces the file in one step, so a crash
// never leaves half a file in place of the old one.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Common {

class FileWorker {
public:
    // False, and the file untouched, when the path is empty or info is null, or when the write fails.
    QCoro::Task<bool> WriteFile(QString file, QString info) const;
    // The content (UTF-8 unless a byte-order mark says otherwise); empty text when there is no file
    // or it cannot be read.
    QCoro::Task<QString> ReadFile(QString file) const;

    // The same, for callers already on the pool.
    static bool WriteWholeFile(const QString &file, const QByteArray &content);
    static QString ReadWholeFile(const QString &file);
};

} // namespace Wavoret::Common
