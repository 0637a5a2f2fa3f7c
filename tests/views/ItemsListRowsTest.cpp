// The rows of the item list over real records: what the row of each kind of entry shows and which
// template it takes, the headers and families by the selectors' keys, the row-level changes that
// follow a grouped source and a station's song, and a selection that lasts while a row holds it.

#include "TempHome.h"
#include "common/settings/LocalSettings.h"
#include "engine/download/DownloadSticker.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastListView.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/model/GroupedCollectionSource.h"
#include "views/ViewCustomControls/ItemsListRows.h"

#include <QAbstractItemModelTester>
#include <QQmlListReference>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Types;
using Common::DeviceFamily;
using Common::HeaderGroupType;
using Common::Settings::LocalSettings;
using Shared::Model::GroupedCollectionSource;
using Shared::Views::ViewCustomControls::ItemsListRows;
using Entries = QList<std::shared_ptr<Base::BroadcastBaseItem>>;

// The name also builds the logo path, so "Tone" gives "/img/stations/Tone.png". No song is set,
// which makes the genre "Jazz" the detail of the row until a test gives the station a song.
std::shared_ptr<Radio::BroadcastRadioListItem> Station(const QString &name)
{
    auto stream = std::make_shared<Radio::BroadcastRadioStream>();
    stream->set_name(name);
    stream->set_logo(QStringLiteral("/img/stations/%1.png").arg(name));
    stream->set_genreNames(std::make_shared<QList<QString>>(QList<QString>{QStringLiteral("Jazz")}));
    auto station = std::make_shared<Radio::BroadcastRadioListItem>();
    station->set_stream(stream);
    return station;
}

std::shared_ptr<Base::BroadcastBaseItem> Label(const QString &text, const QString &logo = {})
{
    auto label = std::make_shared<Base::BroadcastLabelItem>();
    label->set_text(text);
    label->set_logo(logo);
    return label;
}

std::shared_ptr<Base::BroadcastCurrentPlaying> Song(const QString &artist, const QString &title)
{
    auto song = std::make_shared<Base::BroadcastCurrentPlaying>();
    song->set_Artist(artist);
    song->set_Title(title);
    return song;
}

// The title goes into the text of the header entry, and the group's own Title stays unset. Tests
// that need the group's title to win over that text set it afterwards.
std::shared_ptr<Base::BroadcastHomeGroupStructure> Group(const QString &title, const Entries &entries,
                                                         HeaderGroupType header = HeaderGroupType::HEADER_WITHOUT_LINE)
{
    auto headerItem = std::make_shared<Base::BroadcastBaseItem>();
    headerItem->set_text(title);
    headerItem->set_headerGroupType(header);
    auto group = std::make_shared<Base::BroadcastHomeGroupStructure>();
    group->set_HeaderItem(headerItem);
    // The entries are copied into a list of the group's own, so a later edit through Items()
    // changes the group in place and leaves the caller's list as it was.
    group->set_Items(std::make_shared<Entries>(entries));
    return group;
}

QVariant Data(const QAbstractItemModel &rows, int row, int role)
{
    return rows.index(row, 0).data(role);
}

// One line per row: its kind and name, and for a row its detail.
QStringList Lines(const QAbstractItemModel &rows)
{
    // A station without a song reads "row Tone / Jazz". The separator stays when the detail is
    // empty, so a plain label ends in " / ", and a header without a title is "header " with the
    // space kept.
    QStringList lines;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const bool header = Data(rows, row, ItemsListRows::KindRole).toString() == QLatin1String("header");
        lines << (header ? QStringLiteral("header ") : QStringLiteral("row ")) +
                     Data(rows, row, ItemsListRows::NameRole).toString() +
                     (header ? QString() : QStringLiteral(" / ") + Data(rows, row, ItemsListRows::DetailRole).toString());
    }
    return lines;
}

// The row signals of a model, one line each, in order.
class RowSignals {
public:
    // The connections use the context member as their receiver, so they end with this object and
    // no handler can write to lines after it is gone. Ranges are written with both ends included:
    // "inserted 3-4" means two rows.
    explicit RowSignals(QAbstractItemModel &rows)
    {
        const auto range = [this](const char *what, int first, int last) {
            lines << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
        };
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, &context, [range](const QModelIndex &from, const QModelIndex &to) {
            range("changed", from.row(), to.row());
        });
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &context,
                         [range](const QModelIndex &, int first, int last) { range("inserted", first, last); });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &context,
                         [range](const QModelIndex &, int first, int last) { range("removed", first, last); });
        // The target is the row before which the block lands, counted before the move. In a model
        // of ten rows, "moved 0-2 to 10" therefore puts the first three rows at the very end.
        QObject::connect(&rows, &QAbstractItemModel::rowsMoved, &context,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                             lines << QStringLiteral("moved %1-%2 to %3").arg(first).arg(last).arg(to);
                         });
        QObject::connect(&rows, &QAbstractItemModel::modelReset, &context, [this] { lines << QStringLiteral("reset"); });
    }

    // Handing the lines over also empties them, so the next call returns only the signals that
    // came after this one.
    QStringList Take() { return std::exchange(lines, {}); }

private:
    QObject context;
    QStringList lines;
};

class ItemsListRowsTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // The family is set through a static call and one test below ends with XBOX set, so each
        // test starts again from the desktop family whatever ran before it.
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    }

    // The variant carries a bare pointer and owns nothing. The tests keep the shared pointer
    // themselves and declare it before the rows, so that the source outlives the model that
    // listens to it.
    static QVariant Source(const std::shared_ptr<GroupedCollectionSource> &source)
    {
        return QVariant::fromValue<QObject *>(source.get());
    }
};

TEST_F(ItemsListRowsTest, EachKindOfEntryTakesItsTemplateAndShowsItsParts)
{
    auto episode = std::make_shared<Podcast::Episode::BroadcastPodcastEpisode>();
    episode->set_episodeName(QStringLiteral("Square Waves"));
    episode->set_displayPubDate(QStringLiteral("3 March"));
    auto podcast = std::make_shared<Podcast::Podcast::BroadcastPodcastPodcast>();
    podcast->set_podcastName(QStringLiteral("Signals Weekly"));
    podcast->set_author(QStringLiteral("Test Lab"));
    podcast->set_logo(QStringLiteral("/img/podcasts/signals.png"));
    auto podcastEntry = std::make_shared<Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    podcastEntry->set_podcast(podcast);
    auto mixedEpisode = std::make_shared<Podcast::Episode::BroadcastPodcastEpisodeListItem>();
    // With both records set, the row takes its name from the episode, but its detail and logo from
    // the podcast.
    mixedEpisode->set_episode(episode);
    mixedEpisode->set_podcast(podcast);
    // Having no podcast to name, this entry shows the publication date as its detail. Its logo is
    // empty and yet counts as shown, unlike that of a label without a logo.
    auto ownEpisode = std::make_shared<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>();
    ownEpisode->set_episode(episode);
    auto pinned = std::make_shared<Base::BroadcastPinnedItem>();
    pinned->set_text(QStringLiteral("Pinned"));
    auto recording = std::make_shared<Local::BroadcastLocalListItem>();
    recording->set_text(QStringLiteral("recording.mp3"));
    // Both pictures are set to fix their order: the row must show the album logo and not the
    // cover. The downloaded episode further down has only a cover and falls back to it.
    recording->file()->set_albumLogo(QStringLiteral("/covers/album.png"));
    recording->file()->set_cover(QStringLiteral("/covers/cover.png"));
    recording->file()->set_dateCreatedStringFormat(QStringLiteral("1 May"));
    auto downloaded = std::make_shared<Local::BroadcastLocalListItem>();
    // The file type alone turns a local entry into a downloaded episode with a template of its
    // own. No text is set on this entry, so its name has to come from the file's display name.
    downloaded->file()->set_fileType(static_cast<int>(Common::LocalFileType::EPISODE));
    downloaded->file()->set_displayName(QStringLiteral("Square Waves.mp3"));
    downloaded->file()->set_cover(QStringLiteral("/covers/cover.png"));
    auto sticker = std::make_shared<Downloader::DownloadSticker>(std::make_shared<LivingItems::ControllerStatus>());
    sticker->set_text(QStringLiteral("Loading"));
    auto other = std::make_shared<Base::BroadcastBaseItem>();
    other->set_text(QStringLiteral("Something else"));

    const struct {
        const char *kind;
        std::shared_ptr<Base::BroadcastBaseItem> entry;
        const char *templateName;
        bool navigation;
        QString name, detail, logo;
        // Whether the logo is shown is expected apart from its path, because the two can differ:
        // the episode of the podcast's own list has an empty path with true, the pinned entry an
        // empty path with false.
        bool logoShown, playable;
    } cases[] = {
        {"station", Station(QStringLiteral("Tone")), "RadioItem", false, QStringLiteral("Tone"), QStringLiteral("Jazz"),
         QStringLiteral("/img/stations/Tone.png"), true, true},
        {"podcast", podcastEntry, "PodcastItem", false, QStringLiteral("Signals Weekly"), QStringLiteral("Test Lab"),
         QStringLiteral("/img/podcasts/signals.png"), true, false},
        {"episode with its podcast", mixedEpisode, "EpisodeItem", false, QStringLiteral("Square Waves"),
         QStringLiteral("Signals Weekly"), QStringLiteral("/img/podcasts/signals.png"), true, true},
        {"episode of the podcast's own list", ownEpisode, "EpisodeItem", false, QStringLiteral("Square Waves"),
         QStringLiteral("3 March"), QString(), true, true},
        {"label with a logo", Label(QStringLiteral("Jazz"), QStringLiteral("/img/genres/jazz.png")), "LabelItem", true,
         QStringLiteral("Jazz"), QString(), QStringLiteral("/img/genres/jazz.png"), true, false},
        {"label without a logo", Label(QStringLiteral("Blues")), "LabelItem", true, QStringLiteral("Blues"), QString(),
         QString(), false, false},
        {"pinned", pinned, "PinnedItem", true, QStringLiteral("Pinned"), QString(), QString(), false, false},
        {"recording", recording, "RecordedStreamItem", false, QStringLiteral("recording.mp3"), QStringLiteral("1 May"),
         QStringLiteral("/covers/album.png"), true, true},
        {"downloaded episode", downloaded, "DownloadedEpisodeItem", false, QStringLiteral("Square Waves.mp3"), QString(),
         QStringLiteral("/covers/cover.png"), true, true},
        {"download", sticker, "DownloadingItem", true, QStringLiteral("Loading"), QString(), QString(), false, false},
        {"unknown", other, "UnknownItem", true, QStringLiteral("Something else"), QString(), QString(), false, false},
    };
    // The list holds bare pointers, and the table above keeps the entries alive while the rows use
    // them.
    QList<QObject *> entries;
    for (const auto &c : cases) {
        entries << Model::ForQml(c.entry);
    }
    ItemsListRows rows;
    rows.SetSource(QVariant::fromValue(entries));
    // The loop uses the row number as an index into the table, so a wrong count has to stop the
    // test here. A plain list has no groups and so no header rows, which makes the two counts
    // equal.
    ASSERT_EQ(rows.rowCount(), static_cast<int>(std::size(cases)));
    for (int row = 0; row < rows.rowCount(); ++row) {
        const auto &c = cases[row];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Data(rows, row, ItemsListRows::KindRole).toString(), QStringLiteral("row"));
        // The comparison is by address: the row must give back the very entry it was built from.
        EXPECT_EQ(Data(rows, row, ItemsListRows::EntryRole).value<QObject *>(), c.entry.get());
        EXPECT_EQ(Data(rows, row, ItemsListRows::GroupRole).value<QObject *>(), nullptr);
        EXPECT_EQ(Data(rows, row, ItemsListRows::FamilyRole).toString(), QStringLiteral("Desktop"));
        EXPECT_EQ(Data(rows, row, ItemsListRows::TemplateRole).toString(), QLatin1String(c.templateName));
        EXPECT_EQ(Data(rows, row, ItemsListRows::NavigationRole).toBool(), c.navigation);
        EXPECT_EQ(Data(rows, row, ItemsListRows::NameRole).toString(), c.name);
        EXPECT_EQ(Data(rows, row, ItemsListRows::DetailRole).toString(), c.detail);
        EXPECT_EQ(Data(rows, row, ItemsListRows::LogoRole).toString(), c.logo);
        EXPECT_EQ(Data(rows, row, ItemsListRows::LogoShownRole).toBool(), c.logoShown);
        EXPECT_EQ(Data(rows, row, ItemsListRows::PlayableRole).toBool(), c.playable);
    }
}

TEST_F(ItemsListRowsTest, AListAnswersEntriesAsQmlHandsThemOverGiveTheirRows)
{
    // QML hands a record's list of entries over as a reference to the list property.
    Base::BroadcastListView answer;
    // The record gets a list object of its own before anything is appended, since the next lines
    // write through Data() and the reference below reads the same property.
    answer.set_Data(Model::NewRecordList<Base::BroadcastBaseItem>());
    const auto first = Label(QStringLiteral("Jazz"));
    const auto second = Label(QStringLiteral("Blues"));
    *answer.Data() << first << second;
    ItemsListRows rows;
    // The reference finds the list by the property's name and points back to the record, which
    // therefore has to live as long as the rows read from it.
    rows.SetSource(QVariant::fromValue(QQmlListReference(&answer, "Data")));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(Data(rows, 0, ItemsListRows::EntryRole).value<QObject *>(), first.get());
    EXPECT_EQ(Data(rows, 1, ItemsListRows::EntryRole).value<QObject *>(), second.get());
}

TEST_F(ItemsListRowsTest, HeadersAndRowsTakeTheFamilyAndStyleOfTheirKeys)
{
    auto untitled = Group(QString(), {Label(QStringLiteral("Under no header"))});
    // Group always makes a header entry, so it is taken away here to get a group that has rows but
    // nothing to title or style its header with.
    untitled->set_HeaderItem(nullptr);
    auto groups = Model::NewRecordList<Base::BroadcastHomeGroupStructure>();
    *groups << Group(QStringLiteral("Top stations"), {Station(QStringLiteral("Tone"))})
            << Group(QStringLiteral("Gap"), {Label(QStringLiteral("After a gap"))}, HeaderGroupType::HEADER_WITH_EMPTY_SPACE)
            << nullptr << untitled;
    (*groups)[0]->set_Title(QStringLiteral("Stations"));
    const auto source = std::make_shared<GroupedCollectionSource>();
    source->SetSource(groups);

    // The expected names are the keys the roles answer with and not the names of the enum values:
    // MOBILE gives "Phone".
    const struct {
        DeviceFamily family;
        const char *name;
    } families[] = {{DeviceFamily::DESKTOP, "Desktop"}, {DeviceFamily::MOBILE, "Phone"}, {DeviceFamily::XBOX, "Xbox"}};
    for (const auto &family : families) {
        SCOPED_TRACE(family.name);
        LocalSettings::SetDeviceFamily(family.family);
        // The model is made anew after the family is set, so the test covers rows built under a
        // family and not rows that already exist when it changes.
        ItemsListRows rows;
        rows.SetSource(Source(source));
        // the group's title before its header's text; a group of no record has no rows
        ASSERT_EQ(Lines(rows), (QStringList{"header Stations", "row Tone / Jazz", "header Gap", "row After a gap / ",
                                            "header ", "row Under no header / "}));
        const QString name = QLatin1String(family.name);
        const struct {
            int row;
            QString family;
            bool named, gap;
            // A header and the rows below it give the same group. The null at index 2 takes no
            // row, so row 4 already belongs to the group at index 3.
            QObject *group;
        } expected[] = {
            {0, name, true, false, groups->at(0).get()},  {1, name, false, false, groups->at(0).get()},
            {2, name, false, true, groups->at(1).get()},  {3, name, false, false, groups->at(1).get()},
            // a group without a header entry has a header of no style
            {4, QString(), false, false, untitled.get()}, {5, name, false, false, untitled.get()},
        };
        // Only the header row carries the header's style: row 0 is named and row 2 has the gap,
        // while the rows under them have neither. In the group without a header entry, row 4 loses
        // its family but row 5 keeps it.
        for (const auto &e : expected) {
            SCOPED_TRACE(e.row);
            EXPECT_EQ(Data(rows, e.row, ItemsListRows::FamilyRole).toString(), e.family);
            EXPECT_EQ(Data(rows, e.row, ItemsListRows::NamedRole).toBool(), e.named);
            EXPECT_EQ(Data(rows, e.row, ItemsListRows::GapRole).toBool(), e.gap);
            EXPECT_EQ(Data(rows, e.row, ItemsListRows::GroupRole).value<QObject *>(), e.group);
        }
    }
}

TEST_F(ItemsListRowsTest, ChangesOfTheSourceReachTheViewsAsChangesOfTheirRowsOnly)
{
    const auto tone = Station(QStringLiteral("Tone"));
    const auto pulse = Station(QStringLiteral("Pulse"));
    const auto playing = Song(QStringLiteral("Noise Unit"), QStringLiteral("Brown Study"));
    pulse->set_CurrentlyPlaying(playing);
    auto groups = Model::NewRecordList<Base::BroadcastHomeGroupStructure>();
    *groups << Group(QStringLiteral("A"), {Label(QStringLiteral("a1")), Label(QStringLiteral("a2"))})
            << Group(QStringLiteral("B"), {tone, pulse, Label(QStringLiteral("b3"))})
            << Group(QStringLiteral("C"), {Label(QStringLiteral("c1"))});
    const auto source = std::make_shared<GroupedCollectionSource>();
    source->SetSource(groups);
    ItemsListRows rows;
    rows.SetSource(Source(source));
    // The tester checks the model's consistency as its signals arrive, for example that an
    // announced insertion really changes the row count, and aborts the test at the first mismatch.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    RowSignals heard(rows);
    // The group is edited in place and then replaced by itself, so the old and the new group are
    // one object and comparing those two would find nothing. The precise signals expected below
    // need a comparison with the entries the rows had before. The group must not be null.
    const auto changeGroup = [&](int group, const std::function<void(Entries &)> &change) {
        auto *structure = static_cast<Base::BroadcastHomeGroupStructure *>(source->At(group).get());
        change(*structure->Items());
        source->Replace(group, source->At(group));
    };

    // rows: 0 A, 1 a1, 2 a2, 3 B, 4 Tone, 5 Pulse, 6 b3, 7 C, 8 c1
    const struct {
        // The cases build on each other, so their row numbers hold only in this order. The
        // insertion into B puts "b new" at row 5 and the next case takes the same row away again.
        const char *change;
        std::function<void()> run;
        QStringList heard;
    } cases[] = {
        {"an entry replaced", [&] { changeGroup(0, [](Entries &e) { e[1] = Label(QStringLiteral("a2 new")); }); },
         {"changed 2-2"}},
        {"an entry inserted", [&] { changeGroup(1, [](Entries &e) { e.insert(1, Label(QStringLiteral("b new"))); }); },
         {"inserted 5-5"}},
        {"an entry removed", [&] { changeGroup(1, [](Entries &e) { e.removeAt(1); }); }, {"removed 5-5"}},
        {"two entries removed and one replaced", [&] {
             // B goes from Tone, Pulse, b3 to Tone, "b only". Tone stays at row 4, the surplus row
             // 6 goes first, and then row 5 changes in place. C moves up to row 6, which is the
             // row the next case reports.
             changeGroup(1, [](Entries &e) { e = {e[0], Label(QStringLiteral("b only"))}; });
         },
         {"removed 6-6", "changed 5-5"}},
        {"the group's title changed in place", [&] {
             static_cast<Base::BroadcastHomeGroupStructure *>(source->At(2).get())->set_Title(QStringLiteral("C new"));
             source->Replace(2, source->At(2));
         },
         {"changed 6-6"}},
        {"a group reported changed as it was", [&] { source->Replace(0, source->At(0)); }, {}},
        {"a group inserted", [&] { source->Insert(1, Group(QStringLiteral("N"), {Label(QStringLiteral("n1"))})); },
         {"inserted 3-4"}},
        {"a group of no record inserted", [&] { source->Insert(0, nullptr); }, {}},
        {"a group moved down", [&] { source->Move(1, 4); }, {"moved 0-2 to 10"}},
        {"a group removed", [&] { source->Remove(3); }, {"removed 5-6"}},
        {"the source reset", [&] { source->SetSource(groups); }, {"reset"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        c.run();
        EXPECT_EQ(heard.Take(), c.heard);
        // The signals tell only which rows were touched. A model built from scratch over the same
        // source shows whether the rows kept up to date step by step also ended with the right
        // content.
        ItemsListRows fresh;
        fresh.SetSource(Source(source));
        EXPECT_EQ(Lines(rows), Lines(fresh));
    }
}

TEST_F(ItemsListRowsTest, AStationRowFollowsTheSongItPlays)
{
    const auto tone = Station(QStringLiteral("Tone"));
    const auto first = Song(QStringLiteral("Noise Unit"), QStringLiteral("Brown Study"));
    tone->set_CurrentlyPlaying(first);
    auto groups = Model::NewRecordList<Base::BroadcastHomeGroupStructure>();
    *groups << Group(QStringLiteral("A"), {Label(QStringLiteral("a1")), tone});
    const auto source = std::make_shared<GroupedCollectionSource>();
    source->SetSource(groups);
    ItemsListRows rows;
    rows.SetSource(Source(source));
    // The listener starts after the source is set, so the signals of the first filling do not
    // count. The rows are 0 for the header, 1 for a1 and 2 for the station.
    RowSignals heard(rows);
    const auto second = Song(QStringLiteral("Ana Tone"), QStringLiteral("Rock 'n' Tone"));

    const struct {
        const char *change;
        // These changes are made on the records alone and the source is told nothing, so the rows
        // have to listen to the station and to its current song themselves.
        std::function<void()> run;
        QStringList heard;
        const char *detail;
    } cases[] = {
        {"the song changed in place", [&] { first->set_Title(QStringLiteral("Green Study")); }, {"changed 2-2"},
         "Noise Unit - Green Study"},
        {"another song", [&] { tone->set_CurrentlyPlaying(second); }, {"changed 2-2"}, "Ana Tone - Rock 'n' Tone"},
        {"the song it no longer plays changed", [&] { first->set_Title(QStringLiteral("Old")); }, {},
         "Ana Tone - Rock 'n' Tone"},
        {"a member that does not show changed", [&] { second->set_Age(12); }, {}, "Ana Tone - Rock 'n' Tone"},
        {"no song", [&] { tone->set_CurrentlyPlaying(nullptr); }, {"changed 2-2"}, "Jazz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        c.run();
        EXPECT_EQ(heard.Take(), c.heard);
        // The detail is checked after the silent cases too, so a missing signal cannot hide a
        // changed text. It reads artist, dash, title while a song is set and falls back to the
        // genre "Jazz" without one.
        EXPECT_EQ(Data(rows, 2, ItemsListRows::DetailRole).toString(), QLatin1String(c.detail));
    }
}

TEST_F(ItemsListRowsTest, TheSelectedEntryStaysSelectedWhileARowHoldsIt)
{
    const auto tone = Station(QStringLiteral("Tone"));
    auto groups = Model::NewRecordList<Base::BroadcastHomeGroupStructure>();
    *groups << Group(QStringLiteral("A"), {Label(QStringLiteral("a1")), tone})
            << Group(QStringLiteral("B"), {Label(QStringLiteral("b1"))});
    const auto source = std::make_shared<GroupedCollectionSource>();
    source->SetSource(groups);
    ItemsListRows rows;
    rows.SetSource(Source(source));
    // The spy is made before the first attempt to select, so its count also covers the refused
    // one. The total of two leaves no room for a signal when the source is reset or when the
    // selected entry changes its row.
    QSignalSpy selectionChanges(&rows, &ItemsListRows::selectedChanged);
    // The reference leads to the group's own list, so removing from it changes the group in place.
    // The rows learn of it only through the Replace call that follows.
    const auto entries = [&](int group) -> Entries & { return *groups->at(group)->Items(); };

    // An entry that no row holds is refused and the selection stays empty. This station is also
    // destroyed at the end of the statement, so its pointer must not be kept.
    rows.SetSelected(Station(QStringLiteral("Not listed")).get());
    EXPECT_EQ(rows.Selected(), nullptr);
    rows.SetSelected(tone.get());
    EXPECT_EQ(rows.Selected(), tone.get());

    const struct {
        const char *change;
        std::function<void()> run;
        QObject *selected;
    } cases[] = {
        {"another group removed", [&] { source->Remove(1); }, tone.get()},
        {"the source set again with the entry", [&] { source->SetSource(groups); }, tone.get()},
        {"another entry of its group removed", [&] {
             // Removing a1 moves the selected station from row 2 to row 1, so the selection has to
             // follow the entry and not the row number. The same removal in the next case then
             // takes the station itself.
             entries(0).removeFirst();
             source->Replace(0, groups->at(0));
         },
         tone.get()},
        {"the entry removed", [&] {
             entries(0).removeFirst();
             source->Replace(0, groups->at(0));
         },
         nullptr},
    };
    // The test still holds the station after its row is gone, so the final null comes from the
    // missing row and not from the entry being destroyed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        c.run();
        EXPECT_EQ(rows.Selected(), c.selected);
    }
    // set once, cleared once
    EXPECT_EQ(selectionChanges.count(), 2);
}

} // namespace
} // namespace Wavoret::Testing
