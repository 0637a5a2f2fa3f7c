/*
 * Sorts binding values by their exact meta type and hands each on as a plain C++ value, or as
 * nothing when the type or range does not fit. Texts are not parsed as numbers, and numbers are
 * not taken as flags.
 */
#include "ConverterInput.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace Wavoret::Shared::Converters {

namespace {

std::optional<qint32> InRange(qlonglong number)
{
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return static_cast<qint32>(number);
}

} // namespace

bool ConverterInput::IsAbsent(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (!type.isValid() || type.id() == QMetaType::Nullptr) {
        return true;
    }
    // A typed QObject pointer has a valid type even when it is null, so the pointer itself must be
    // looked at.
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        return value.value<QObject *>() == nullptr;
    }
    // An empty text that is not null counts as present.
    return type.id() == QMetaType::QString && value.toString().isNull();
}

std::optional<qint32> ConverterInput::Int32(const QVariant &value)
{
    const QMetaType type = value.metaType();
    // Enums carry type ids of their own that match no case below, so they are caught first.
    if (type.flags().testFlag(QMetaType::IsEnumeration)) {
        return InRange(value.toLongLong());
    }
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        return InRange(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: {
        const qulonglong number = value.toULongLong();
        // Compared while still unsigned: 18446744073709551615 cast first would become -1 and pass
        // the range check.
        return number > qulonglong(std::numeric_limits<qint32>::max()) ? std::nullopt : InRange(qlonglong(number));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // 3.0 gives 3, while 3.5 and 3000000000.0 give nothing. The range is tested before the
        // cast, which is undefined for a double that does not fit.
        if (!std::isfinite(number) || number != std::trunc(number) || number < std::numeric_limits<qint32>::min() ||
            number > std::numeric_limits<qint32>::max()) {
            return std::nullopt;
        }
        return static_cast<qint32>(number);
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> ConverterInput::Boolean(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Bool ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QString> ConverterInput::Text(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString && !value.toString().isNull() ? std::optional(value.toString())
                                                                                     : std::nullopt;
}

std::optional<QStringList> ConverterInput::TextList(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList();
    }
    if (value.metaType().id() != QMetaType::QVariantList) {
        return std::nullopt;
    }
    // An empty list gives an empty list, not nothing; a single element that is no text rejects the
    // whole list.
    QStringList texts;
    for (const QVariant &element : value.toList()) {
        const auto text = Text(element);
        if (!text) {
            return std::nullopt;
        }
        texts << *text;
    }
    return texts;
}

} // namespace Wavoret::Shared::Converters
