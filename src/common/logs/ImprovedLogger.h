#pragma once
// The process-wide text log. Entries are accepted from any thread without waiting and written in
// the order of arrival by one writer on the pool; three generations of the file are kept. Entries
// made while the log is not open are dropped. Known secrets (LogSecrets) are masked.

#include "ImprovedLogMessage.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace Wavoret::Common::Logs {

class ImprovedLogger {
public:
    using Clock = std::function<QDateTime()>;

    // The log of the process; its first use also routes the failures of detached pool work here.
    static ImprovedLogger &Instance();

    // A log of its own, for tests; the process uses Instance().
    explicit ImprovedLogger(Clock clock = {});
    ~ImprovedLogger();
    ImprovedLogger(const ImprovedLogger &) = delete;
    ImprovedLogger &operator=(const ImprovedLogger &) = delete;

    // True when the log is open afterwards or logging is disabled; false when the log folder or
    // the file cannot be used (the previous file, if any, stays in use). writeIntoTheSame false
    // starts a new generation.
    QCoro::Task<bool> OpenLog(bool writeToLog, QString logType, bool writeIntoTheSame);

    // Returns at once; the entry is written later.
    void AddToLog(ImprovedLogMessage log);
    // The same, but printed instead while the log is not open yet, so that nothing of the start is lost.
    void AddToLogOrPrint(ImprovedLogMessage log);

    // Moves logType-1.txt to -2 and -2 to -3, dropping the old -3; stops silently at the first failure.
    static void PrepareLogsSpace(const QString &logFolder, const QString &logType);

    // The "[time]: " prefix of an entry, UTC, 24-hour clock.
    QString GetDateTimePart() const;

    bool IsLogOpened() const;
    bool IsAdvancedLog() const;
    void SetIsAdvancedLog(bool advanced);
    // True while a writer pass runs, from the AddToLog that started it until the queue is empty.
    bool IsWriting() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace Wavoret::Common::Logs
