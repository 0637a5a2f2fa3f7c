#pragma once
// The process's one Qt message handler: every message that its category lets through, Qt's own
// and ours, from any thread, becomes an entry of the process log ("category : message") and is
// still printed by the handler that was in place before; known secrets are masked in both.

namespace Wavoret::Common::Logs {

class LogMessageHandler {
public:
    // Once per process; later calls do nothing.
    static void Install();

    // While it lives, messages made on this thread are printed only, never logged: for lines
    // whose text is already an entry of the log, and for what is said while the log writes.
    class ConsoleOnly {
    public:
        ConsoleOnly();
        ~ConsoleOnly();
        ConsoleOnly(const ConsoleOnly &) = delete;
        ConsoleOnly &operator=(const ConsoleOnly &) = delete;

    private:
        bool wasConsoleOnly;
    };
};

} // namespace Wavoret::Common::Logs
