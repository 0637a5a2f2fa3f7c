#pragma once
// Texts that must never reach the log (passwords, session ids, keys). Whoever gets hold of such a
// value registers it here, and every entry is masked before it is written, wherever the value is
// quoted, also in its percent-encoded form and as our JSON writers escape it.

#include <QString>

namespace Wavoret::Common::Logs {

class LogSecrets {
public:
    static constexpr auto MASK = "***";

    // Empty text is ignored; only the most recent secrets are kept, older ones are no longer in use.
    static void Protect(const QString &secret);
    static QString Mask(QString text);
};

} // namespace Wavoret::Common::Logs
