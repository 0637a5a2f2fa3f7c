/*
 * Turns settings, screen state and outside values into the text pieces that the request classes
 * join into one address. The three encoding methods share the helper Encoded and differ only in
 * the characters they let through, from none in Value to the path and query signs in Path. The
 * query pieces begin with "&" and so can follow one another after a first parameter; StreamFilter
 * can leave it out to stand directly behind the "?" or "&" that ends NormalisedPath. No state is
 * kept: settings and orientation are read anew at each call.
 */
#include "api/broadcast/DirectoryAddress.h"

#include "api/requests/ApiRequestsSettings.h"
#include "common/Helper.h"
#include "common/settings/ApplicationSettings.h"

#include <QUrl>

namespace Wavoret::Api::Broadcast {

using Common::Helper;
using Common::Settings::ApplicationSettings;
using Requests::ApiRequestsSettings;

namespace {

// Compares plain ASCII ranges, so the locale plays no part and a byte of a multi-byte UTF-8
// character is simply no digit.
bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Percent-encoding of the UTF-8 bytes; kept characters stay, and with "%" kept an existing escape
// stays while a stray "%" is encoded.
QString Encoded(const QString &value, const QByteArray &kept)
{
    // Without "%" among the kept characters each "%" is data and gets encoded: "a%20" becomes
    // "a%2520".
    if (!kept.contains('%'))
        return QString::fromLatin1(QUrl::toPercentEncoding(value, kept));
    const QByteArray bytes = value.toUtf8();
    QByteArray result;
    qsizetype from = 0;
    // Copies each valid escape whole and encodes the stretches between: "a%20b c%" gives
    // "a%20b%20c%25". In UTF-8 the byte "%" is never part of a longer character, so cutting there
    // leaves the characters whole.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The size test comes first so that the two digits are read only when they exist; a final
        // "%4" therefore counts as a stray "%".
        if (bytes[i] != '%' || i + 2 >= bytes.size() || !IsHexDigit(bytes[i + 1]) || !IsHexDigit(bytes[i + 2]))
            continue;
        result += QUrl::toPercentEncoding(QString::fromUtf8(bytes.mid(from, i - from)), kept) + bytes.mid(i, 3);
        // The next stretch starts right behind the escape; i gets there with two steps here and
        // one in the loop head.
        from = i + 3;
        i += 2;
    }
    // The text behind the last escape, or the whole text when there was none, still has to be
    // encoded.
    result += QUrl::toPercentEncoding(QString::fromUtf8(bytes.mid(from)), kept);
    return QString::fromLatin1(result);
}

} // namespace

QString DirectoryAddress::FirstServer(const std::shared_ptr<Types::Session::DiscoveredServersModel> &discoveredServers)
{
    // first() needs a non-empty list, and the record or its list may be missing; DirectoryCall
    // sends nothing for the empty text returned then.
    if (!discoveredServers || !discoveredServers->server() || discoveredServers->server()->isEmpty())
        return {};
    return discoveredServers->server()->first();
}

QString DirectoryAddress::Value(const QString &value)
{
    return Encoded(value, {});
}

QString DirectoryAddress::EncodedText(const QString &value)
{
    return Encoded(value, QByteArrayLiteral("%"));
}

QString DirectoryAddress::Path(const QString &path)
{
    // the characters a path and query may hold, "#" excepted: it would cut the address
    return Encoded(path, QByteArrayLiteral("/?=&%!$'()*+,;:@"));
}

QString DirectoryAddress::NormalisedPath(const QString &navigationUrl)
{
    // Path keeps "?" and "=", so the query test still works after encoding. "radio/top" becomes
    // "/radio/top/?" and "/search?query=jazz" becomes "/search?query=jazz&", so a parameter
    // without "&" can follow directly.
    QString path = Path(navigationUrl);
    const bool isQuery = path.contains(QLatin1String("?query="));
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')) && !isQuery)
        path += QLatin1Char('/');
    return path + (isQuery ? QLatin1Char('&') : QLatin1Char('?'));
}

QString DirectoryAddress::StreamFilter(bool withAmpersand)
{
    return (withAmpersand ? QStringLiteral("&mp3_minq=") : QStringLiteral("mp3_minq=")) +
           ApiRequestsSettings::Mp3StreamMinQuality() + QStringLiteral("&aac_minq=") +
           ApiRequestsSettings::AacStreamMinQuality() + QStringLiteral("&wma_minq=-1&stream_format=") +
           ApiRequestsSettings::StreamFormat() + QStringLiteral("&stream_grouping=") +
           ApiRequestsSettings::ShowOnlyBestStreams() + QStringLiteral("&showBlacklistedStations=") +
           ApiRequestsSettings::ShowBlacklistedStations() +
           QStringLiteral("&perfect_cuts=0&recordability_min=unrestricted");
}

QString DirectoryAddress::OrderPart()
{
    return QStringLiteral("&orderby=rank&orderdirection=desc");
}

QString DirectoryAddress::LocationPart(const QString &country, const QString &latitude, const QString &longitude)
{
    // "DE" is sent as "de". An empty coordinate keeps its parameter in the address, with no value
    // behind the "=".
    return QStringLiteral("&country=") + Value(country.toLower()) + QStringLiteral("&latitude=") + Value(latitude) +
           QStringLiteral("&longitude=") + Value(longitude);
}

QString DirectoryAddress::LanguagePart()
{
    QString part = QStringLiteral("&primaryLanguage=") + ApplicationSettings::PodcastPrimaryLanguage();
    if (ApplicationSettings::IsPodcastSecondaryLanguageInUse() == QLatin1String("1"))
        part += QStringLiteral("&secondaryLanguage=") + ApplicationSettings::PodcastSecondaryLanguage();
    return part;
}

QString DirectoryAddress::LandscapeFlag()
{
    return Helper::IsLandscapeOrientation() ? QStringLiteral("true") : QStringLiteral("false");
}

QString DirectoryAddress::RefreshTilePart(int tileCountDivider)
{
    const QString tileMode = Helper::GetTilemodeStatus();
    if (tileCountDivider == -1 || tileMode.isEmpty())
        return {};
    // Mode "normal" with divider 3 in portrait gives
    // "&tilemode=normal&tilecountdivider=3&landscape=false".
    return QStringLiteral("&tilemode=") + tileMode + QStringLiteral("&tilecountdivider=") +
           QString::number(tileCountDivider) + QStringLiteral("&landscape=") + LandscapeFlag();
}

QString DirectoryAddress::ViewTilePart(int tileCountDivider)
{
    QString part;
    // Only the exact mode "normal" adds the tile part here, whereas RefreshTilePart passes on
    // whatever non-empty mode it finds.
    if (Helper::GetTilemodeStatus() == QLatin1String("normal"))
        part = QStringLiteral("&tilemode=normal&tilecountdivider=") + QString::number(tileCountDivider);
    return part + QStringLiteral("&landscape=") + LandscapeFlag();
}

} // namespace Wavoret::Api::Broadcast
