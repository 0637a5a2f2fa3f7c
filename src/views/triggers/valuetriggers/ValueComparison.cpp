/*
 * Compares two values of possibly different types, for order or for equality. Both ways settle
 * absent values first and then rely on one conversion helper, which is strict about enumerations.
 * CompareValues picks a single target type and converts one side to it, while ValuesEqual tries
 * both directions and accepts either.
 */
#include "ValueComparison.h"

#include "common/logs/ImprovedLogger.h"

#include <QMetaEnum>

#include <optional>

namespace Wavoret::Shared::CustomStateTriggers {

namespace {

bool IsEnum(QMetaType type)
{
    return type.flags().testFlag(QMetaType::IsEnumeration);
}

// A value of that type, or nothing. An enumeration takes only the name or the number of one of its
// members (Qt itself would take any number); an enumeration unknown to Qt's meta objects takes any number.
std::optional<QVariant> ConvertedTo(const QVariant &value, QMetaType type)
{
    // Works on a copy, because QVariant::convert changes the value in place and clears it when it
    // fails.
    QVariant converted = value;
    if (!converted.convert(type)) {
        return std::nullopt;
    }
    const QMetaObject *scope = IsEnum(type) ? type.metaObject() : nullptr;
    if (scope != nullptr) {
        QByteArrayView name(type.name());
        // Drops the scope, since the lookup wants the bare name: A::B gives B. Without a colon
        // lastIndexOf gives -1, and the slice starts at 0.
        name = name.sliced(name.lastIndexOf(':') + 1);
        const int index = scope->indexOfEnumerator(name.toByteArray().constData());
        if (index >= 0 && scope->enumerator(index).valueToKey(converted.toInt()) == nullptr) {
            return std::nullopt;
        }
    }
    return converted;
}

bool ConvertTypeEquals(const QVariant &value, const QVariant &comparand)
{
    const auto converted = ConvertedTo(value, comparand.metaType());
    return converted && *converted == comparand;
}

} // namespace

bool IsAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

Comparison CompareValues(const QVariant &value, const QVariant &compareTo, Comparison asked)
{
    if (IsAbsent(value) || IsAbsent(compareTo)) {
        const bool bothAbsent = IsAbsent(value) && IsAbsent(compareTo);
        // The question asked matters only here; it changes no result for present values.
        return bothAbsent && asked == Comparison::Equal ? Comparison::Equal : Comparison::NotComparable;
    }
    QVariant left = value;
    QVariant right = compareTo;
    if (left.metaType() != right.metaType()) {
        const QMetaType leftType = left.metaType();
        const QMetaType rightType = right.metaType();
        // An enumeration sets the type, the left one first; otherwise the left type wins if it has
        // an order, then the right. The side matters: 5 against the text 10 compares numbers and
        // is LessThan, but the text 5 against the number 10 compares texts and is GreaterThan.
        const bool toLeftType = IsEnum(leftType) || (!IsEnum(rightType) && leftType.isOrdered());
        const bool toRightType = !toLeftType && (IsEnum(rightType) || rightType.isOrdered());
        if (toLeftType || toRightType) {
            QVariant &converted = toLeftType ? right : left;
            const QMetaType target = toLeftType ? leftType : rightType;
            const auto result = ConvertedTo(converted, target);
            if (!result) {
                Common::Logs::ImprovedLogger::Instance().AddToLog(
                    {QStringLiteral("CompareStateTrigger : CompareValues : not comparable"),
                     QStringLiteral("%1 cannot become %2").arg(QLatin1String(converted.metaType().name()),
                                                              QLatin1String(target.name()))});
                return Comparison::NotComparable;
            }
            converted = *result;
        }
    }
    // Types still differ here when neither was an enumeration or had an order.
    if (left.metaType() != right.metaType() || !left.metaType().isOrdered()) {
        return Comparison::NotComparable;
    }
    const QPartialOrdering order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less) {
        return Comparison::LessThan;
    }
    if (order == QPartialOrdering::Greater) {
        return Comparison::GreaterThan;
    }
    // Unordered values, such as a NaN, end as NotComparable.
    return order == QPartialOrdering::Equivalent ? Comparison::Equal : Comparison::NotComparable;
}

bool ValuesEqual(const QVariant &value, const QVariant &comparand)
{
    if (IsAbsent(value) || IsAbsent(comparand)) {
        return IsAbsent(value) && IsAbsent(comparand);
    }
    // One direction can fail where the other succeeds: the text 01 becomes the number 1 and equals
    // it, but 1 becomes the text 1, which is not 01.
    return ConvertTypeEquals(value, comparand) || ConvertTypeEquals(comparand, value);
}

} // namespace Wavoret::Shared::CustomStateTriggers
