#pragma once
// The user-visible texts, by resource key, from the application's English table.

#include <QString>

namespace Wavoret::Common {

class Localization {
public:
    // The text of the key; empty text when the table has no such key.
    static QString GetString(const QString &key);
};

} // namespace Wavoret::Common
