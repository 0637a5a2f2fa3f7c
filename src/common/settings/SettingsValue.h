#pragma once
// Typed reads and writes of the process's container under the getter rules of the settings views.

#include "SettingsContainer.h"
#include "SettingsRow.h"

#include <type_traits>

namespace Wavoret::Common::Settings {

// How a setter takes its value: flags by value, texts by reference.
template <class T>
using SettingsParam = std::conditional_t<std::is_scalar_v<T>, T, const T &>;

template <class T>
class SettingsValue {
public:
    // The stored value, or an empty T (a null text) when the key is absent.
    static T Stored(const QString &key) { return qvariant_cast<T>(SettingsContainer::Current()->Value(key)); }

    // makeDefault is called only when the rule has a default to store.
    static T Read(const QString &key, SettingsRule rule, T (*makeDefault)())
    {
        if (rule == SettingsRule::Plain) {
            return Stored(key);
        }
        const SettingsContainer::DefaultWhen when = rule == SettingsRule::MissingOnly
                                                        ? SettingsContainer::DefaultWhen::Missing
                                                        : SettingsContainer::DefaultWhen::MissingOrEmpty;
        return qvariant_cast<T>(SettingsContainer::Current()->ValueOrDefault(
            key, when, [makeDefault] { return QVariant::fromValue(makeDefault()); }));
    }

    // A null text removes the key.
    static void Write(const QString &key, SettingsParam<T> value)
    {
        SettingsContainer::Current()->Store(key, QVariant::fromValue(value));
    }
};

} // namespace Wavoret::Common::Settings
