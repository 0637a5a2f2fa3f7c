/*
 * Finds header values by searching the lines for a key, then cutting out the text behind the colon
 * and, where needed, parsing it as a number. The in-band title and the recording name are produced
 * by plain text replacement. The class keeps no state, so the calls can come in any order.
 */
#include "IcyAnalyzer.h"

#include "common/NameCleaner.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <limits>
#include <stdexcept>

namespace Wavoret::Common::IcyAnalyzer {

namespace {

// The first line holding one of the keys; null when none does.
QString FindLine(const QString &headers, const QStringList &keys)
{
    // The search is case-sensitive and matches a key anywhere in a line. The earliest matching
    // line wins, whatever the order of the keys.
    const QStringList lines = headers.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        for (const QString &key : keys) {
            if (line.contains(key)) {
                return line;
            }
        }
    }
    return {};
}

// The text between the line's first colon and the next one.
QString ValueOf(const QString &line)
{
    // Empty pieces are dropped, so "icy-br:" leaves one piece and throws, while "icy-br:128" gives
    // "128".
    const QStringList pieces = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() < 2) {
        throw std::invalid_argument("ICY header line without a value");
    }
    return pieces.at(1);
}

quint32 NumberOf(const QString &line)
{
    bool ok = false;
    // The whole trimmed value must be an unsigned number: " 16000" parses, while "-1" and
    // "128kbps" throw.
    const quint32 value = ValueOf(line).trimmed().toUInt(&ok);
    if (!ok) {
        throw std::invalid_argument("ICY header value is not a number");
    }
    return value;
}

// The culture's date separator: the first character of its short date pattern that is no field letter.
QChar DateSeparator(const QLocale &locale)
{
    // "dd.MM.yyyy" gives a dot and "M/d/yy" a slash.
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            return c;
        }
    }
    return QLatin1Char('/');
}

} // namespace

quint32 IcyAnalyzer::GetIcyMetaint(const QString &headers) const
{
    const QString line = FindLine(headers, {QStringLiteral("icy-metaint")});
    return line.isNull() ? 0 : NumberOf(line);
}

quint32 IcyAnalyzer::GetIcyBitrate(const QString &headers) const
{
    const QString line = FindLine(headers, {QStringLiteral("icy-br")});
    if (line.isNull()) {
        return 0;
    }
    const quint32 kbps = NumberOf(line);
    // The header counts in thousands: 128 becomes 128000. Anything above 4294967 would wrap around
    // in 32 bits when multiplied.
    if (kbps > std::numeric_limits<quint32>::max() / 1000) {
        throw std::invalid_argument("ICY bit rate out of range");
    }
    return kbps * 1000;
}

QString IcyAnalyzer::GetIcyStreamType(const QString &headers) const
{
    const QString line = FindLine(headers, {QStringLiteral("Content-Type"), QStringLiteral("content-type")});
    if (line.isNull()) {
        return QString();
    }
    return ValueOf(line).remove(QLatin1Char(' '));
}

QString IcyAnalyzer::GetIcyTegChangeName(const QString &header) const
{
    // "StreamTitle='A - B';StreamUrl='x';" is cut to "A - B". Without a StreamUrl part the split
    // finds nothing, and the later removals take off the closing quote, the semicolon and the zero
    // bytes that pad a metadata block.
    QString text = header;
    text.remove(QStringLiteral("StreamTitle='"));
    const QStringList pieces = text.split(QStringLiteral("';StreamUrl='"), Qt::SkipEmptyParts);
    QString title = pieces.isEmpty() ? QString() : pieces.first();
    title.remove(QStringLiteral("';"));
    title.remove(QChar(u'\0'));
    return title;
}

QString IcyAnalyzer::GetIcyNameForContinueSaving(const QString &streamName) const
{
    const QString name = Common::NameCleaner::GetNameWithoutWrongSymbols(streamName, QString());
    const QLocale locale;
    const QString time = locale.toString(QDateTime::currentDateTime(),
                                         QStringLiteral("dd'%1'MM'%1'yyyy HH:mm:ss").arg(DateSeparator(locale)));
    // Slashes and colons cannot stand in a file name on every platform. With a dot as separator,
    // "05.03.2024 14:07:09" becomes "05-03-2024_14-07-09"; with a slash the date part becomes
    // "05_03_2024".
    QString safeTime = time;
    safeTime.replace(QLatin1Char(' '), QLatin1Char('_'))
        .replace(QLatin1Char('/'), QLatin1Char('_'))
        .replace(QLatin1Char(':'), QLatin1Char('-'))
        .replace(QLatin1Char('.'), QLatin1Char('-'));
    return name + QLatin1Char('_') + safeTime;
}

} // namespace Wavoret::Common::IcyAnalyzer
