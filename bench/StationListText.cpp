/*
 * Builds a JSON text by filling placeholders in two fixed templates, one for the whole answer and
 * one for a single station. Make creates the station entries one by one, joins them with commas
 * and puts them into the answer together with their number. Every value is derived from the
 * station's index, so the same count gives the same text each time.
 */
#include "StationListText.h"

#include <QStringList>

#include <iterator>
#include <utility>

namespace Wavoret::Bench {

namespace {

// The count placeholder stands here twice and both places get the same number. The data
// placeholder sits inside the brackets of an array, so zero stations give an empty but valid list.
const char *const ANSWER = R"({"TYPES":{"2":"jData.broadcast.radio.BrowseListView","45":"jData.broadcast.Breadcrumb",)"
                           R"("41":"jData.broadcast.CurrentPlaying","40":"jData.broadcast.radio.Stream",)"
                           R"("20":"jData.broadcast.radio.StreamListItem"},"TYPE":2,"basePath":"/broadcast",)"
                           R"("breadcrumbs":[{"TYPE":45,"text":"Radio","navigationURL":"/broadcast/radio/browse/HomeView/",)"
                           R"("logo":null,"count":0,"w":0,"h":0,"isDragSource":false,"itemID":0},)"
                           R"({"TYPE":45,"text":"Top stations","navigationURL":"/broadcast/radio/browse/top/",)"
                           R"("logo":null,"count":0,"w":0,"h":0,"isDragSource":false,"itemID":0}],)"
                           R"("isBackEnabled":true,"isNextEnabled":false,"isPreviousEnabled":false,"isFavorite":-1,)"
                           R"("isPinned":-1,"query":"","resource":"radio","revision":1,"title":"Top stations",)"
                           R"("activeFavList":"fav-1","allStationsCount":{count},"filteredStationsCount":{count},)"
                           R"("groups":[],"isDeleteFavListEnabled":false,"massrippingNavigationURL":null,)"
                           R"("massrippingTitle":null,)"
                           R"("recordingStationsNavigationURL":"/broadcast/radio/browse/HomeView/recording",)"
                           R"("suitableForMassripping":false,"data":[{data}]})";

// Numbers such as the item id and the bit rate stand without quotes and must be filled with bare
// digits. The name and the index appear in several places, which keeps the ids, links and names of
// one entry in step.
const char *const STATION = R"({"TYPE":20,"itemID":{itemId},"groupID":1,"text":"{name}","customStyle":"",)"
                            R"("navigationURL":"/broadcast/radio/station/st-{n}/","isFavorite":{favorite},)"
                            R"("isPinned":0,"headerGroupType":0,"stream":{"TYPE":40,"streamUID":"st-{n}",)"
                            R"("stationUID":"station-{n}","name":"{name}","logo":"/img/stations/st-{n}.png",)"
                            R"("flag":"img/flags/{flag}.png","country":"{country}","bitrate":{bitrate},)"
                            R"("streamDisplayType":"{format}","streamType":{streamType},"genreNames":["{genre}"],)"
                            R"("isBlacklisted":0,"cutQuality":40,"perfectCuts":1,"ranking":{ranking},"tags":1,)"
                            R"("hasPrerollAds":false,"logo_w":200,"logo_h":200,"logoDominantColor":"#FF2A4D69",)"
                            R"("web":"https://example.org/st-{n}"},"currentlyPlaying":{"TYPE":41,"streamUID":"st-{n}",)"
                            R"("artist":"Artist {artist}","title":"Song {song}","coverURL":"","age":30,)"
                            R"("album":"Test Signals","duration":180}})";

const QStringList COUNTRIES{QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("ES"), QStringLiteral("GB"),
                            QStringLiteral("IT"), QStringLiteral("US")};
const QStringList GENRES{QStringLiteral("Jazz"), QStringLiteral("Rock"), QStringLiteral("Pop"),
                         QStringLiteral("Classical"), QStringLiteral("Electronic"), QStringLiteral("News")};
const int BITRATES[] = {64, 96, 128, 192, 320};

// Replaces every occurrence of each name in braces, in the order given. The JSON's own braces
// stay, as no listed name in braces matches them. Later names are also searched for in values
// already put in, so the long station data goes in last.
QString Filled(QString text, const QList<std::pair<const char *, QString>> &values)
{
    for (const auto &[name, value] : values)
        text.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), value);
    return text;
}

// The remainders make the entries differ in a repeatable way. Index 9 gives country GB (9 % 6 =
// 3), genre Classical, bit rate 320 (9 % 5 = 4), format AAC (9 % 3 = 0), no favorite (9 % 7 = 2)
// and ranking 91.
QString Station(int i)
{
    const QString n = QString::number(i);
    const QString country = COUNTRIES.at(i % COUNTRIES.size());
    // Decides the format and the stream type together, so the two fields cannot contradict each
    // other.
    const bool aac = i % 3 == 0;
    return Filled(QString::fromLatin1(STATION),
                  {{"itemId", QString::number(100000 + i)},
                   {"name", QStringLiteral("Station ") + n},
                   {"n", n},
                   {"favorite", QString::number(i % 7 == 0 ? 1 : 0)},
                   {"flag", country.toLower()},
                   {"country", country},
                   {"bitrate", QString::number(BITRATES[i % std::size(BITRATES)])},
                   {"format", aac ? QStringLiteral("AAC") : QStringLiteral("MP3")},
                   {"streamType", aac ? QStringLiteral("2") : QStringLiteral("1")},
                   {"genre", GENRES.at(i % GENRES.size())},
                   {"ranking", QString::number(100 - i % 100)},
                   {"artist", QString::number(i % 97)},
                   {"song", QString::number(i)}});
}

} // namespace

QString StationListText::Make(int stations)
{
    QStringList entries;
    entries.reserve(stations);
    for (int i = 0; i < stations; ++i)
        entries << Station(i);
    return Filled(QString::fromLatin1(ANSWER),
                  {{"count", QString::number(stations)}, {"data", entries.join(QLatin1Char(','))}});
}

} // namespace Wavoret::Bench
