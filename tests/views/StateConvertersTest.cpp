// The converters of the player's, recorder's and downloader's states, and those of the stored-files
// dialog: which states show as playing or recording (306, a continuous recording, among them), the
// quality buckets, the button texts.

#include "ConverterCases.h"
#include "MessageCapture.h"
#include "TempHome.h"
#include "common/Helper.h"
#include "common/settings/LocalSettings.h"
#include "engine/box/StreamFilesHolder.h"
#include "modules/resources/AppResources.h"
#include "views/converters/downloading/DownloadButtonContentConverter.h"
#include "views/converters/downloading/DownloadTextStateContentConverter.h"
#include "views/converters/general/BoolToLogicRecordConverter.h"
#include "views/converters/general/RecordStateConverter.h"
#include "views/converters/playback/FromBufferingStatusToVisibilityConverter.h"
#include "views/converters/playback/FromMediaTypeToVideoContainerVisibilityConverter.h"
#include "views/converters/playback/FromPlaybackStatusToColorConverter.h"
#include "views/converters/playback/FromPlaybackTypeToPlaceholderConverter.h"
#include "views/converters/playback/FromUnitToVisibilityConverter.h"
#include "views/converters/playback/RadioPlayingIconVisibilityConverter.h"
#include "views/converters/recording/EnableDueToRecorsStateConverter.h"
#include "views/converters/recording/FromIntToPathConverter.h"
#include "views/converters/recording/FromItemsCountInBlockToVisibilityConverter.h"
#include "views/converters/recording/FromListViewCountToVisibilityConverter.h"
#include "views/converters/recording/FromRecordStateToStumpVisibilityConverter.h"
#include "views/converters/recording/FromRecordingStateToArrowFillConverter.h"
#include "views/converters/recording/ListVisibilityConverter.h"
#include "views/converters/recording/RadioRecordingIconVisibilityConverter.h"
#include "views/converters/recording/RecordQualityVisibilityConverter.h"
#include "views/converters/recording/TextDueToRecordStateConverter.h"
#include "views/converters/recording/TextForListViewDueToRecordTypeStateConverter.h"
#include "views/converters/special/SaveContinueFileCheckedOptionConverter.h"
#include "views/converters/special/SaveContinueFileOptionConverter.h"
#include "views/converters/special/SaveOptionHeaderConverter.h"

#include <chrono>
#include <memory>

namespace Wavoret::Testing {

using Wavoret::Shared::ViewModel::Modules::AppResources;

namespace {

using namespace Shared::Converters;
using Controller::Stream::Streaming::StoredFile;
using Controller::Stream::Streaming::StreamFilesHolder;

// The key must be one that AppResources::Find knows, since its result is dereferenced at once.
// Expected brushes and pictures are taken from the resource table this way, so the cases check
// which key a converter picks and stay valid when the resource behind the key changes.
QVariant Resource(const char *key)
{
    return *AppResources::Find(QLatin1String(key));
}

// A row of ExpectCases holds a label, the input, the expected answer and, for some converters, a
// parameter as the fourth value. An expected QVariant() means that the converter answers "not
// set", which is a different answer from false.
TEST(StateConvertersTest, ConnectingBufferingAndPlayingShowAsPlaying)
{
    // Codes 201 to 203 show the icon, and both neighbours, 200 and 204, hide it, so the two ends
    // of the range are pinned. Null is answered with false. The text "203" is answered not set
    // although it reads as a playing state: the converter goes by the type of the value and does
    // not parse texts.
    ExpectCases(Playback::RadioPlayingIconVisibilityConverter(), {
                                                                     {"stopped", 200, false},
                                                                     {"connecting", 201, true},
                                                                     {"buffering", 202, true},
                                                                     {"playing", 203, true},
                                                                     {"paused", 204, false},
                                                                     {"null", NUL, false},
                                                                     {"a text", Text("203"), QVariant()},
                                                                 });
    // The colour follows the same split as the icon above: 201 and 203 get the playing brush, 204
    // and null the other one. Null has a real brush as its answer here, so a view without a state
    // still gets a colour.
    const QVariant playing = Resource("Brush_Station_Foreground_Playing");
    const QVariant notPlaying = Resource("Brush_Station_Foreground_NotPlaying");
    ExpectCases(Playback::FromPlaybackStatusToColorConverter(), {{"connecting", 201, playing},
                                                                 {"playing", 203, playing},
                                                                 {"paused", 204, notPlaying},
                                                                 {"null", NUL, notPlaying}});
    // The parameter picks the direction. Direct, which also holds when no parameter is given, is
    // true for 200 and 203 and false for 201, 202 and 205; another text such as "x" reverses the
    // answer. The row without a parameter uses 201 because the directions differ there: direct
    // gives false, reversed gives true. The 205 row shows that direct does not simply mean
    // "neither connecting nor buffering".
    ExpectCases(Playback::FromBufferingStatusToVisibilityConverter(),
                {
                    {"direct, stopped", 200, true, Text("direct")},
                    {"empty is direct", 203, true, Text("")},
                    {"none is direct", 201, false},
                    {"direct, buffering", 202, false, Text("direct")},
                    {"direct, other", 205, false, Text("direct")},
                    {"reversed, playing", 203, false, Text("x")},
                    {"reversed, connecting", 201, true, Text("x")},
                });
}

TEST(StateConvertersTest, PlaybackKindsPickPlaceholderAndVideoContainer)
{
    // Null gets the same placeholder as kind 1, so a player with nothing loaded still has a
    // picture to show.
    ExpectCases(Playback::FromPlaybackTypeToPlaceholderConverter(),
                {
                    {"episode", 2, Resource("ic_placeholder_podcast")},
                    {"radio", 1, Resource("ic_placeholder_radioStation")},
                    {"null", NUL, Resource("ic_placeholder_radioStation")},
                });
    // A text is answered false by this converter, where RadioPlayingIconVisibilityConverter
    // answers not set. Markup bound to it therefore gets a usable bool for the foreign type as
    // well.
    ExpectCases(Playback::FromMediaTypeToVideoContainerVisibilityConverter(),
                {{"video", 2, true}, {"audio", 1, false}, {"a text", Text("2"), false}, {"null", NUL, false}});

    // A plain QObject has neither property declared, so setProperty adds both as dynamic
    // properties. That is enough for the converter, which must therefore read the unit by property
    // name and not by casting it to a certain class. Renaming UnitType or MediaContentType in the
    // converter has to be repeated here.
    const auto unit = [](int unitType, int mediaType) {
        auto viewUnit = std::make_unique<QObject>();
        viewUnit->setProperty("UnitType", unitType);
        viewUnit->setProperty("MediaContentType", mediaType);
        return viewUnit;
    };
    // These pointers own the units, while the variants in the rows below carry only raw pointers.
    // They must stay in scope until ExpectCases has run.
    const auto videoEpisode = unit(2, 2);
    const auto audioEpisode = unit(2, 1);
    const auto videoStation = unit(1, 2);
    Playback::FromUnitToVisibilityConverter video;
    // QObject::setProperty returns true only for a property that the class declares; for an
    // unknown name it adds a dynamic property and returns false. The assertion thus also proves
    // that NeededMediaType can be set from markup under this name.
    ASSERT_TRUE(video.setProperty("NeededMediaType", 2));
    // Both numbers have to fit. With 2 as the needed media type, the unit (2, 2) is shown and (2,
    // 1) fails on the media type. The unit (1, 2) has the right media type but is still hidden,
    // because its unit type is 1.
    ExpectCases(video, {
                           {"a video episode", QVariant::fromValue(videoEpisode.get()), true},
                           {"an audio episode", QVariant::fromValue(audioEpisode.get()), false},
                           {"a video station", QVariant::fromValue(videoStation.get()), false},
                           {"null", NUL, false},
                       });
}

TEST(StateConvertersTest, AContinuousRecordingShowsAsRecordingWhereTheStateIsShown)
{
    // The recording states are no unbroken range: 301 and 303 to 306 show the icon, while 302 in
    // their midst does not. A comparison such as "at least 301 and below 307" would wrongly light
    // it up for 302.
    ExpectCases(Recording::RadioRecordingIconVisibilityConverter(), {
                                                                        {"stopped", 300, false},
                                                                        {"connecting", 301, true},
                                                                        {"idling", 302, false},
                                                                        {"waiting", 303, true},
                                                                        {"recording", 304, true},
                                                                        {"tagging", 305, true},
                                                                        {"continuing", 306, true},
                                                                        {"after", 307, false},
                                                                        {"null", NUL, false},
                                                                    });
    // The text names what a press would do next, not the present state, so 301 and 306 give "Stop"
    // while 300 and 302 give "Record". The text "304" is not read as a number and is answered not
    // set.
    ExpectCases(Recording::TextDueToRecordStateConverter(), {
                                                                {"connecting", 301, Text("Stop")},
                                                                {"idling", 302, Text("Record")},
                                                                {"continuing", 306, Text("Stop")},
                                                                {"stopped", 300, Text("Record")},
                                                                {"a text", Text("304"), QVariant()},
                                                            });
    // 303 and 304 share one text although they are separate states, because in both the list still
    // waits for a song; only 305 speaks of cutting. A continuous recording has a text of its own.
    // Null is answered just as 301 is.
    ExpectCases(Recording::TextForListViewDueToRecordTypeStateConverter(),
                {
                    {"waiting", 303, Text("Waiting for next song...")},
                    {"recording", 304, Text("Waiting for next song...")},
                    {"tagging", 305, Text("Recording and cutting songs...")},
                    {"continuing", 306, Text("Continue recording...")},
                    {"connecting", 301, Text("")},
                    {"null", NUL, Text("")},
                });
    // The arrow is the exception among the recording views: 306 counts as recording for the icon
    // and the button text above, yet here it keeps the normal brush, the same as null. Only 303
    // and 304 are shown with a brush of their own, and the two differ.
    const QVariant normal = Resource("Brush_FooterArea_Foreground_Normal");
    ExpectCases(Recording::FromRecordingStateToArrowFillConverter(),
                {
                    {"waiting", 303, Resource("Brush_Arrow_Recording_Wait_Background")},
                    {"recording", 304, Resource("Brush_Arrow_Recording_Active_Background")},
                    {"continuing", 306, normal},
                    {"null", NUL, normal},
                });
    // The bool is true while a recording runs, so true gives the text that ends it. Null is not
    // treated as false: it does not get "Record".
    ExpectCases(General::BoolToLogicRecordConverter(),
                {{"recording", true, Text("Stop")}, {"not recording", false, Text("Record")}, {"null", NUL, Text("")}});
    // This converter takes the state as a text and compares it exactly, so "Recording" with a
    // capital is false. The number 304, which the other converters here know as a recording state,
    // is a foreign type for it and is answered not set.
    ExpectCases(General::RecordStateConverter(), {
                                                     {"recording", Text("recording"), true},
                                                     {"compared as is", Text("Recording"), false},
                                                     {"null", NUL, false},
                                                     {"a number", 304, QVariant()},
                                                 });
    // The bool is passed through as it is. Null stays not set here instead of turning into false,
    // so the two must be told apart by whoever uses the answer.
    ExpectCases(Recording::ListVisibilityConverter(),
                {{"true", true, true}, {"false", false, false}, {"null", NUL, QVariant()}});
    // The answer is true for a state as well as for null, so the control bound to it stays enabled
    // in both cases.
    ExpectCases(Recording::EnableDueToRecorsStateConverter(), {{"any state", 300, true}, {"null", NUL, true}});
}

TEST(StateConvertersTest, QualityFallsIntoBucketsOfTwentyFive)
{
    // The parameter names the upper end of a bucket, which belongs to it: 25 is in bucket "25",
    // while 26 is false for "25" and true for "50". Bucket "0" takes zero and everything negative
    // tried here, such as -3. 101 has a bucket to itself, outside "100", and 102 is no longer in
    // it. A parameter that names no bucket matches nothing, not even the equal value: 10 with "10"
    // is false.
    ExpectCases(Recording::RecordQualityVisibilityConverter(), {
                                                                   {"25: zero", 0, false, Text("25")},
                                                                   {"25: one", 1, true, Text("25")},
                                                                   {"25: 25", 25, true, Text("25")},
                                                                   {"25: 26", 26, false, Text("25")},
                                                                   {"50: 26", 26, true, Text("50")},
                                                                   {"0: zero", 0, true, Text("0")},
                                                                   {"0: negative", -3, true, Text("0")},
                                                                   {"0: one", 1, false, Text("0")},
                                                                   {"100: 100", 100, true, Text("100")},
                                                                   {"100: 101", 101, false, Text("100")},
                                                                   {"101: 101", 101, true, Text("101")},
                                                                   {"101: 102", 102, false, Text("101")},
                                                                   {"another bucket", 10, false, Text("10")},
                                                                   {"no bucket", 10, false},
                                                               });
    // The picture's limits lie on the other side from those of the buckets above: a limit here
    // opens the next step. 25 is the last value of bucket "25" but already the first one with the
    // "low" picture, 50 starts "high" and 75 starts "highest". Anything below 25, -1 included,
    // gets the lowest picture, while null gets none at all.
    ExpectCases(Recording::FromIntToPathConverter(), {
                                                         {"negative", -1, Resource("ic_cutQuality_lowest")},
                                                         {"24", 24, Resource("ic_cutQuality_lowest")},
                                                         {"25", 25, Resource("ic_cutQuality_low")},
                                                         {"49", 49, Resource("ic_cutQuality_low")},
                                                         {"50", 50, Resource("ic_cutQuality_high")},
                                                         {"74", 74, Resource("ic_cutQuality_high")},
                                                         {"75", 75, Resource("ic_cutQuality_highest")},
                                                         {"null", NUL, QVariant()},
                                                     });
    // The limit is exclusive: a block of 150 items is still hidden, 151 is shown. The text "200"
    // would pass the limit as a number, so its false shows that texts are not parsed.
    ExpectCases(Recording::FromItemsCountInBlockToVisibilityConverter(),
                {{"151", 151, true}, {"150", 150, false}, {"null", NUL, false}, {"a text", Text("200"), false}});
    // A single entry is enough to show the element; an empty list and a null count are treated
    // alike.
    ExpectCases(Recording::FromListViewCountToVisibilityConverter(),
                {{"one", 1, true}, {"none", 0, false}, {"null", NUL, false}});
}

// The fixture is needed because its test writes the device family to LocalSettings; the plain TEST
// cases of this suite write no settings.
class StumpVisibilityTest : public TempHomeTest {};

TEST_F(StumpVisibilityTest, APhoneNeverShowsTheStump)
{
    using Common::DeviceFamily;
    using Common::Settings::LocalSettings;
    // The family is set before each round of cases, so the test does not depend on what was stored
    // earlier.
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    // One converter serves both device families. Since its answer for true changes after the
    // second SetDeviceFamily, it has to read the family at each conversion and must not keep the
    // one found at construction.
    const Recording::FromRecordStateToStumpVisibilityConverter stump;
    ExpectCases(stump,
                {{"true", true, true}, {"false", false, false}, {"null", NUL, false}, {"a text", Text("true"), false}});
    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    // Only true is tried again: false gives false on the desktop already, so that row could not
    // show any effect of the phone.
    ExpectCases(stump, {{"phone, true", true, false}});
}

TEST(StateConvertersTest, DownloadTextsFollowTheDownload)
{
    // A paused download, 402, can still be cancelled and so shares the text of a running one. A
    // finished one, 404, offers the download again, as 400 and null do.
    ExpectCases(Downloading::DownloadButtonContentConverter(), {
                                                                   {"downloading", 401, Text("Cancel")},
                                                                   {"paused", 402, Text("Cancel")},
                                                                   {"inactive", 400, Text("Download")},
                                                                   {"finished", 404, Text("Download")},
                                                                   {"null", NUL, Text("Download")},
                                                               });
    // This converter reads another set of numbers than the button's: a running download is 1 here
    // and 401 there, so the two inputs cannot be exchanged. The unknown code 8 is answered like
    // idle and null and is not an error.
    ExpectCases(Downloading::DownloadTextStateContentConverter(),
                {
                    {"running", 1, Text("Downloading")},
                    {"completed", 5, Text("Completed")},
                    {"system policy", 32, Text("Paused by the system")},
                    {"idle", 0, Text("")},
                    {"unknown", 8, Text("")},
                    {"null", NUL, Text("")},
                });
}

TEST(StateConvertersTest, TheStoredFilesDialogTellsTheContinuousLengthAndTheCutSongs)
{
    // Only the length is filled in, because the converters under test need no more than the
    // lengths of the continuous files and the number of cut ones.
    const auto file = [](qint64 seconds) {
        auto stored = std::make_shared<StoredFile>();
        stored->set_FileLengthInSeconds(seconds);
        return stored;
    };
    // Both holders have 900 seconds of continuous recording, one as 600 + 300 and the other in a
    // single file. The first proves that the lengths are added up. The second has cut songs of 200
    // and 180 seconds, which must not count: with them the sum would be 1280.
    StreamFilesHolder continuousOnly;
    continuousOnly.StreamContinueFiles().AddFile(file(600));
    continuousOnly.StreamContinueFiles().AddFile(file(300));
    StreamFilesHolder withSongs;
    withSongs.StreamContinueFiles().AddFile(file(900));
    withSongs.StreamCutFiles().AddFile(file(200));
    withSongs.StreamCutFiles().AddFile(file(180));
    // The words come from the same helper for both holders, so the test checks the number of
    // seconds and not how a duration is worded.
    const QString length = Common::Helper::GetTimeInFormatedWords(std::chrono::seconds(900));
    // %1 is replaced first and %2 in the result, so the first argument must not itself contain
    // "%2". A text without %2 passes the second step unchanged, which is why arg2 may be left out.
    const auto format = [&](const char *text, const QString &arg1, const QString &arg2 = {}) -> QVariant {
        QString formatted = QString::fromUtf8(text).replace(QStringLiteral("%1"), arg1);
        return formatted.replace(QStringLiteral("%2"), arg2);
    };
    // The variants carry pointers to the local holders, not copies, so both holders must outlive
    // the cases below.
    const QVariant onlyFiles = QVariant::fromValue(&continuousOnly);
    const QVariant songFiles = QVariant::fromValue(&withSongs);

    using namespace Special::SaveStoredFilesDialog;
    // Keeping the continuous recording is ticked beforehand only when there is nothing else to
    // keep. As soon as cut songs exist it starts unticked, and so it does for null.
    ExpectCases(SaveContinueFileCheckedOptionConverter(),
                {{"no cut songs", onlyFiles, true}, {"cut songs", songFiles, false}, {"null", NUL, false}});
    // The cut songs are mentioned only when the holder has some; the length is that of the
    // continuous files in both texts.
    ExpectCases(
        SaveContinueFileOptionConverter(),
        {
            {"no cut songs", onlyFiles, format("Keep the continuous recording (%1)", length)},
            {"cut songs", songFiles, format("Keep the continuous recording (%1) as well as the cut songs", length)},
            {"null", NUL, Text("")},
        });
    // %2 is the number of cut songs, here 2 for the two files, and not their length. A value that
    // is no holder is answered not set, unlike null, which gets a text.
    ExpectCases(
        SaveOptionHeaderConverter(),
        {
            {"no cut songs", onlyFiles, format("You recorded %1 continuously. Keep the recording?", length)},
            {"cut songs", songFiles,
             format("You recorded %1 continuously and %2 cut songs. Keep the recording?", length, QStringLiteral("2"))},
            {"null", NUL, Text("")},
            {"another value", Text("files"), QVariant()},
        });
}

TEST(StateConvertersTest, AStateOfAForeignTypeIsLoggedAndAnsweredNotSet)
{
    // The capture has to exist before the conversions, since the messages counted below are
    // written while convert runs.
    MessageCapture messages;
    // "306" would be a recording state as a number, and the 401 inside the list a running
    // download. Neither is unwrapped or parsed: the answer is an invalid variant, which a view can
    // tell from false or from a text.
    EXPECT_FALSE(Recording::RadioRecordingIconVisibilityConverter().convert(Text("306")).isValid());
    EXPECT_FALSE(Downloading::DownloadButtonContentConverter().convert(QVariantList{401}).isValid());
    // The message names the converter and the type it was given. A count of exactly 1 for a single
    // conversion also rules out that the same failure is logged twice.
    EXPECT_EQ(MessageCapture::Count(
                  QStringLiteral("RadioRecordingIconVisibilityConverter : Convert : cannot take a QString")),
              1);
    EXPECT_EQ(
        MessageCapture::Count(QStringLiteral("DownloadButtonContentConverter : Convert : cannot take a QVariantList")),
        1);
}

} // namespace
} // namespace Wavoret::Testing
