/*
 * Builds up a header from single bytes and decides what the connector can do with it.
 * AddHeaderByte signals the end of the header, and Classify then works on the text it is given,
 * not on the collected one. A result with an empty first entry means the answer is unusable.
 */
#include "IcyResponse.h"

#include <QStringList>
#include <QUrl>

namespace Wavoret::Controller::Stream {

namespace {

// A redirect must lead to a plain station address: anything else cannot be spoken to.
bool IsHttpAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("http") && !url.host().isEmpty();
}

// A framing we do not undo (chunks) would reach the player, the recording and the titles as audio.
bool HasTransferCoding(const QString &header)
{
    for (const QString &line : header.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // A line without a colon, such as the status line, is skipped. The value "identity" means
        // the body is sent as it is, so it does not count as a coding.
        if (colon > 0
            && line.left(colon).trimmed().compare(QLatin1String("transfer-encoding"), Qt::CaseInsensitive) == 0
            && line.mid(colon + 1).trimmed().compare(QLatin1String("identity"), Qt::CaseInsensitive) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IcyResponse::AddHeaderByte(char byte)
{
    static const QString end = QStringLiteral("\r\n\r\n");
    // Each byte decoded on its own: anything beyond ASCII becomes one replacement character.
    const auto value = static_cast<unsigned char>(byte);
    // Exactly one character is added per byte, so the length that Full checks is also the number
    // of bytes read.
    header.append(value < 0x80 ? QChar(value) : QChar(QChar::ReplacementCharacter));
    return header.endsWith(end);
}

ConnectionResult IcyResponse::Classify(const QString &icyHeader) const
{
    ConnectionResult result;
    if (icyHeader.isEmpty()) {
        return result;
    }
    // Matches both "ICY 200 OK" and "HTTP/1.0 200 OK". A missing icy-metaint reads as 0, falls
    // below MIN_METAINT and leaves the result empty.
    if (icyHeader.contains(QStringLiteral("200 "))) {
        const quint32 metaint = icyAnalyzer.GetIcyMetaint(icyHeader);
        if (metaint >= MIN_METAINT && metaint <= MAX_METAINT && !HasTransferCoding(icyHeader)) {
            result[0] = ACCEPTED;
            result[2] = icyHeader;
        }
        return result;
    }
    const bool redirect = icyHeader.contains(QStringLiteral("Location:"))
        && (icyHeader.contains(QStringLiteral("302 ")) || icyHeader.contains(QStringLiteral("301 ")));
    if (!redirect) {
        return result;
    }
    const QStringList afterLocation = icyHeader.split(QStringLiteral("Location:"), Qt::SkipEmptyParts);
    if (afterLocation.size() < 2) {
        return result;
    }
    QString target = afterLocation.at(1);
    if (target.contains(QStringLiteral("link="))) {
        // The 5 skips "link=" itself, so a location of "/go?link=X" gives X.
        target = icyHeader.mid(icyHeader.indexOf(QStringLiteral("link=")) + 5);
    }
    // The text still runs on into the following header lines; only the part up to the first line
    // end is the target.
    const QStringList lines = target.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    target = lines.isEmpty() ? QString() : lines.first();
    target.remove(QLatin1Char(' '));
    // A target that fails the check leaves the result empty, so Connect treats the answer as a
    // failed mirror.
    if (IsHttpAddress(target)) {
        result[0] = REDIRECTED;
        result[1] = target;
    }
    return result;
}

} // namespace Wavoret::Controller::Stream
