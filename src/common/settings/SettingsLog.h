#pragma once
// Where the settings write their log entries: the application log, or a test's own sink.

#include <QString>

#include <functional>

namespace Wavoret::Common::Settings {

class SettingsLog {
public:
    using Sink = std::function<void(const QString &shortText, const QString &fullText)>;

    static void Write(const QString &shortText, const QString &fullText);
    // An empty sink restores the application log.
    static void SetSink(Sink sink);
};

} // namespace Wavoret::Common::Settings
