// The converters with answers of their own: texts, captions, images, durations, thicknesses and
// brushes of the lists, pages and menus.

#include "ConverterCases.h"
#include "MessageCapture.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/radio/BroadcastCurrentPlaying.h"
#include "modules/resources/AppResources.h"
#include "views/converters/FromStringToComboboxitemConverter.h"
#include "views/converters/general/AgeConverter.h"
#include "views/converters/general/BanUnbanTextDueStateConverter.h"
#include "views/converters/general/BreadcrumbVisibilityConverter.h"
#include "views/converters/general/CountConverter.h"
#include "views/converters/general/CurrentPositionConverter.h"
#include "views/converters/general/EmptyToVisibleConverter.h"
#include "views/converters/general/EpisodeCountConverter.h"
#include "views/converters/general/FavUnfavTextDueStateConverter.h"
#include "views/converters/general/FromBollToVisibilityConverter.h"
#include "views/converters/general/FromHeaderGroupTypeToBorderForm.h"
#include "views/converters/general/FromItemPositionToBorderForm.h"
#include "views/converters/general/FromLabelTypeToColorConverter.h"
#include "views/converters/general/FromLabelTypeToPathConverter.h"
#include "views/converters/general/FromNullToVisibilityConverter.h"
#include "views/converters/general/FromPanelItemsCountToMarginConverter.h"
#include "views/converters/general/FullTitleNameConverter.h"
#include "views/converters/general/GenreListConverter.h"
#include "views/converters/general/HeaderHeightConverter.h"
#include "views/converters/general/LatestBreadcrumdsConverter.h"
#include "views/converters/general/PagePinnedConverter.h"
#include "views/converters/general/PinUnpinTextDueStateConverter.h"
#include "views/converters/general/PlayStatusConverter.h"
#include "views/converters/general/PositionConverter.h"
#include "views/converters/general/SingleFavorUnfavorConverter.h"
#include "views/converters/general/StationCountConverter.h"
#include "views/converters/general/TimeSpanToStringConverter.h"
#include "views/converters/playback/FromStringToSpecialStringTimeFormatConverter.h"
#include "views/converters/playback/FromStringToStringFormatAgeConverter.h"
#include "views/converters/playback/FromTimeSpanToIntConverter.h"
#include "views/converters/playback/FromTimeSpanToStringConverter.h"

#include <QColor>
#include <QFile>
#include <QMarginsF>
#include <QQuickItem>
#include <QUrl>

#include <memory>
#include <optional>

namespace Wavoret::Testing {

using Wavoret::Shared::ViewModel::Modules::AppResources;
namespace {

using namespace Shared::Converters;
using namespace Shared::Converters::General;

// Checks value converters by tables: a row gives a name, the input, the expected answer and, where
// the converter takes one, a parameter. Small builders make the variants for the rows: resource
// URLs, margins, and raw pointers to records that the test body keeps alive. An invalid QVariant,
// an empty text and an empty QUrl are different answers, and converters that look alike differ in
// which one they give for null or unusable input. The last test reads the application's shared
// resource table, empties it for one conversion and puts it back.
QVariant Image(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Images/") + QLatin1String(file));
}

// The order is QMarginsF's own: left, top, right, bottom. Margins(0, 1, 0, 0) is therefore a line
// at the top, and Margins(0, 0, 0, 1) one at the bottom.
QVariant Margins(double left, double top, double right, double bottom)
{
    return QVariant::fromValue(QMarginsF(left, top, right, bottom));
}

// The variant carries the plain pointer and takes no share in the record, so the shared_ptr must
// outlive the conversion. That is why the tests keep their records in named locals instead of
// building them inside the table.
template <class Record>
QVariant Of(const std::shared_ptr<Record> &record)
{
    return QVariant::fromValue(record.get());
}

TEST(ValueConvertersTest, CountsReadAsCaptionsWithTheSingularUpToOne)
{
    // The parameter picks the noun and the count its number: 2 gives "2 Stations", while 1 and
    // even -2 take the singular. Zero gives an empty text, not "0 Station". A missing or unknown
    // kind also empties the caption, but a count that arrives as text gives an invalid variant.
    ExpectCases(StationCountConverter(),
                {
                    {"one station", 1, Text("1 Station"), Text("radio")},
                    {"a negative count takes the singular", -2, Text("-2 Station"), Text("radio")},
                    {"stations", 2, Text("2 Stations"), Text("radio")},
                    {"podcasts", 3, Text("3 Podcasts"), Text("podcast")},
                    {"one episode", 1, Text("1 Episode"), Text("episode")},
                    {"none", 0, Text(""), Text("radio")},
                    {"no count", NUL, Text(""), Text("radio")},
                    {"an empty kind", 2, Text(""), Text("")},
                    {"no kind", 2, Text("")},
                    {"another kind", 2, Text(""), Text("local")},
                    {"a kind that is no text", 2, Text(""), 7},
                    {"a count as text", Text("2"), QVariant(), Text("radio")},
                });
    // This caption needs no parameter and writes its noun in lower case, "3 episodes", where
    // CountConverter below writes "3 Episodes".
    ExpectCases(EpisodeCountConverter(), {
                                             {"episodes", 3, Text("3 episodes")},
                                             {"none", 0, Text("")},
                                             {"no count", NUL, Text("")},
                                         });

    // CountConverter gets its noun from the record's group and not from a parameter, so a label
    // needs both the count and the group set.
    const auto label = [](int count, Common::BroadcastType group) {
        auto item = std::make_shared<Types::Base::BroadcastLabelItem>();
        item->set_count(count);
        item->set_BroadcastGroupType(group);
        return item;
    };
    const auto radios = label(2, Common::BroadcastType::RADIO);
    const auto podcast = label(1, Common::BroadcastType::PODCAST);
    const auto episodes = label(3, Common::BroadcastType::EPISODE);
    const auto artists = label(5, Common::BroadcastType::ARTIST);
    const auto empty = label(0, Common::BroadcastType::RADIO);
    // A group without a noun of its own, such as ARTIST, still shows its number. An input that is
    // no label gives an empty text here, not an invalid variant.
    ExpectCases(CountConverter(), {
                                      {"stations", Of(radios), Text("2 Stations")},
                                      {"one podcast", Of(podcast), Text("1 Podcast")},
                                      {"episodes", Of(episodes), Text("3 Episodes")},
                                      {"another group counts alone", Of(artists), Text("5")},
                                      {"none", Of(empty), Text("")},
                                      {"no label", Text("label"), Text("")},
                                  });
}

TEST(ValueConvertersTest, MenuTextsFollowTheItemsFlags)
{
    // The caption names what a click would do, so a set flag reads "Unfavor". Both 0 and -1 count
    // as not set, which rules out a plain test for non-zero. Episodes share the noun "podcast",
    // and an unknown or missing kind leaves the verb alone.
    ExpectCases(FavUnfavTextDueStateConverter(), {
                                                     {"favourite station", 1, Text("Unfavor station"), Text("radio")},
                                                     {"station", 0, Text("Favor station"), Text("radio")},
                                                     {"favourite episode", 1, Text("Unfavor podcast"), Text("episode")},
                                                     {"podcast", -1, Text("Favor podcast"), Text("podcast")},
                                                     {"favourite, other kind", 1, Text("Unfavor"), Text("list")},
                                                     {"no kind", 0, Text("Favor")},
                                                 });
    ExpectCases(PinUnpinTextDueStateConverter(),
                {{"pinned", 1, Text("Unpin from dashboard")}, {"not pinned", 0, Text("Pin to dashboard")}});
    // Null gives no caption at all here, an invalid variant, whereas the count captions answer
    // null with an empty text.
    ExpectCases(BanUnbanTextDueStateConverter(),
                {{"allowed", 0, Text("Ban station")}, {"banned", 1, Text("Unban station")}, {"null", NUL, QVariant()}});
}

TEST(ValueConvertersTest, ImagesAreOurOwnResources)
{
    // The picture shows the action on offer, not the current status: "playing" gives the stop
    // image, while "stopped", "paused" and "error" give the play image. The match is
    // case-sensitive, so "Playing" is an unknown status. Unknown, empty and null input give a
    // variant that holds an empty QUrl, which is not the same as an invalid variant.
    ExpectCases(PlayStatusConverter(), {
                                           {"playing shows stop", Text("playing"), Image("player_stopped.png")},
                                           {"error shows play", Text("error"), Image("player_playing.png")},
                                           {"stopped shows play", Text("stopped"), Image("player_playing.png")},
                                           {"paused shows play", Text("paused"), Image("player_playing.png")},
                                           {"connecting", Text("connecting"), Image("player_connecting.png")},
                                           {"buffering", Text("buffering"), Image("player_buffering.png")},
                                           {"another text", Text("Playing"), QUrl()},
                                           {"empty", Text(""), QUrl()},
                                           {"null", NUL, QUrl()},
                                       });
    // As with the favourite captions, -1 means not set, so it gets the image that offers pinning.
    ExpectCases(PagePinnedConverter(),
                {{"pinned", 1, Image("unpin.png")}, {"not pinned", -1, Image("pin.png")}, {"null", NUL, QUrl()}});
    ExpectCases(SingleFavorUnfavorConverter(), {{"not favourite", 0, Image("favorite.png")},
                                                {"favourite", 1, Image("unfavorite.png")},
                                                {"null", NUL, QUrl()}});
    // Null and empty input fall back to the logo, so a crumb without an address still has a
    // picture. Another text is passed on as a URL.
    ExpectCases(LatestBreadcrumdsConverter(), {
                                                  {"null", NUL, Image("wavoretlogo.png")},
                                                  {"empty", Text(""), Image("wavoretlogo.png")},
                                                  {"an address", Text("https://example.org/a.png"),
                                                   QUrl(QStringLiteral("https://example.org/a.png"))},
                                              });
    // The comparisons above match URLs and would pass even if a picture were not built into the
    // resources. This loop looks for the files themselves, through ":/" paths because QFile does
    // not take the "qrc:" form. An image newly expected above has to be added to this list too.
    for (const char *file :
         {"player_stopped.png", "player_playing.png", "player_connecting.png", "player_buffering.png", "pin.png",
          "unpin.png", "favorite.png", "unfavorite.png", "wavoretlogo.png"}) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/Images/") + QLatin1String(file))) << file;
    }
}

TEST(ValueConvertersTest, DurationsShowHoursMinutesAndSecondsOfTheirSize)
{
    // The answer is minutes and seconds of the absolute value: 75 is 1 * 60 + 15, hence "01:15".
    // 3675 is one hour more and reads the same, because the hours are dropped. A number written as
    // text is refused here; the next converter is the one that parses it.
    ExpectCases(AgeConverter(), {
                                    {"minutes and seconds", 75, Text("01:15")},
                                    {"hours are dropped", 3675, Text("01:15")},
                                    {"negative", -75, Text("01:15")},
                                    {"null", NUL, QVariant()},
                                    {"a text", Text("75"), QVariant()},
                                });
    // Empty and null mean that there is nothing to show and give an empty text, while a text that
    // does not parse gives an invalid variant.
    ExpectCases(Playback::FromStringToStringFormatAgeConverter(), {
                                                                      {"seconds as text", Text("75"), Text("01:15")},
                                                                      {"empty", Text(""), Text("")},
                                                                      {"null", NUL, Text("")},
                                                                      {"no number", Text("soon"), QVariant()},
                                                                  });
    // 3725 is 3600 + 2 * 60 + 5, hence "01:02:05". 90061 is a day of 86400 seconds plus 3661, and
    // only the 3661 shows, as "01:01:01". In the text form the day stands before the dot and is
    // dropped as well. A negative duration gives an empty text, unlike in the next converter.
    ExpectCases(TimeSpanToStringConverter(), {
                                                 {"a duration", 3725, Text("01:02:05")},
                                                 {"days are dropped", 90061, Text("01:01:01")},
                                                 {"as text", Text("1.01:02:05"), Text("01:02:05")},
                                                 {"negative", -5, Text("")},
                                                 {"null", NUL, Text("")},
                                             });
    // The fraction is cut and not rounded: 3725.9 still ends in 05. A negative duration loses its
    // sign instead of being hidden, and null gives an invalid variant where
    // TimeSpanToStringConverter gives an empty text.
    ExpectCases(Playback::FromTimeSpanToStringConverter(),
                {
                    {"a duration", 3725.9, Text("01:02:05")},
                    {"negative is shown by its size", -3725, Text("01:02:05")},
                    {"null", NUL, QVariant()},
                });
    // Takes either a number of seconds, which it formats, or a text that already is a duration,
    // which comes out in the same form. Any other text, such as "ten", is refused with an invalid
    // variant.
    ExpectCases(CurrentPositionConverter(), {
                                                {"seconds", 3725, Text("01:02:05")},
                                                {"a duration's text", Text("00:10:00"), Text("00:10:00")},
                                                {"null", NUL, Text("")},
                                                {"no duration", Text("ten"), QVariant()},
                                            });
    // This is the opposite direction, from a duration to seconds for a slider: "00:01:30" is 90.
    // Null gives 0.0, so the slider rests at its start.
    ExpectCases(PositionConverter(), {
                                         {"a duration's text", Text("00:01:30"), 90.0},
                                         {"seconds", 12.5, 12.5},
                                         {"null", NUL, 0.0},
                                     });
    // The sign in front of a duration's text holds for the whole of it, so "-00:00:30" is -30
    // seconds.
    ExpectCases(Playback::FromTimeSpanToIntConverter(), {{"seconds", 90, 90.0}, {"text", Text("-00:00:30"), -30.0}});

    // A slider's position is a number of seconds.
    EXPECT_EQ(PositionConverter().convertBack(90), QVariant(90.0));
    // In spite of the converter's name, the fraction survives the way back.
    EXPECT_EQ(Playback::FromTimeSpanToIntConverter().convertBack(12.5), QVariant(12.5));
    // The text converter works one way only: even a text that reads as a number gives an invalid
    // variant on the way back.
    EXPECT_EQ(Playback::FromTimeSpanToStringConverter().convertBack(Text("90")), QVariant());
}

TEST(ValueConvertersTest, TheTimeOfDayIsShownOnATwelveHourClock)
{
    // The hour is taken from a full ISO date and time. 14:05 becomes "02:05 PM", and the hour 0 is
    // written as 12, so 00:30 becomes "12:30 AM". Empty and null stay empty, and a text that is no
    // time gives an invalid variant.
    ExpectCases(Playback::FromStringToSpecialStringTimeFormatConverter(),
                {
                    {"afternoon", Text("2026-12-27T14:05:00"), Text("02:05 PM")},
                    {"midnight", Text("2026-12-27T00:30:00"), Text("12:30 AM")},
                    {"empty", Text(""), Text("")},
                    {"null", NUL, Text("")},
                    {"no time", Text("today"), QVariant()},
                });
}

TEST(ValueConvertersTest, VisibilitiesByTextFlagAndPresence)
{
    // "direct" passes the flag through and "reverse" turns it round. Without a parameter the
    // converter also reverses, so false gives true: markup that wants the plain flag has to say
    // "direct". A null flag or a parameter that is no text gives an invalid variant.
    ExpectCases(FromBollToVisibilityConverter(), {
                                                     {"direct, true", true, true, Text("direct")},
                                                     {"direct, false", false, false, Text("direct")},
                                                     {"reversed, true", true, false, Text("reverse")},
                                                     {"no parameter, false", false, true},
                                                     {"no flag", NUL, QVariant(), Text("direct")},
                                                     {"a parameter that is no text", true, QVariant(), 1},
                                                 });
    // Presence counts here, not content: an empty text and the number 0 are both present. With
    // "direct" a present value is visible; without a parameter, or with another text such as "x",
    // null is the visible case.
    ExpectCases(FromNullToVisibilityConverter(), {
                                                     {"direct, null", NUL, false, Text("direct")},
                                                     {"direct, present", Text(""), true, Text("direct")},
                                                     {"reversed, null", NUL, true},
                                                     {"reversed, present", 0, false, Text("x")},
                                                 });
    // The name suggests the reverse, but it is the filled text that is visible and the empty one
    // that is hidden. Null hides too, while a number gives an invalid variant.
    ExpectCases(EmptyToVisibleConverter(), {
                                               {"text", Text("x"), true},
                                               {"empty", Text(""), false},
                                               {"null", NUL, false},
                                               {"a number", 3, QVariant()},
                                           });
    // One crumb is enough to show the bar. A value that is no list hides it with a plain false,
    // where EmptyToVisibleConverter answers a wrong type with an invalid variant.
    ExpectCases(BreadcrumbVisibilityConverter(), {
                                                     {"one crumb", QVariantList{Text("home")}, true},
                                                     {"none", QVariantList(), false},
                                                     {"null", NUL, false},
                                                     {"a number", 3, false},
                                                 });
}

TEST(ValueConvertersTest, RecordsGiveTitlesHeightsAndBorders)
{
    const auto playing = [](const char *artist, const char *title) {
        auto now = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
        now->set_artist(QString::fromUtf8(artist));
        now->set_title(QString::fromUtf8(title));
        return now;
    };
    const auto both = playing("Mina", "Se telefonando");
    const auto artistOnly = playing("Mina", "");
    const auto titleOnly = playing("", "Se telefonando");
    const auto neither = playing("", "");
    // The separator stays as soon as one side has text, which explains "Mina - " and " - Se
    // telefonando" with their spaces. It goes away only when both sides are empty. A value of
    // another type gives an empty text.
    ExpectCases(FullTitleNameConverter(), {
                                              {"both", Of(both), Text("Mina - Se telefonando")},
                                              {"an empty title", Of(artistOnly), Text("Mina - ")},
                                              {"an empty artist", Of(titleOnly), Text(" - Se telefonando")},
                                              {"neither", Of(neither), Text("")},
                                              {"null", NUL, Text("")},
                                              {"another value", Text("Mina"), Text("")},
                                          });
    // Both list types have to work: C++ code hands over a QStringList, while a list from QML can
    // arrive as a QVariantList. The separator stands between genres only, so a single one is shown
    // bare.
    ExpectCases(GenreListConverter(),
                {
                    {"genres", QStringList{QStringLiteral("Jazz"), QStringLiteral("Blues")}, Text("Jazz / Blues")},
                    {"from QML", QVariantList{Text("Jazz")}, Text("Jazz")},
                    {"none", QStringList(), Text("")},
                    {"null", NUL, Text("")},
                    {"a number", 3, QVariant()},
                });

    // No field is set, since the height depends here on the item being present: 64 with one, 0 for
    // null. The same record serves further down as a value that is no group.
    const auto item = std::make_shared<Types::Base::BroadcastBaseItem>();
    ExpectCases(HeaderHeightConverter(), {{"an item", Of(item), qint32(64)}, {"null", NUL, qint32(0)}});

    using enum Common::HeaderGroupType;
    // Without a type the structure gets no header item at all. That is a different case from a
    // header whose type is HEADER_WITH_EMPTY_SPACE, although both end up without a border.
    const auto group = [](std::optional<Common::HeaderGroupType> type) {
        auto structure = std::make_shared<Types::Base::BroadcastHomeGroupStructure>();
        if (type) {
            auto header = std::make_shared<Types::Base::BroadcastBaseItem>();
            header->set_headerGroupType(*type);
            structure->set_HeaderItem(header);
        }
        return structure;
    };
    const auto bothLines = group(HEADER_WITH_BOTH_LINE);
    const auto topLine = group(HEADER_WITH_TOP_LINE);
    const auto bottomLine = group(HEADER_WITH_BOTTOM_LINE);
    const auto space = group(HEADER_WITH_EMPTY_SPACE);
    const auto noHeader = group(std::nullopt);
    // The margins are line thicknesses: the second number is the top line and the fourth the
    // bottom one. A group without a header and a record of another type both give zero margins,
    // not an invalid variant.
    ExpectCases(FromHeaderGroupTypeToBorderForm(), {
                                                       {"both lines", Of(bothLines), Margins(0, 1, 0, 1)},
                                                       {"top line", Of(topLine), Margins(0, 1, 0, 0)},
                                                       {"bottom line", Of(bottomLine), Margins(0, 0, 0, 1)},
                                                       {"empty space", Of(space), Margins(0, 0, 0, 0)},
                                                       {"no header", Of(noHeader), Margins(0, 0, 0, 0)},
                                                       {"no group", Of(item), Margins(0, 0, 0, 0)},
                                                   });
    using enum Common::ItemPositionInArray;
    // The bottom line separates an item from the next one, so the last item and one that stands
    // alone have none. The position may come as the enum or as a plain number: 3 is treated as a
    // middle item and 1 as a lone one.
    ExpectCases(FromItemPositionToBorderForm(), {
                                                    {"first", QVariant::fromValue(FIRST), Margins(0, 0, 0, 1)},
                                                    {"middle", 3, Margins(0, 0, 0, 1)},
                                                    {"last", QVariant::fromValue(LAST), Margins(0, 0, 0, 0)},
                                                    {"alone", 1, Margins(0, 0, 0, 0)},
                                                    {"a text", Text("first"), Margins(0, 0, 0, 0)},
                                                });

    QQuickItem empty;
    QQuickItem filled;
    // The child is declared after its parent so that it is destroyed first and leaves the parent's
    // list. In the other order the parent would delete an object that lives on the stack.
    QQuickItem child(&filled);
    child.setParentItem(&filled);
    // One child item is enough for the wide margin of 30 above and below. An empty panel and a
    // null one both get 4.
    ExpectCases(FromPanelItemsCountToMarginConverter(),
                {
                    {"with items", QVariant::fromValue(&filled), Margins(0, 30, 0, 30)},
                    {"without", QVariant::fromValue(&empty), Margins(0, 4, 0, 4)},
                    {"null", NUL, Margins(0, 4, 0, 4)},
                });
}

TEST(ValueConvertersTest, LabelsTakeTheApplicationsResourcesAndPassOtherValues)
{
    // The expected values come from the application's own table, so a changed colour or icon does
    // not break the test. They are copies and stay valid when the table is replaced below.
    const QVariant radioBrush = *AppResources::Find(QStringLiteral("Brush_NavigationMenu_radio_Background"));
    const QVariant loginIcon = *AppResources::Find(QStringLiteral("ic_login"));
    // Fixes the types before the comparisons: the brush has to be a colour and the icon a text.
    // Otherwise a converter that passes on a resource of the wrong type would still match.
    ASSERT_EQ(radioBrush.metaType(), QMetaType::fromType<QColor>());
    ASSERT_EQ(loginIcon.metaType(), QMetaType::fromType<QString>());
    // A known label such as "radiohome" is exchanged for its resource; "home" has none assigned
    // and comes back as it went in, and so does null.
    ExpectCases(FromLabelTypeToColorConverter(), {
                                                     {"radio", Text("radiohome"), radioBrush},
                                                     {"another text", Text("home"), Text("home")},
                                                     {"null passes", NUL, NUL},
                                                 });
    ExpectCases(FromLabelTypeToPathConverter(),
                {{"sign-in", Text("signinhome"), loginIcon}, {"empty", Text(""), Text("")}});
    // This converter hands its value on unchanged, and the line below checks the same for the way
    // back.
    ExpectCases(FromStringToComboboxitemConverter(), {{"a text", Text("de"), Text("de")}, {"null", NUL, NUL}});
    EXPECT_EQ(FromStringToComboboxitemConverter().convertBack(Text("de")), Text("de"));

    // A resource the application lacks does not reach the element.
    MessageCapture messages;
    // Replace returns the table it removes, which is kept to be put back. The table is shared
    // state, so later tests would find no resources if it stayed empty.
    const QVariantHash kept = AppResources::Replace({});
    // "podcasthome" is a known label, so a missing resource gives an invalid variant and the label
    // itself is not passed on as if it were a colour. EXPECT is used rather than ASSERT, because a
    // failure must not return before the table is restored.
    EXPECT_FALSE(FromLabelTypeToColorConverter().convert(Text("podcasthome")).isValid());
    AppResources::Replace(kept);
    // One failed lookup is to be reported exactly once, with the converter and the missing key in
    // the message. The key says "podcasts" although the label is "podcasthome", so it cannot be
    // formed from the label by cutting off "home".
    EXPECT_EQ(MessageCapture::Count(QStringLiteral("FromLabelTypeToColorConverter : Convert : no application resource "
                                                   "Brush_NavigationMenu_podcasts_Background")),
              1);
}

} // namespace
} // namespace Wavoret::Testing
