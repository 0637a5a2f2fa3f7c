#pragma once
// How the value triggers compare two values of any kind: absent values (invalid, or a null object)
// first, then the second value brought to the first one's type (an enumeration from its member's name
// or number, anything else by Qt's conversions, which read numbers without a locale).

#include "ValueTriggerEnums.h"

#include <QVariant>

namespace Wavoret::Shared::CustomStateTriggers {

bool IsAbsent(const QVariant &value);

// Equal, less or greater; NotComparable when the two cannot be brought to one type, or when that
// type has no order. Two absent values are Equal only when Equal is what the caller asks about.
Comparison CompareValues(const QVariant &value, const QVariant &compareTo, Comparison asked);

// Absent equals only absent; otherwise either value converted to the other's type equals it.
bool ValuesEqual(const QVariant &value, const QVariant &comparand);

} // namespace Wavoret::Shared::CustomStateTriggers
