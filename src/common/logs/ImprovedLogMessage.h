#pragma once
// One log entry: a one-line description, always written, and details, written in the full form only.

#include <QString>

namespace Wavoret::Common::Logs {

struct ImprovedLogMessage {
    QString ShortLog;
    QString FullLog;
};

} // namespace Wavoret::Common::Logs
