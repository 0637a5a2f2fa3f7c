#pragma once
// The service's date-time text: "/Date(" milliseconds since 1970-01-01 UTC, for a time that is not
// UTC its offset as +hhmm or -hhmm, ")/".

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace Wavoret::Contracts {

QString FormatDateTime(const QDateTime &value);

// Also takes the form whose slashes still carry a backslash each after JSON unescaping. A time with
// an offset keeps that offset, so it is written back as it came.
std::optional<QDateTime> ParseDateTime(QStringView text);

} // namespace Wavoret::Contracts
