#pragma once
// The one door through which the stream engine's helpers write to the process log, so that they do
// not depend on how the log is opened and kept; developers also see each entry in "wavoret.engine".

#include <QString>

namespace Wavoret::Engine {

class EngineLog {
public:
    // shortText: "Component: Operation() : word"; fullText: the details (a failure's message).
    static void Add(const QString &shortText, const QString &fullText = {});
    // Inside a catch block: the exception being handled, its message as the full text.
    static void AddCurrentException(const QString &shortText);
};

} // namespace Wavoret::Engine
