#pragma once
// Any value under any key of the one settings container, for the few values that have no typed view.

#include <QString>
#include <QVariant>

namespace Wavoret::Common {

class AutoLocalSettings {
public:
    static void SaveSettingsValue(const QString &key, const QVariant &value);
};

} // namespace Wavoret::Common
