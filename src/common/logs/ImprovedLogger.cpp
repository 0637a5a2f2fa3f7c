/*
 * Callers put entries on a queue and return, while at most one pool pass at a time takes them off
 * in order, masks them and appends them to the current file. AddToLog starts a pass when none is
 * running, and WritePass ends once it finds the queue empty. OpenLog has to succeed first; it
 * rotates and swaps the file under the mutex that each write also takes. Pool work holds the
 * shared State rather than the logger, so it may outlive the logger.
 */
#include "ImprovedLogger.h"

#include "LogCategories.h"
#include "LogMessageHandler.h"
#include "LogSecrets.h"
#include "common/FolderWorker.h"
#include "common/PoolWork.h"
#include "common/settings/LocalSettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace Wavoret::Common::Logs {

namespace {

QString GenerationName(const QString &logType, int generation)
{
    // arg() applies to the literal alone, so a percent sign in logType stays as it is; "app" and 1
    // give "app-1.txt".
    return logType + QStringLiteral("-%1.txt").arg(generation);
}

// Replaces an existing target, as the rotation needs.
bool RenameOver(const QDir &dir, const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(dir.filePath(from)).constData(),
                       QFile::encodeName(dir.filePath(to)).constData())
           == 0;
}

} // namespace

// queueMutex guards logBuffer and logInWork, fileMutex guards logFile and troubleReported. A
// warning from ReportTrouble during an open can come back through the Qt message handler into
// AddToLog, so queueMutex may be taken while fileMutex is held; taking them in the reverse order
// could deadlock.
struct ImprovedLogger::State {
    Clock clock;

    std::mutex queueMutex;
    std::deque<ImprovedLogMessage> logBuffer;
    bool logInWork = false;

    std::atomic<bool> writeToLog{false};
    std::atomic<bool> isLogOpened{false};
    std::atomic<bool> isAdvancedLog{false};

    // Held while an entry is written and while the file is rotated or replaced.
    std::mutex fileMutex;
    std::unique_ptr<QFile> logFile;
    bool troubleReported = false;

    QString DateTimePart() const
    {
        // Write calls this, so an entry's stamp is the time of writing, not of arrival; 15:04:05
        // at UTC+2 gives 13-04-05.
        return u'[' + clock().toUTC().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral("]: ");
    }

    // With fileMutex held. A disk that stays full is reported once, not per entry.
    void ReportTrouble(const QString &operation, const QString &error)
    {
        if (!troubleReported) {
            troubleReported = true;
            qCWarning(lcCommon).noquote() << QStringLiteral("ImprovedLogger : %1 : Error").arg(operation) << error;
        }
    }

    bool Open(const QString &folder, const QString &logType, bool writeIntoTheSame)
    {
        std::lock_guard lk(fileMutex);
        // Rotation comes first so that generation 1 is free for the new file. If it stopped early,
        // Append keeps the old content.
        if (!writeIntoTheSame) {
            PrepareLogsSpace(folder, logType);
        }
        auto file = std::make_unique<QFile>(QDir(folder).filePath(GenerationName(logType, 1)));
        // Unbuffered: an entry that cannot be stored is dropped, never kept to grow a buffer.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            ReportTrouble(QStringLiteral("OpenLog"), file->errorString());
            return false;
        }
        logFile = std::move(file);  // closes the previous file
        troubleReported = false;
        // Set after logFile, so an entry accepted from now on finds a file.
        isLogOpened = true;
        return true;
    }

    void Write(const ImprovedLogMessage &entry)
    {
        QString text = QStringLiteral("\r\n") + DateTimePart() + LogSecrets::Mask(entry.ShortLog) + QStringLiteral("\r\n");
        if (isAdvancedLog) {
            text += LogSecrets::Mask(entry.FullLog) + QStringLiteral("\r\n");
        }
        const QByteArray bytes = text.toUtf8();
        std::lock_guard lk(fileMutex);
        if (!logFile) {
            return;
        }
        // A short write counts as a failure too, though part of the entry may already be on disk;
        // the file stays open and the next entry is tried afresh.
        if (logFile->write(bytes) != bytes.size()) {
            ReportTrouble(QStringLiteral("WriteLog"), logFile->errorString());
            logFile->unsetError();
            return;
        }
        troubleReported = false;
    }

    // The one writer: it runs until the queue is empty and clears the busy flag on the way out.
    void WritePass()
    {
        // What Qt or this log says while it writes is not written too: that would feed itself.
        const LogMessageHandler::ConsoleOnly console;
        for (;;) {
            ImprovedLogMessage entry;
            {
                std::lock_guard lk(queueMutex);
                // The empty check and the flag change share one lock: an entry pushed before it is
                // seen here, and one pushed after it finds logInWork false and starts a new pass.
                // Split, an entry could stay queued with no writer.
                if (logBuffer.empty()) {
                    logInWork = false;
                    return;
                }
                entry = std::move(logBuffer.front());
                logBuffer.pop_front();
            }
            // An exception leaving this loop would keep logInWork true, and no later entry would
            // start a pass.
            try {
                Write(entry);
            } catch (...) {
                std::lock_guard lk(fileMutex);
                ReportTrouble(QStringLiteral("WriteLog"), QStringLiteral("entry dropped"));
            }
        }
    }
};

ImprovedLogger &ImprovedLogger::Instance()
{
    // Never destroyed: pool work may still log while the process exits.
    static ImprovedLogger *const instance = [] {
        auto *logger = new ImprovedLogger();
        PoolWork::SetFailureReporter([logger](const QString &work, const QString &error) {
            const ImprovedLogMessage entry{work + QStringLiteral(" : EXCEPTION "), error};
            if (logger->IsLogOpened()) {
                logger->AddToLog(entry);
            } else {
                qCWarning(lcCommon).noquote() << LogSecrets::Mask(entry.ShortLog) << LogSecrets::Mask(entry.FullLog);
            }
        });
        return logger;
    }();
    return *instance;
}

ImprovedLogger::ImprovedLogger(Clock clock) : state(std::make_shared<State>())
{
    state->clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); });
}

ImprovedLogger::~ImprovedLogger() = default;

QCoro::Task<bool> ImprovedLogger::OpenLog(bool writeToLog, QString logType, bool writeIntoTheSame)
{
    // The coroutine keeps its own reference, since the logger may be gone when it resumes.
    auto s = state;
    s->writeToLog = writeToLog;
    // Full entries unless the switch holds exactly "true".
    s->isAdvancedLog = Settings::LocalSettings::UseAdvancedLog() != QStringLiteral("true");
    // Turning logging off only clears the flag: the file stays open and entries already queued are
    // still written.
    if (!writeToLog) {
        co_return true;
    }
    const QString folder = co_await FolderWorker().GetFolderForLogging();
    // Named, not written inside co_await: g++ 12 destroys a capturing lambda made there twice.
    auto open = [s, folder, logType, writeIntoTheSame] {
        if (folder.isEmpty()) {
            std::lock_guard lk(s->fileMutex);
            s->ReportTrouble(QStringLiteral("OpenLog"), QStringLiteral("no log folder"));
            return false;
        }
        return s->Open(folder, logType, writeIntoTheSame);
    };
    co_return co_await PoolWork::Run(std::move(open));
}

void ImprovedLogger::AddToLogOrPrint(ImprovedLogMessage log)
{
    if (IsLogOpened()) {
        AddToLog(std::move(log));
    } else {
        qWarning().noquote() << log.ShortLog << log.FullLog;
    }
}

void ImprovedLogger::AddToLog(ImprovedLogMessage log)
{
    if (!IsLogOpened()) {
        return;
    }
    auto s = state;
    {
        std::lock_guard lk(s->queueMutex);
        s->logBuffer.push_back(std::move(log));
        // The running pass will take this entry, as it checks the queue again before it ends.
        if (s->logInWork) {
            return;
        }
        s->logInWork = true;
    }
    PoolWork::Start(QStringLiteral("ImprovedLogger : WriteLog"), [s] { s->WritePass(); });
}

void ImprovedLogger::PrepareLogsSpace(const QString &logFolder, const QString &logType)
{
    QDir dir(logFolder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (names.isEmpty()) {
        return;
    }
    if (names.contains(GenerationName(logType, 3)) && !dir.remove(GenerationName(logType, 3))) {
        return;
    }
    // Going on after a failure would let generation 1 overwrite a generation 2 that was not moved.
    // With 1, 2 and 3 present, 3 is deleted, 2 becomes 3 and 1 becomes 2.
    if (names.contains(GenerationName(logType, 2)) && !RenameOver(dir, GenerationName(logType, 2), GenerationName(logType, 3))) {
        return;
    }
    if (names.contains(GenerationName(logType, 1))) {
        RenameOver(dir, GenerationName(logType, 1), GenerationName(logType, 2));
    }
}

QString ImprovedLogger::GetDateTimePart() const
{
    return state->DateTimePart();
}

bool ImprovedLogger::IsLogOpened() const
{
    return state->writeToLog && state->isLogOpened;
}

bool ImprovedLogger::IsAdvancedLog() const
{
    return state->isAdvancedLog;
}

void ImprovedLogger::SetIsAdvancedLog(bool advanced)
{
    // Lasts until the next OpenLog, which sets the flag from the settings again.
    state->isAdvancedLog = advanced;
}

bool ImprovedLogger::IsWriting() const
{
    std::lock_guard lk(state->queueMutex);
    return state->logInWork;
}

} // namespace Wavoret::Common::Logs
