#pragma once
// Why a contract read failed, for the callers that tell the failures apart or log them.

#include <QString>

#include <QtGlobal>

namespace Wavoret::Contracts {

enum class ReadErrorKind {
    MalformedText,   // not JSON, or text after the value
    NullValue,       // JSON null for a number, flag, enumeration or date-time
    DuplicateMember, // a member twice in one object
    WrongTypeHint,   // a "__type" hint naming another contract, or not a text
    WrongJsonType,   // a value that cannot be taken as the member's type
    TooDeep,         // nesting beyond the codec's depth
    TooManyItems,    // more record members and list elements than one call may hold
};

struct ReadError {
    ReadErrorKind kind = ReadErrorKind::MalformedText;
    QString message;
};

struct ReadLimits {
    // one item per member of every record read and one per list element
    qint64 maxItems = 2147483647;
};

// Objects and arrays nest at most this deep, skipped members included.
inline constexpr int kMaxDepth = 64;

} // namespace Wavoret::Contracts
