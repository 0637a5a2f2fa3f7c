/*
 * Tells which part of an answer is set: record parts by their exact class, the text by not being
 * empty.
 */
#include "BroadcastAnswer.h"

namespace Wavoret::Types::Base {

namespace {

bool IsExactly(const QObject *part, const QMetaObject &type)
{
    // metaObject() is virtual, so this compares the part's runtime class, not its declared one;
    // null stops before the call.
    return part && part->metaObject() == &type;
}

} // namespace

bool BroadcastAnswer::IsBaseItemPresent(const QMetaObject &typeForCheck) const
{
    return IsExactly(BroadcastItem().get(), typeForCheck);
}

bool BroadcastAnswer::IsListViewPresent(const QMetaObject &typeForCheck) const
{
    return IsExactly(BroadcastListViewAnswer().get(), typeForCheck);
}

bool BroadcastAnswer::IsSingleViewPresent(const QMetaObject &typeForCheck) const
{
    return IsExactly(BroadcastSingleViewAnswer().get(), typeForCheck);
}

bool BroadcastAnswer::IsStringAnswerPresent() const
{
    // Null and empty strings both count as absent.
    return !BroadcastStringAnswer().isEmpty();
}

} // namespace Wavoret::Types::Base
