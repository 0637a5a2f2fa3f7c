#pragma once
// Text reads and writes of the process's container under the getter rules of the typed views:
// plain (the stored text, null when absent) and the two rules that store a default first.

#include "SettingsContainer.h"

namespace Wavoret::Common::Settings {

class SettingsText {
public:
    static QString Plain(const QString &key) { return SettingsContainer::Current()->Value(key).toString(); }

    static QString MissingOrEmpty(const QString &key, const std::function<QString()> &makeDefault)
    {
        return OrDefault(key, SettingsContainer::DefaultWhen::MissingOrEmpty, makeDefault);
    }
    static QString MissingOnly(const QString &key, const std::function<QString()> &makeDefault)
    {
        return OrDefault(key, SettingsContainer::DefaultWhen::Missing, makeDefault);
    }
    static QString MissingOrEmpty(const QString &key, const QString &value)
    {
        return MissingOrEmpty(key, [&value] { return value; });
    }
    static QString MissingOnly(const QString &key, const QString &value)
    {
        return MissingOnly(key, [&value] { return value; });
    }

    // A null text removes the key.
    static void Store(const QString &key, const QString &value) { SettingsContainer::Current()->Store(key, value); }

private:
    static QString OrDefault(const QString &key, SettingsContainer::DefaultWhen when,
                             const std::function<QString()> &makeDefault)
    {
        return SettingsContainer::Current()
            ->ValueOrDefault(key, when, [&makeDefault] { return QVariant(makeDefault()); })
            .toString();
    }
};

} // namespace Wavoret::Common::Settings
