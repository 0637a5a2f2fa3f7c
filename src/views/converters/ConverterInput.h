#pragma once
// How the converters read what a binding hands them: QML gives numbers as integers or doubles, enums
// as their numbers, null and undefined as null and invalid values; C++ gives enums of their own types
// and null texts and records.

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace Wavoret::Shared::Converters {

class ConverterInput {
public:
    // Nothing there: undefined, null, a null object or a null text.
    static bool IsAbsent(const QVariant &value);
    // A whole number that fits 32 bits: any integer or enum type, or a double without a fraction.
    static std::optional<qint32> Int32(const QVariant &value);
    static std::optional<bool> Boolean(const QVariant &value);
    static std::optional<QString> Text(const QVariant &value);
    // A list of texts: a QStringList, or a list whose elements are all texts.
    static std::optional<QStringList> TextList(const QVariant &value);

    // The object when it is a T; null for anything else.
    template <class T>
    static T *Object(const QVariant &value)
    {
        return value.metaType().flags().testFlag(QMetaType::PointerToQObject)
                   ? qobject_cast<T *>(value.value<QObject *>())
                   : nullptr;
    }
};

} // namespace Wavoret::Shared::Converters
