#pragma once
// Declares the keys of a settings view once: the getters, the setters and the view's Rows() all come
// from the same rows, so a key, its rule and its default are written in one place.
//
//     class ApplicationSettings {
//         WAVORET_SETTINGS(
//             setting(LayoutStyle, QString, Plain, {}),
//             getter_only(StreamSettingsDefault, QString, MissingOrEmpty, "1"))
//     };
//
// Rows, one per key; the key's text is the accessor's name:
//     setting(Name, T, Rule, default)       Name() and SetName(value)
//     getter_only(Name, T, Rule, default)   Name() only: nothing but the getter writes the key
//     mapped(Name, T, FromText, ToText)     a T kept as text through the two functions; the getter
//                                           never writes, and Rows() leaves the key out
// Rule is a SettingsRule. The default is an expression of type T, made at each read that stores it
// ({} for a Plain row, which has none); it may call the view's own members. The macro ends in a public
// section.

#include "SettingsRow.h"
#include "SettingsValue.h"
#include "model/RecordMacros.h"

#include <vector>

#define WAVORET_SETTINGS(...)                                                                               \
public:                                                                                                     \
    WAVORET_EACH(WvSettingAccess, __VA_ARGS__)                                                              \
                                                                                                            \
    /* every key kept under a getter rule, in declaration order */                                         \
    static const std::vector<Wavoret::Common::Settings::SettingsRow> &Rows()                                \
    {                                                                                                       \
        static const std::vector<Wavoret::Common::Settings::SettingsRow> rows{                              \
            WAVORET_EACH(WvSettingRow, __VA_ARGS__)};                                                       \
        return rows;                                                                                        \
    }                                                                                                       \
                                                                                                            \
private:                                                                                                    \
    WAVORET_EACH(WvSettingDefault, __VA_ARGS__)                                                             \
                                                                                                            \
public:

// getters and setters
#define WAVORET_ROW_WvSettingAccess_setting(N, T, R, D) WAVORET_SETTING_GET(N, T, R) WAVORET_SETTING_SET(N, T)
#define WAVORET_ROW_WvSettingAccess_getter_only(N, T, R, D) WAVORET_SETTING_GET(N, T, R)
#define WAVORET_ROW_WvSettingAccess_mapped(N, T, FromText, ToText)                                          \
    static T N()                                                                                            \
    {                                                                                                       \
        return FromText(Wavoret::Common::Settings::SettingsValue<QString>::Stored(QStringLiteral(#N)));     \
    }                                                                                                       \
    static void Set##N(T value)                                                                             \
    {                                                                                                       \
        Wavoret::Common::Settings::SettingsValue<QString>::Write(QStringLiteral(#N), ToText(value));        \
    }
#define WAVORET_SETTING_GET(N, T, R)                                                                        \
    static T N()                                                                                            \
    {                                                                                                       \
        return Wavoret::Common::Settings::SettingsValue<T>::Read(                                           \
            QStringLiteral(#N), Wavoret::Common::Settings::SettingsRule::R, &DefaultOf##N);                 \
    }
#define WAVORET_SETTING_SET(N, T)                                                                           \
    static void Set##N(Wavoret::Common::Settings::SettingsParam<T> value)                                   \
    {                                                                                                       \
        Wavoret::Common::Settings::SettingsValue<T>::Write(QStringLiteral(#N), value);                      \
    }

// the entries of Rows()
#define WAVORET_ROW_WvSettingRow_setting(N, T, R, D)                                                        \
    WAVORET_SETTING_ROW(N, T, R, [](const QVariant &value) { Set##N(value.value<T>()); })
#define WAVORET_ROW_WvSettingRow_getter_only(N, T, R, D) WAVORET_SETTING_ROW(N, T, R, nullptr)
#define WAVORET_ROW_WvSettingRow_mapped(N, T, FromText, ToText)
#define WAVORET_SETTING_ROW(N, T, R, SETTER)                                                                \
    Wavoret::Common::Settings::SettingsRow{QStringLiteral(#N), Wavoret::Common::Settings::SettingsRule::R,  \
                                           QMetaType::fromType<T>(), [] { return QVariant::fromValue(N()); }, \
                                           SETTER, [] { return QVariant::fromValue(DefaultOf##N()); }},

// the defaults
#define WAVORET_ROW_WvSettingDefault_setting(N, T, R, D) static T DefaultOf##N() { return D; }
#define WAVORET_ROW_WvSettingDefault_getter_only(N, T, R, D) WAVORET_ROW_WvSettingDefault_setting(N, T, R, D)
#define WAVORET_ROW_WvSettingDefault_mapped(N, T, FromText, ToText)
