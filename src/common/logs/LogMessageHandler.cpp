#include "LogMessageHandler.h"

#include "ImprovedLogger.h"
#include "LogSecrets.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QtGlobal>

#include <atomic>

namespace Wavoret::Common::Logs {

namespace {

std::atomic<QtMessageHandler> printer{nullptr};
// Also set while a message is being logged, so that whatever the log says meanwhile cannot recurse.
thread_local bool consoleOnly = false;

void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message) noexcept
{
    try {
        // Without the application object the pool runs no more work: messages at exit are printed only.
        if (!consoleOnly && QCoreApplication::instance() != nullptr) {
            const QScopedValueRollback guard(consoleOnly, true);
            const QLatin1String category(context.category != nullptr ? context.category : "default");
            ImprovedLogger::Instance().AddToLog({category + QStringLiteral(" : ") + message, QString()});
        }
        if (const QtMessageHandler print = printer.load()) {
            print(type, context, LogSecrets::Mask(message));
        }
    } catch (...) {
        // A message that cannot be handled is lost; it must never throw into the code that made it.
    }
}

} // namespace

void LogMessageHandler::Install()
{
    static const bool installed = [] {
        printer = qInstallMessageHandler(&Handle);
        return true;
    }();
    Q_UNUSED(installed);
}

LogMessageHandler::ConsoleOnly::ConsoleOnly() : wasConsoleOnly(consoleOnly)
{
    consoleOnly = true;
}

LogMessageHandler::ConsoleOnly::~ConsoleOnly()
{
    consoleOnly = wasConsoleOnly;
}

} // namespace Wavoret::Common::Logs
