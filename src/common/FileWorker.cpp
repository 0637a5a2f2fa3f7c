/*
 * Does the file work in two blocking functions, which the coroutines run on the pool with their
 * own copies of the arguments. Failures come back as false or empty text, not as exceptions.
 */
#include "FileWorker.h"

#include "PoolWork.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace Wavoret::Common {

bool FileWorker::WriteWholeFile(const QString &file, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and puts it in place only in commit(), so leaving
    // before that keeps the old file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (out.write(content) != content.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString FileWorker::ReadWholeFile(const QString &file)
{
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = in.readAll();
    // A read that fails midway yields empty text rather than the part already read.
    if (in.error() != QFileDevice::NoError) {
        return {};
    }
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decode(encoding);
    return decode(bytes);
}

QCoro::Task<bool> FileWorker::WriteFile(QString file, QString info) const
{
    // Only null text is refused; text that is empty but not null passes and leaves an empty file.
    if (file.isEmpty() || info.isNull()) {
        co_return false;
    }
    // Named, not written inside co_await: g++ 12 destroys a capturing lambda made there twice.
    auto write = [file, content = info.toUtf8()] { return WriteWholeFile(file, content); };
    co_return co_await PoolWork::Run(std::move(write));
}

QCoro::Task<QString> FileWorker::ReadFile(QString file) const
{
    auto read = [file] { return ReadWholeFile(file); };
    co_return co_await PoolWork::Run(std::move(read));
}

} // namespace Wavoret::Common
