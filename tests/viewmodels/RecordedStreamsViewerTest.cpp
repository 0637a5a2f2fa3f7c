// The recording tab's recorded block over real folders of small tagged recordings: the items as the
// tags and the audio give them, the order and the in-place updates, deletion after the user's answer,
// the search in file names, and the tab's view model over it.

#include "NavigationFixture.h"
#include "RecordingFiles.h"

#include "viewmodels/recordingtab/RecordNavigationViewModel.h"

#include "model/radio/BroadcastRadioListItem.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Shared::ViewModel::NavigationLinks;
using Shared::ViewModel::RecordingTabViewModel::RecordNavigationViewModel;
using Shared::ViewModel::RecordingTabViewModel::RecordedStreamsViewer;
using Shared::ViewModel::RecordingTabViewModel::RecordViewerHelper;
using Files = RecordingFiles;

// The values sit on both sides of the limits. 59'999 ms is cut down to 59 whole seconds, not
// rounded up to a minute. 65 * 60'000 ms is 3900 s, one hour and 300 s, hence "1:05:00": from an
// hour on, the minutes keep two digits while the hour is not padded.
TEST(RecordViewerHelperText, LengthsShowTheirHoursFromAnHourOn)
{
    const struct {
        qint64 milliseconds;
        const char *text;
    } cases[] = {
        {0, "00:00"},
        {59'999, "00:59"},
        {(59 * 60 + 59) * 1000 + 999, "59:59"},
        {3600'000, "1:00:00"},
        {(3600 + 2 * 60 + 3) * 1000, "1:02:03"},
        {65 * 60'000, "1:05:00"},
        {(12 * 3600 + 5) * 1000, "12:00:05"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecordViewerHelper::FileLengthText(c.milliseconds), QLatin1String(c.text)) << c.milliseconds;
}

// Runs the viewer on real files in a temporary home and replaces the user by two members:
// questions are written to asked, and replies are taken from answers.
class RecordedStreamsViewerTest : public TempHomeTest {
protected:
    // One question exactly as the viewer put it, so that texts, button order and both indexes can
    // be checked afterwards.
    struct Asked {
        QString title;
        QString content;
        QStringList commands;
        int defaultCommandIndex;
        int cancelCommandIndex;
    };

    // The user answers each question with the next queued index.
    NavigationLinks::MessageDialog Dialog()
    {
        // The parameters are taken by value because this is a coroutine: its frame then owns them,
        // whatever becomes of the caller's strings.
        return [this](QString title, QString content, QStringList commands, int defaultIndex,
                      int cancelIndex) -> QCoro::Task<int> {
            asked.append({title, content, commands, defaultIndex, cancelIndex});
            // An empty queue returns the cancel index, which stands for a dialog that was
            // dismissed without a choice. A queued reply is used up by its question.
            co_return answers.isEmpty() ? cancelIndex : answers.takeFirst();
        };
    }

    // Display names in list order, so one comparison checks content and order together. Names may
    // repeat; where identity matters, the tests compare paths or records.
    static QStringList Names(const RecordedStreamsViewer &viewer)
    {
        QStringList names;
        for (const auto &item : viewer.MixedFiles())
            names.append(item->file()->displayName());
        return names;
    }

    // Grows over the whole test, so it is cleared before a step that counts its questions.
    QList<Asked> asked;
    QList<int> answers;
};

// Writes one file for each kind of source, then checks it twice: as the recorded block lists it
// and as the search returns it. The two use different rules for the name.
TEST_F(RecordedStreamsViewerTest, ItemsTakeTheirTextsFromTheTagsAndTheirLengthFromTheAudio)
{
    auto covered = Files::Tags(QStringLiteral("The Loopbacks"), QStringLiteral("Localhost Blues"), QStringLiteral("Standin FM"));
    covered.CoverURL = QStringLiteral("https://covers.example/1.png");
    // the program's tags always name their station: the comments are read by their places
    auto blankCover = Files::Tags(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Standin FM"));
    // Blanks only: this has to end up as no cover at all, not as an address made of spaces.
    blankCover.CoverURL = QStringLiteral("   ");
    // The files are written while this table is initialised, so they are all in place before the
    // viewer reads the folders. The two names differ when tags exist: the block shows "artist -
    // title" and falls back to the file name if the artist is missing, while the search shows the
    // title alone. So "title only.mp3" is listed as "title only" but found as "Only A Title".
    const struct {
        const char *what;
        QString path;
        const char *listed;   // the recorded block's name
        const char *searched; // the search's name
        const char *source;
        const char *cover;
        const char *length;
        const char *type;
    } cases[] = {
        {"no tags", Files::Mp3(Files::CutFolder(), QStringLiteral("untagged take.mp3")), "untagged take",
         "untagged take", "Unknown resource", "", "00:02", "MP3"},
        {"a title without an artist",
         Files::Mp3(Files::CutFolder(), QStringLiteral("title only.mp3"),
                    Files::Tags({}, QStringLiteral("Only A Title"), QStringLiteral("Standin FM"))),
         "title only", "Only A Title", "Standin FM", "", "00:02", "MP3"},
        {"artist, title, source and cover", Files::Mp3(Files::CutFolder(), QStringLiteral("full.mp3"), covered),
         "The Loopbacks - Localhost Blues", "Localhost Blues", "Standin FM", "https://covers.example/1.png", "00:02",
         "MP3"},
        {"a cover address of blanks", Files::Mp3(Files::CutFolder(), QStringLiteral("blank cover.mp3"), blankCover),
         "A - B", "B", "Standin FM", "", "00:02", "MP3"},
        {"an hour and five minutes", Files::Mp3(Files::StreamFolder(), QStringLiteral("long stream.mp3"), {}, 65 * 60'000),
         "long stream", "long stream", "Unknown resource", "", "1:05:00", "MP3"},
        {"ADTS frames", Files::Aac(Files::StreamFolder(), QStringLiteral("aac stream.aac"), 130), "aac stream",
         "aac stream", "Unknown resource", "", "00:03", "AAC"},
    };
    RecordedStreamsViewer viewer;
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    const auto listed = viewer.MixedFiles();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Looked up by full path, since neither the position in the list nor the displayed name is
        // tied to a row of the table.
        const auto it = std::find_if(listed.cbegin(), listed.cend(),
                                     [&](const auto &item) { return item->file()->fullPath() == c.path; });
        // Has to stop the test here, as the iterator is dereferenced right below.
        ASSERT_NE(it, listed.cend());
        const auto &file = *(*it)->file();
        EXPECT_EQ(file.displayName(), QString::fromUtf8(c.listed));
        EXPECT_EQ(file.fileTakenFromResource(), QLatin1String(c.source));
        EXPECT_EQ(file.cover(), QLatin1String(c.cover));
        EXPECT_EQ(file.fileLength(), QLatin1String(c.length));
        EXPECT_EQ(file.streamDisplayType(), QLatin1String(c.type));
        EXPECT_EQ(file.fullName(), QFileInfo(c.path).fileName());
        // The id is the file name without its last extension, independent of the tags: "full.mp3"
        // gives "full" although the entry is displayed as artist and title.
        EXPECT_EQ(file.Status()->ControllerId(), QFileInfo(c.path).completeBaseName());
        // The slash is part of the prefix so that a folder whose name merely begins like the
        // stream folder would not count. The folder alone decides between a continuous recording
        // and a cut one.
        const bool continual = c.path.startsWith(Files::StreamFolder() + QLatin1Char('/'));
        EXPECT_EQ(file.fileType(), int(continual ? Common::LocalFileType::RADIO_CONTINUE : Common::LocalFileType::RADIO_CUT));
        EXPECT_EQ(file.placeType(), continual ? QLatin1String("continual") : QLatin1String("individual"));

        // The query is the file's base name, which is contained in no other file name of the
        // table, so exactly one hit is due. It is found even where the displayed name comes from
        // the tags.
        const auto found = RunTask(viewer.SearchByQueryFromRecordedFiles(QFileInfo(c.path).completeBaseName(), {}, 0));
        ASSERT_TRUE(found && found->size() == 1);
        EXPECT_EQ(found->first()->file()->displayName(), QString::fromUtf8(c.searched));
        EXPECT_EQ(found->first()->BroadcastGroupType(), Common::BroadcastType::LOCAL);
    }
}

// The recordings alternate between the two folders, so one merged order is needed instead of one
// folder after the other. Adding "fourth" also rules out sorting by name: it lies between "first"
// and "second" in the alphabet, yet has to come out on top.
TEST_F(RecordedStreamsViewerTest, TheNewestIsOnTopAndUpdatesChangeOnlyWhatChanged)
{
    Files::Mp3(Files::CutFolder(), QStringLiteral("first.mp3"));
    Files::Mp3(Files::StreamFolder(), QStringLiteral("second.mp3"));
    const QString third = Files::Mp3(Files::CutFolder(), QStringLiteral("third.mp3"));
    // not recordings: another case of the extension, the recorder's temporary files, a subfolder's file
    Files::Mp3(Files::CutFolder(), QStringLiteral("Loud.MP3"));
    // Lies in the same folder as the cut songs but has no extension, so it must not be listed.
    Files::Write(Files::CutFolder(), QStringLiteral("rec-temporary"), QByteArray(64, 'x'), std::nullopt);
    Files::Mp3(Files::CutFolder() + QStringLiteral("/older"), QStringLiteral("nested.mp3"));

    RecordedStreamsViewer viewer;
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    EXPECT_EQ(Names(viewer), (QStringList{"third", "second", "first"}));
    // Six files exist, but the three that are not recordings must not be counted either.
    EXPECT_EQ(viewer.BlockParameters()->ItemsInBlock(), 3);
    EXPECT_EQ(viewer.MixedFiles().first()->itemPositionInArray(), Common::ItemPositionInArray::FIRST);
    EXPECT_EQ(viewer.MixedFiles().last()->itemPositionInArray(), Common::ItemPositionInArray::LAST);
    // A copy of the list that shares its records, which makes it possible to compare them by
    // identity after the update.
    const auto kept = viewer.MixedFiles();

    // One file goes and one comes, so the count stays at 3 and only names and records show the
    // change. The newcomer takes the place of "third" at index 0, which is why the other two can
    // be compared at their old indexes.
    ASSERT_TRUE(QFile::remove(third));
    Files::Mp3(Files::StreamFolder(), QStringLiteral("fourth.mp3"));
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    EXPECT_EQ(Names(viewer), (QStringList{"fourth", "second", "first"}));
    EXPECT_EQ(viewer.MixedFiles()[1], kept[1]) << "an entry that stays keeps its record";
    EXPECT_EQ(viewer.MixedFiles()[2], kept[2]);
    EXPECT_EQ(viewer.BlockParameters()->ItemsInBlock(), 3);
}

// Both files carry the same tags and so the same displayed name. An update that recognised its
// entries by that name would take the second file for the first and leave it out.
TEST_F(RecordedStreamsViewerTest, TwoRecordingsOfOneSongAreTwoEntries)
{
    const auto song = Files::Tags(QStringLiteral("The Loopbacks"), QStringLiteral("Localhost Blues"));
    Files::Mp3(Files::CutFolder(), QStringLiteral("The Loopbacks - Localhost Blues.mp3"), song);
    RecordedStreamsViewer viewer;
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    // recorded again later: the next update adds it beside the first
    Files::Mp3(Files::CutFolder(), QStringLiteral("The Loopbacks - Localhost Blues (2).mp3"), song);
    // The second update is the point of the test: the new file has to be compared with an entry
    // already in the list, which a single first reading would not show.
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    EXPECT_EQ(Names(viewer), (QStringList{"The Loopbacks - Localhost Blues", "The Loopbacks - Localhost Blues"}));
    EXPECT_NE(viewer.MixedFiles()[0]->file()->fullPath(), viewer.MixedFiles()[1]->file()->fullPath());
}

// The viewer is not updated before searching, so the search has to read the folders itself and
// can't depend on the listed block.
TEST_F(RecordedStreamsViewerTest, TheSearchIgnoresCaseTakesCutSongsFirstAndStopsAtTheLimit)
{
    Files::Mp3(Files::StreamFolder(), QStringLiteral("Loopback Radio stream.mp3"));
    Files::Mp3(Files::CutFolder(), QStringLiteral("The Loopbacks - One.mp3"));
    Files::Mp3(Files::CutFolder(), QStringLiteral("Other Band - Two.mp3"));
    RecordedStreamsViewer viewer;
    // A limit of 0 means no limit: both matching files come back. The match is found inside the
    // name, so "LOOPBACK" hits "The Loopbacks - One" as well as "Loopback Radio stream".
    const auto all = RunTask(viewer.SearchByQueryFromRecordedFiles(QStringLiteral("LOOPBACK"), {}, 0));
    ASSERT_TRUE(all);
    QStringList names;
    for (const auto &item : *all)
        names.append(item->file()->fileUID());
    EXPECT_EQ(names, (QStringList{"The Loopbacks - One", "Loopback Radio stream"}));

    // With room for one hit, the cut song takes it and the stream is left out, so the order of the
    // search decides what a limited search shows.
    const auto limited = RunTask(viewer.SearchByQueryFromRecordedFiles(QStringLiteral("loopback"), {}, 1));
    ASSERT_TRUE(limited && limited->size() == 1);
    EXPECT_EQ(limited->first()->file()->fileUID(), QLatin1String("The Loopbacks - One"));
}

// A reply is an index into the commands: 0 is Cancel, 1 is Delete. The dismissed case queues
// nothing, so the dialog returns the cancel index, which is 0 too, and the file has to stay.
TEST_F(RecordedStreamsViewerTest, ARecordingIsDeletedOnlyAfterTheUsersYes)
{
    const struct {
        const char *what;
        QList<int> answers;
        bool deleted;
    } cases[] = {
        {"cancel", {0}, false},
        {"dismissed", {}, false},
        {"delete", {1}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Files of earlier cases that were not deleted stay in the folder. The list therefore
        // holds 1, 2 and then 3 entries before the question, and the last case brings it down to
        // 2. The newest file is on top, so first() below is the one of the current case.
        const QString path = Files::Mp3(Files::CutFolder(), QStringLiteral("song %1.mp3").arg(QLatin1String(c.what)));
        RecordedStreamsViewer viewer(Dialog());
        ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
        const qsizetype before = viewer.MixedFiles().size();
        // Both members outlive a case, so the old question has to go before the count of one is
        // checked.
        asked.clear();
        answers = c.answers;
        ASSERT_TRUE(RunTask(viewer.DeleteItem(viewer.MixedFiles().first())));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].title, QLatin1String("Delete cut song"));
        EXPECT_EQ(asked[0].content, QStringLiteral("Delete 'song %1'?").arg(QLatin1String(c.what)));
        EXPECT_EQ(asked[0].commands, (QStringList{"Cancel", "Delete"}));
        EXPECT_EQ(asked[0].defaultCommandIndex, 1);
        EXPECT_EQ(asked[0].cancelCommandIndex, 0) << "dismissing keeps the file";
        // Disk and list are checked separately, because removing the entry without the file, or
        // the file without the entry, would each pass one of the two checks.
        EXPECT_EQ(QFile::exists(path), !c.deleted);
        EXPECT_EQ(viewer.MixedFiles().size(), c.deleted ? before - 1 : before);
    }

    // a continuous recording is named as one
    Files::Mp3(Files::StreamFolder(), QStringLiteral("stream.mp3"));
    // No reply is queued any more, so this question counts as dismissed; only its wording matters
    // here.
    RecordedStreamsViewer viewer(Dialog());
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    asked.clear();
    ASSERT_TRUE(RunTask(viewer.DeleteItem(viewer.MixedFiles().first())));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QLatin1String("Delete recorded stream"));
}

// The file disappears between the update and the command, so the list still holds a record without
// a file. The viewer then gives a notice with a single button instead of asking, and takes the
// entry out.
TEST_F(RecordedStreamsViewerTest, ARecordingGoneMeanwhileIsReportedAndLeavesTheList)
{
    const QString path = Files::Mp3(Files::CutFolder(), QStringLiteral("gone.mp3"));
    Files::Mp3(Files::CutFolder(), QStringLiteral("stays.mp3"));
    RecordedStreamsViewer viewer(Dialog());
    ASSERT_TRUE(RunTask(viewer.UpdateSlicedFilesList()));
    ASSERT_TRUE(QFile::remove(path));
    // "gone.mp3" was written first and is the older of the two, so it is last in the list. The
    // assertion after it guards this assumption, as otherwise the wrong file would be deleted.
    const auto gone = viewer.MixedFiles().last();
    ASSERT_EQ(gone->file()->fullPath(), path);
    ASSERT_TRUE(RunTask(viewer.DeleteItem(gone)));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QLatin1String("Delete file"));
    EXPECT_EQ(asked[0].commands, QStringList{"OK"});
    EXPECT_EQ(Names(viewer), QStringList{"stays"});

    // with nobody to ask nothing is deleted
    RecordedStreamsViewer unasked;
    ASSERT_TRUE(RunTask(unasked.UpdateSlicedFilesList()));
    // This viewer was made without a dialog. The command still has to run to its end, but without
    // a yes the entry stays.
    ASSERT_TRUE(RunTask(unasked.DeleteItem(unasked.MixedFiles().first())));
    EXPECT_EQ(Names(unasked), QStringList{"stays"});
}

// Uses the navigation fixture instead of the temporary home class above, because the view model
// under test is reached through the root's navigation controller.
class RecordNavigationViewModelTest : public NavigationFixture {};

// Follows the flag through its three states: set before any check, cleared by a refresh that finds
// no recordings, set again once one exists. Then it turns a listed recording into the parameter
// that starts playing it.
TEST_F(RecordNavigationViewModelTest, TheFlagFollowsTheRecordingsAndAFileOpensToPlayAtOnce)
{
    RecordNavigationViewModel &record = *root.NavigationController()->RecordNavigation();
    EXPECT_TRUE(record.AtLeastOneItemExist()) << "until the first check";
    ASSERT_TRUE(RunTask(record.RefreshAllParts()));
    EXPECT_FALSE(record.AtLeastOneItemExist());
    EXPECT_TRUE(record.FirstTimeRefreshed());

    Files::Mp3(Files::CutFolder(), QStringLiteral("song.mp3"));
    // Updating the recorded streams alone has to move the flag; a full refresh of all parts is not
    // needed for it.
    ASSERT_TRUE(RunTask(record.UpdateRecordedStreams()));
    EXPECT_TRUE(record.AtLeastOneItemExist());

    const auto item = record.RecordedViewer()->MixedFiles().first();
    const auto parameter = record.LocalItemFastPlayNavigation(item);
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter->ViewModel, &root);
    EXPECT_EQ(parameter->PageKey, QLatin1String("immediately_start_to_play"));
    // The answer holds its single view through a base type, so the cast also checks that the
    // entity is the one for a local file. It gives null otherwise, which the next line stops on.
    const auto entity =
        std::dynamic_pointer_cast<Types::Local::BroadcastLocalSingleFileEntity>(parameter->Answer->BroadcastSingleViewAnswer());
    ASSERT_TRUE(entity);
    // Both sides are pointers to the record, so a change made to it while playing is seen by the
    // list entry too.
    EXPECT_EQ(entity->file(), item->file()) << "the same record, not a copy";
    // An item that is no local recording has to give an empty result and not a parameter without a
    // file.
    EXPECT_FALSE(record.LocalItemFastPlayNavigation(std::make_shared<Types::Radio::BroadcastRadioListItem>()));
}

} // namespace
} // namespace Wavoret::Testing
