#pragma once
// The getter rules of the settings views, and one key of a view as code that goes over every key
// sees it: the view's own getter, setter and default behind calls of one shape.

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace Wavoret::Common::Settings {

enum class SettingsRule {
    Plain,           // the stored value, or nothing when the key is absent; never writes
    MissingOrEmpty,  // stores the default first when the key is absent or holds empty text
    MissingOnly,     // stores the default first when the key is absent; empty text is kept
};

struct SettingsRow {
    QString key;
    SettingsRule rule;
    QMetaType type;
    QVariant (*get)();
    void (*set)(const QVariant &value);  // null where only the getter writes
    QVariant (*makeDefault)();
};

} // namespace Wavoret::Common::Settings
