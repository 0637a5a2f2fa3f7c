// The generic converter families: which "value for" property each input picks, what the closed
// converters give for values the markup never set, and "not set" for absent and foreign inputs.

#include "ConverterCases.h"
#include "MessageCapture.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"
#include "views/converters/BoolToValueConverter.h"
#include "views/converters/FromActivePageToValueConverter.h"
#include "views/converters/FromControllerStateToValueConverter.h"
#include "views/converters/FromIntRangeToValueConverter.h"
#include "views/converters/IntToValueConverter.h"
#include "views/converters/IntToValueConverterWithParameter.h"
#include "views/converters/StringNullOrEmptyToValueConverter.h"
#include "views/converters/StringToValueConverter.h"
#include "views/converters/downloading/FromDownloaderStateToVisibilityConverter.h"
#include "views/converters/general/FromBoolToColorConverter.h"
#include "views/converters/general/FromBoolToFontWeightConverter.h"
#include "views/converters/general/FromBoolToVisibilityConverter.h"
#include "views/converters/general/FromIntToOpacityConverter.h"
#include "views/converters/general/FromItemTypeToVisibilityConverter.h"
#include "views/converters/general/FromNullToDoubleConverter.h"
#include "views/converters/general/FromVisibilityToIntConverter.h"
#include "views/converters/playback/FromMediaTypeToVisibilityConverter.h"
#include "views/converters/playback/FromPlaybackStateToVisibilityConverter.h"
#include "views/converters/playback/FromUnitTypeToVisibilityConverter.h"
#include "views/converters/recording/FromRecordStateToVisibilityConverter.h"
#include "views/converters/recording/FromRecordingStateToArrowBackgroundConverter.h"

#include <QColor>
#include <QFont>

#include <utility>

namespace Wavoret::Testing {
namespace {

using namespace Shared::Converters;

// Sets the properties as the markup would, by name.
template <class Converter>
void Set(Converter &converter, std::initializer_list<std::pair<const char *, QVariant>> values)
{
    // setProperty returns false for a name the class does not declare, so a misspelt property is
    // reported here and not as a puzzling conversion later. ASSERT_TRUE leaves only this helper:
    // the test itself goes on with the remaining properties unset.
    for (const auto &[name, value] : values) {
        ASSERT_TRUE(converter.setProperty(name, value)) << name;
    }
}

TEST(GenericConvertersTest, BooleanPicksItsValueAndTakesBackOnlyTheValueForTrue)
{
    BoolToValueConverter converter;
    Set(converter, {{"ValueForTrue", Text("on")}, {"ValueForFalse", Text("off")}});
    // Each row is a label, an input and the expected answer, where an expected QVariant() means
    // "not set". The text "true" and the number 1 are refused: nothing but a real boolean picks a
    // value, although QVariant could turn both into one.
    ExpectCases(converter, {
                               {"true", true, Text("on")},
                               {"false", false, Text("off")},
                               {"undefined", QVariant(), QVariant()},
                               {"null", NUL, QVariant()},
                               {"a text", Text("true"), QVariant()},
                               {"a number", 1, QVariant()},
                           });
    // The way back has no "not set": only a value equal to ValueForTrue gives true, and everything
    // else gives false, even null and undefined.
    EXPECT_EQ(converter.convertBack(Text("on")), QVariant(true));
    EXPECT_EQ(converter.convertBack(Text("off")), QVariant(false));
    EXPECT_EQ(converter.convertBack(NUL), QVariant(false));
    EXPECT_EQ(converter.convertBack(QVariant()), QVariant(false));

    // The closed ones give their type's default until the markup sets a value, and the markup's
    // values as their type.
    ExpectCases(General::FromBoolToVisibilityConverter(), {{"unset, true", true, true}, {"unset, false", false, true}});
    // No value was written for either input, so the answer is the default of the result type; the
    // font weight is compared as a plain number.
    ExpectCases(General::FromBoolToFontWeightConverter(), {{"unset", true, int(QFont::Normal)}});
    General::FromBoolToColorConverter color;
    // Written as text but held as a colour: the property system turns "#ff0000" into a QColor,
    // which is why the rows and convertBack below work with QColor. ValueForFalse stays unset and
    // shows as transparent.
    Set(color, {{"ValueForTrue", Text("#ff0000")}});
    ExpectCases(color, {{"a colour by name", true, QColor(Qt::red)}, {"unset", false, QColor(Qt::transparent)}});
    EXPECT_EQ(color.convertBack(QColor(Qt::red)), QVariant(true));
}

TEST(GenericConvertersTest, NullAndTextFamiliesCompareTheTextAsIs)
{
    // Only null and undefined count as null here. The empty text and zero are values, so a check
    // for "falsy" input, as QML scripts often do, would give the wrong answer for both.
    General::FromNullToDoubleConverter null;
    // The whole number 1 is written to a property of type double, so the rows expect 1.0 back.
    Set(null, {{"ValueForNull", 0.5}, {"ValueForNotNull", 1}});
    ExpectCases(null, {
                          {"undefined", QVariant(), 0.5},
                          {"null", NUL, 0.5},
                          {"the empty text is there", Text(""), 1.0},
                          {"zero is there", 0, 1.0},
                      });

    StringToValueConverter text;
    // Only StringValue1 decides: "a" gives 1 and every other text gives 2, the value of the
    // second. "A" gives 2 as well, since case counts. StringValue2 is set to show that it makes no
    // difference.
    Set(text, {{"StringValue1", Text("a")},
               {"StringValue2", Text("b")},
               {"ValueForStringValue1", 1},
               {"ValueForStringValue2", 2}});
    ExpectCases(text, {
                          {"the first text", Text("a"), 1},
                          {"compared ordinally", Text("A"), 2},
                          {"the second text is never compared", Text("b"), 2},
                          {"any other text", Text(""), 2},
                          {"null", NUL, QVariant()},
                          {"a number", 5, QVariant()},
                      });

    // Null belongs to the empty case here, while StringToValueConverter above answers null with
    // "not set". A number is refused by both.
    StringNullOrEmptyToValueConverter empty;
    Set(empty, {{"ValueForIsNullOrEmpty", Text("none")}, {"ValueForNotNullOrEmpty", Text("some")}});
    ExpectCases(empty, {
                           {"empty", Text(""), Text("none")},
                           {"null", NUL, Text("none")},
                           {"text", Text("x"), Text("some")},
                           {"a number", 5, QVariant()},
                       });
    // The same converter goes on with the two values set before; IsReverse only exchanges which of
    // them an input picks, so an empty text now gives "some".
    Set(empty, {{"IsReverse", true}});
    ExpectCases(empty, {
                           {"reversed, empty", Text(""), Text("some")},
                           {"reversed, text", Text("x"), Text("none")},
                       });
}

TEST(GenericConvertersTest, NumberFamiliesPickTheFirstRuleThatHolds)
{
    // Both rules name 0, so the input 0 satisfies both and only the order of the checks decides:
    // the first must win.
    IntToValueConverter same;
    Set(same, {{"IntValue1", 0},
               {"IntValue2", 0},
               {"ValueForIntValue1", Text("first")},
               {"ValueForIntValue2", Text("second")},
               {"ValueForIntValueOther", Text("other")}});
    ExpectCases(same, {{"both rules hold", 0, Text("first")}, {"neither", 1, Text("other")}});

    IntToValueConverter numbers;
    Set(numbers, {{"IntValue1", 1},
                  {"IntValue2", 2},
                  {"ValueForIntValue1", Text("first")},
                  {"ValueForIntValue2", Text("second")},
                  {"ValueForIntValueOther", Text("other")}});
    // Numbers from QML may arrive as doubles, so 2.0 has to count as 2, while 2.5 must not be cut
    // down to 2. The large input is 4294967296, which would become 0 if squeezed into 32 bits and
    // then be answered with "other"; it must be refused before that.
    ExpectCases(numbers, {
                             {"the second", 2, Text("second")},
                             {"another", 3, Text("other")},
                             {"a whole number from QML", 2.0, Text("second")},
                             {"an enum by its number", QVariant::fromValue(Common::MediaType::AUDIO), Text("first")},
                             {"a fraction", 2.5, QVariant()},
                             {"beyond 32 bits", qint64(1) << 32, QVariant()},
                             {"null", NUL, QVariant()},
                             {"a text", Text("2"), QVariant()},
                         });

    IntToValueConverterWithParameter rules;
    // Either rule is enough for ValueForEquals: 3 and 5 both give true.
    Set(rules, {{"ValueForRule1", 3}, {"ValueForRule2", 5}, {"ValueForEquals", true}, {"ValueForNotEquals", false}});
    // The third row passes 4 as value and as parameter. Were the parameter compared, the two would
    // be equal and the answer true; false shows that only the two rules count.
    ExpectCases(rules, {
                           {"rule 1", 3, true},
                           {"rule 2", 5, true},
                           {"the parameter is not used", 4, false, 4},
                           {"null", NUL, QVariant()},
                       });

    // A markup value that is not of the result type does not reach the element.
    General::FromIntToOpacityConverter opacity;
    // The properties take a value of any type, so writing "half" succeeds and its type matters
    // only on conversion. The result type is qint32: 1.0 comes out as qint32(1), while "half" has
    // no number and gives "not set", not 0.
    Set(opacity, {{"IntValue1", 1}, {"ValueForIntValue1", Text("half")}, {"ValueForIntValueOther", 1.0}});
    ExpectCases(opacity, {{"a text for a number", 1, QVariant()}, {"a double for a number", 7, qint32(1)}});

    General::FromVisibilityToIntConverter visibility;
    Set(visibility, {{"ValueForVisible", 1}, {"ValueForCollapsed", 0}});
    // Null is no answer about visibility and must not be taken for collapsed, which would give 0.
    ExpectCases(visibility, {{"visible", true, qint32(1)}, {"collapsed", false, qint32(0)}, {"null", NUL, QVariant()}});

    FromIntRangeToValueConverter ranges;
    // A list of qint32 has to be wrapped with fromValue, as QVariant has no constructor for it.
    Set(ranges, {{"FirstRange", QVariant::fromValue(QList<qint32>{1, 2})},
                 {"SecondRange", QVariant::fromValue(QList<qint32>{3})},
                 {"ValueForFirstRange", false}});
    // ValueForSecondRange is left out, so 3 is recognised and answered with the default, true.
    // That differs from 4, which lies in neither range and is "not set": this converter has no
    // value for other numbers.
    ExpectCases(ranges, {
                            {"first range", 2, false},
                            {"second range, never set", 3, true},
                            {"in neither", 4, QVariant()},
                            {"a text", Text("1"), QVariant()},
                            {"null", NUL, QVariant()},
                        });
}

TEST(GenericConvertersTest, StateFamiliesAnswerOnlyForTheirOwnStates)
{
    Playback::FromPlaybackStateToVisibilityConverter playing;
    // Every state gets its value because an unset one would answer true. With only ValueForPlaying
    // true, a mix-up between playing and any other state shows in the rows.
    Set(playing, {{"ValueForStopped", false},
                  {"ValueForConnecting", false},
                  {"ValueForBuffering", false},
                  {"ValueForPlaying", true},
                  {"ValueForPaused", false}});
    // The accepted numbers run from 200 to 204. 199 and 205 lie just outside, so a bound that is
    // off by one fails. An enum is accepted as well as its number.
    ExpectCases(playing, {
                             {"playing", 203, true},
                             {"stopped", 200, false},
                             {"paused, as its enum", QVariant::fromValue(Common::ShadowPlayerState::PAUSED), false},
                             {"after the last", 205, QVariant()},
                             {"before the first", 199, QVariant()},
                             {"null", NUL, QVariant()},
                             {"a text", Text("203"), QVariant()},
                         });

    Recording::FromRecordStateToVisibilityConverter recording;
    // Only one value is set on purpose: 302 and 305 then answer with the default, true, which
    // shows that they are known states. 306 just after them is refused and gives "not set", not
    // the default.
    Set(recording, {{"ValueForStopped", false}});
    ExpectCases(recording, {
                               {"stopped", 300, false},
                               {"idling, never set", 302, true},
                               {"tagging, never set", 305, true},
                               {"continuing is no recorder state", 306, QVariant()},
                               {"before the first", 299, QVariant()},
                           });

    Recording::FromRecordingStateToArrowBackgroundConverter arrow;
    Set(arrow, {{"ValueForRecording", QColor(Qt::red)}});
    // A known state without a value gives transparent, the default colour; it is a valid answer
    // and so not the same as "not set".
    ExpectCases(arrow, {{"recording", 304, QColor(Qt::red)}, {"waiting, never set", 303, QColor(Qt::transparent)}});

    Downloading::FromDownloaderStateToVisibilityConverter downloader;
    Set(downloader, {{"ValueForInactive", false},
                     {"ValueForDownloading", true},
                     {"ValueForPaused", false},
                     {"ValueForCanceled", false},
                     {"ValueForFinished", false},
                     {"ValueForError", false},
                     {"ValueForTagging", false}});
    // The states run from 400 to 406, and 407 is the first number refused. Only downloading is
    // given true, so a value picked from a neighbouring state would show.
    ExpectCases(downloader, {
                                {"inactive", 400, false},
                                {"downloading", 401, true},
                                {"tagging", 406, false},
                                {"after the last", 407, QVariant()},
                            });

    Playback::FromUnitTypeToVisibilityConverter unit;
    Set(unit, {{"ValueForUnknownType", false},
               {"ValueForRadioType", false},
               {"ValueForEpisodeType", true},
               {"ValueForLocalType", false}});
    // The numbering starts at 0, so the lower bound needs a negative input: a converter that
    // checked only the upper end would accept -1.
    ExpectCases(unit, {
                          {"episode", QVariant::fromValue(Common::UnitType::EPISODE), true},
                          {"local", 3, false},
                          {"after the last", 4, QVariant()},
                          {"negative", -1, QVariant()},
                      });

    Playback::FromMediaTypeToVisibilityConverter media;
    Set(media, {{"ValueForUnknownType", false}, {"ValueForAudioType", false}, {"ValueForVideoType", true}});
    // Three kinds, 0 to 2; 3 is refused and not answered with the last kind's value.
    ExpectCases(media, {{"video", 2, true}, {"unknown", 0, false}, {"after the last", 3, QVariant()}});
}

TEST(GenericConvertersTest, KindFamiliesCompareWithTheirSelectedKind)
{
    General::FromItemTypeToVisibilityConverter item;
    // The kind is chosen by its number, 7, and matched below by the enum value that has this
    // number. No value is set for the selected kind, so the true in the first row is the default.
    Set(item, {{"SelectedItemType", 7}, {"ValueForOther", false}});
    ExpectCases(
        item, {
                  {"the selected kind", QVariant::fromValue(Common::ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM), true},
                  {"another kind", 0, false},
                  {"null", NUL, QVariant()},
              });

    FromControllerStateToValueConverter controller;
    Set(controller,
        {{"ControllerState", 103}, {"ValueForControllerState", Text("started")}, {"ValueForOther", Text("other")}});
    // There are two decisions: first whether the number is a controller state at all, then whether
    // it is the selected one. So 101 gives "other", while 99 and 108, outside the states, give
    // "not set".
    ExpectCases(controller, {
                                {"the state", QVariant::fromValue(Common::ControllerState::STARTED), Text("started")},
                                {"another state", 101, Text("other")},
                                {"below the states", 99, QVariant()},
                                {"above the states", 108, QVariant()},
                                {"null", NUL, QVariant()},
                            });

    FromActivePageToValueConverter page;
    Set(page, {{"ValueForDashboardPage", Text("dashboard")},
               {"ValueForRadioPage", Text("radio")},
               {"ValueForPodcastPage", Text("podcast")},
               {"ValueForEpisodePage", Text("episode")},
               {"ValueForSingleRadioPage", Text("station")},
               {"ValueForSingleLocalPage", Text("local")},
               {"ValueForOther", Text("other")}});
    // Here any whole number gets an answer: 9, beyond the named pages, falls to ValueForOther,
    // where the controller converter above would give "not set". Only null is left without one.
    // Single station comes before episode in the numbering, although the properties above are set
    // the other way round.
    ExpectCases(page, {
                          {"dashboard", 2, Text("dashboard")},
                          {"radio", 3, Text("radio")},
                          {"podcast", 4, Text("podcast")},
                          {"single station", 5, Text("station")},
                          {"episode", 6, Text("episode")},
                          {"record", QVariant::fromValue(Common::FrameName::RECORD), Text("other")},
                          {"single local", 8, Text("local")},
                          {"none", 0, Text("other")},
                          {"main", 1, Text("other")},
                          {"after the named pages", 9, Text("other")},
                          {"null", NUL, QVariant()},
                      });
}

TEST(GenericConvertersTest, AForeignInputIsLoggedAndAnsweredNotSet)
{
    // Created before the first conversion, so that it sees every message the converters below log.
    MessageCapture messages;
    IntToValueConverter numbers;
    BoolToValueConverter flags;
    EXPECT_FALSE(numbers.convert(Text("1")).isValid());
    EXPECT_FALSE(flags.convert(1).isValid());
    EXPECT_FALSE(flags.convert(NUL).isValid());
    // The text names the converter and the C++ type of the input, so each count of 1 belongs to
    // exactly one of the calls above: "1" given to numbers here, and the number 1 given to flags
    // in the next line.
    EXPECT_EQ(MessageCapture::Count(QStringLiteral("IntToValueConverter : Convert : cannot take a QString")), 1);
    EXPECT_EQ(MessageCapture::Count(QStringLiteral("BoolToValueConverter : Convert : cannot take a int")), 1);
    // a missing value is no fault
    EXPECT_EQ(MessageCapture::Count(QStringLiteral("cannot take a std::nullptr_t")), 0);
}

} // namespace
} // namespace Wavoret::Testing
