// The list layout of the directory pages with real records: each kind of entry shows its texts, the
// groups of a grouped source their headers; taps, double taps, right taps, holding, item clicks,
// keys and header clicks reach the page with the entry, the tag under the pointer and window
// positions, a tap selecting the row first; a long list scrolled half-way stays where it is when
// another group changes. Screenshots per family go to screens/.

#include "ControlFixture.h"
#include "ListInputLog.h"
#include "model/ForQml.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "modules/model/GroupedCollectionSource.h"
#include "modules/navigation/NavigationHelper.h"
#include "views/ViewCustomControls/ItemsListRows.h"

#include <QAccessible>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Types;
using Shared::Model::GroupedCollectionSource;
using Shared::ViewModel::Modules::Navigation::NavigationHelper;
using Shared::Views::ViewCustomControls::ItemsListRows;

// Builds records in memory, shows them in the list's QML file through the fixture's Show, and
// checks the items on screen by object name. Station, Label and PodcastRecord fill the records;
// Row then finds an entry's delegate, Text reads a label in it, and Center gives the point to
// click. The first test passes a plain list, the others a grouped source that is kept in a local
// variable while the list shows it. Clicks and keys go to the window, and ListInputLog turns what
// the list reports into lines that are compared with the expected ones.
std::shared_ptr<Radio::BroadcastRadioListItem> Station(const QString &name, const QString &uid)
{
    auto stream = std::make_shared<Radio::BroadcastRadioStream>();
    stream->set_name(name);
    // The path follows from the uid, so "st-02" gives /img/stations/st-02.png. The screenshot test
    // serves exactly these paths, and a change to the pattern has to be made there too.
    stream->set_logo(QStringLiteral("/img/stations/%1.png").arg(uid));
    // With no current song the row shows the genres as its detail, here "Jazz / Blues".
    stream->set_genreNames(std::make_shared<QList<QString>>(QList<QString>{QStringLiteral("Jazz"), QStringLiteral("Blues")}));
    auto station = std::make_shared<Radio::BroadcastRadioListItem>();
    station->set_text(name);
    station->set_stream(stream);
    station->set_navigationURL(QStringLiteral("/broadcast/radio/station/%1/").arg(uid));
    return station;
}

// The count and the RADIO type feed the detail line: a count of 5 is expected to read "5
// Stations". The same records also serve as group headings, with a count of 0.
std::shared_ptr<Base::BroadcastLabelItem> Label(const QString &text, int count)
{
    auto label = std::make_shared<Base::BroadcastLabelItem>();
    label->set_text(text);
    label->set_count(count);
    label->set_BroadcastGroupType(Common::BroadcastType::RADIO);
    label->set_navigationURL(QStringLiteral("/broadcast/radio/browse/genre/jazz/"));
    return label;
}

std::shared_ptr<Podcast::Podcast::BroadcastPodcastPodcast> PodcastRecord(const QString &name)
{
    auto podcast = std::make_shared<Podcast::Podcast::BroadcastPodcastPodcast>();
    podcast->set_podcastName(name);
    podcast->set_author(QStringLiteral("Test Lab"));
    // No test serves this picture, which is why the screenshot test waits for the default cover on
    // the podcast row.
    podcast->set_logo(QStringLiteral("/img/podcasts/pod-signals.png"));
    return podcast;
}

// Searches depth first and leaves out the item itself. A match is searched for further matches
// too, and hidden items are skipped, including those hidden only through a parent. The result
// follows the order of the child items, which need not be the order on screen.
QList<QQuickItem *> Descendants(QQuickItem *item, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName && child->isVisible()) {
            found << child;
        }
        found << Descendants(child, objectName);
    }
    return found;
}

class ItemsListViewTest : public ControlFixture {
protected:
    static constexpr const char *FILE = "Views/ViewCustomControls/ItemsListView.qml";

    // The shown row of the entry; null when there is none.
    QQuickItem *Row(QQuickItem *list, const Model::Record &entry)
    {
        // Entries are compared by address, not by text, so the caller must pass the very record
        // that was given to the list. An entry scrolled far out of view has no delegate and gives
        // null as well.
        for (QQuickItem *row : Descendants(list, QStringLiteral("listRow"))) {
            if (row->property("entry").value<QObject *>() == &entry) {
                return row;
            }
        }
        return nullptr;
    }
    static QString Text(QQuickItem *row, const char *name)
    {
        // "(none)" tells a missing or hidden label from one that is shown with an empty text. With
        // several matches the first one counts.
        const auto labels = Descendants(row, QLatin1String(name));
        return labels.isEmpty() ? QStringLiteral("(none)") : labels.first()->property("text").toString();
    }
    // Scene coordinates are what QTest's mouse functions expect for a window. An item of 200 by 40
    // whose corner lies at (10, 20) in the scene gives (110, 40).
    static QPoint Center(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The radio page's groups: a heading, its stations, another heading and a podcast.
    std::shared_ptr<GroupedCollectionSource> Grouped()
    {
        auto answer = std::make_shared<Radio::BroadcastRadioListView>();
        // One flat list of five records: a heading, two stations, a heading and a podcast.
        // ConstructGroupLayout makes the groups from it, and the input test relies on getting
        // exactly two headers.
        auto data = Model::NewRecordList<Base::BroadcastBaseItem>();
        auto heading = Label(QStringLiteral("Top stations"), 0);
        heading->set_text(QStringLiteral("Top stations"));
        auto podcast = std::make_shared<Podcast::Podcast::BroadcastPodcastPodcastListItem>();
        podcast->set_podcast(PodcastRecord(QStringLiteral("Signals Weekly")));
        *data << heading << tone << pulse << Label(QStringLiteral("Shows"), 0) << podcast;
        answer->set_Data(data);
        auto source = std::make_shared<GroupedCollectionSource>();
        source->SetSource(NavigationHelper::ConstructGroupLayout(*answer));
        return source;
    }
    static QVariant ForQml(const std::shared_ptr<GroupedCollectionSource> &source)
    {
        // The template argument fixes the variant's type to a QObject pointer, whatever pointer
        // type Model::ForQml returns. The variant holds no shared pointer, so callers keep the
        // source themselves.
        return QVariant::fromValue<QObject *>(Model::ForQml(source));
    }

    std::shared_ptr<Radio::BroadcastRadioListItem> tone = Station(QStringLiteral("Tone Radio"), QStringLiteral("st-02"));
    std::shared_ptr<Radio::BroadcastRadioListItem> pulse = Station(QStringLiteral("Pulse 24"), QStringLiteral("st-08"));
};

TEST_F(ItemsListViewTest, EachKindOfEntryShowsItsTexts)
{
    // Only the Pulse station gets a current song, so the two station cases cover both details: the
    // genres without a song, "artist - title" with one. The pointer is kept because the end of the
    // test changes the song through it.
    auto playing = std::make_shared<Base::BroadcastCurrentPlaying>();
    playing->set_artist(QStringLiteral("Noise Unit"));
    playing->set_title(QStringLiteral("Brown Study"));
    pulse->set_CurrentlyPlaying(playing);
    auto podcast = std::make_shared<Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    podcast->set_podcast(PodcastRecord(QStringLiteral("Signals Weekly")));
    auto episode = std::make_shared<Podcast::Episode::BroadcastPodcastEpisodeListItem>();
    episode->set_podcast(PodcastRecord(QStringLiteral("Signals Weekly")));
    // The episode record has to be set before the next line can name it through the list item. The
    // local item below needs no such step, as it comes with a file record of its own.
    episode->set_episode(std::make_shared<Podcast::Episode::BroadcastPodcastEpisode>());
    episode->episode()->set_episodeName(QStringLiteral("Episode 12: Square Waves"));
    auto local = std::make_shared<Local::BroadcastLocalListItem>();
    local->file()->set_displayName(QStringLiteral("Brown Study"));
    local->file()->set_albumName(QStringLiteral("Test Signals"));
    // A plain base item stands for a kind the list has no special row for: it still shows its
    // title, but neither a detail nor a play button.
    auto other = std::make_shared<Base::BroadcastBaseItem>();
    other->set_text(QStringLiteral("Something else"));

    const struct {
        const char *kind;
        std::shared_ptr<Model::Record> entry;
        QString title, detail;
        bool playable;
    } cases[] = {
        {"station", tone, QStringLiteral("Tone Radio"), QStringLiteral("Jazz / Blues"), true},
        {"station playing", pulse, QStringLiteral("Pulse 24"), QStringLiteral("Noise Unit - Brown Study"), true},
        {"podcast", podcast, QStringLiteral("Signals Weekly"), QStringLiteral("Test Lab"), false},
        {"episode", episode, QStringLiteral("Episode 12: Square Waves"), QStringLiteral("Signals Weekly"), true},
        {"label", Label(QStringLiteral("Jazz"), 5), QStringLiteral("Jazz"), QStringLiteral("5 Stations"), false},
        {"local file", local, QStringLiteral("Brown Study"), QStringLiteral("Test Signals"), true},
        {"unknown", other, QStringLiteral("Something else"), QStringLiteral("(none)"), false},
    };
    // The list receives bare pointers; the shared pointers in the cases array keep the records
    // alive until the test ends.
    QList<QObject *> entries;
    for (const auto &c : cases) {
        entries << Model::ForQml(c.entry);
    }
    QQuickItem *list = Show(QLatin1String(FILE), FAMILIES[0], {{QStringLiteral("source"), QVariant::fromValue(entries)}});
    ASSERT_NE(list, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        QQuickItem *row = Row(list, *c.entry);
        // Every entry needs a visible row at the same time, so the cases have to fit into the view
        // that Show creates.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(row, "rowTitle"), c.title);
        EXPECT_EQ(Text(row, "rowDetail"), c.detail);
        EXPECT_EQ(!Descendants(row, QStringLiteral("playPauseButtonArea")).isEmpty(), c.playable);
        // a glyph only: a screen reader says its name
        const QAccessibleInterface *context = QAccessible::queryAccessibleInterface(
            Descendants(row, QStringLiteral("contextButton")).value(0));
        // A row without a visible context button also ends here: value(0) on an empty list gives
        // null, and a null object has no accessible interface.
        ASSERT_NE(context, nullptr);
        EXPECT_FALSE(context->text(QAccessible::Name).isEmpty());
    }

    // the service's replace events change the song in place: the row follows
    playing->set_Artist(QStringLiteral("Ana Tone"));
    playing->set_Title(QStringLiteral("Rock 'n' Tone"));
    // Lets queued updates run before the label is read. The source was not set again, so the new
    // text can only come from the change in the record.
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(Row(list, *pulse), "rowDetail"), QStringLiteral("Ana Tone - Rock 'n' Tone"));
}

TEST_F(ItemsListViewTest, InputReachesThePageWithTheEntryTheTagAndWindowPositions)
{
    const int holdInterval = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    // The interval applies to the whole application. It is shortened so that the 300 ms wait of
    // the holding case is well past it, and the guard on the next line puts the old value back
    // even when an ASSERT leaves the test early.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(100);
    const auto restore = qScopeGuard([holdInterval] { QGuiApplication::styleHints()->setMousePressAndHoldInterval(holdInterval); });
    const auto source = Grouped();
    QQuickItem *list = Show(QLatin1String(FILE), FAMILIES[0], {{QStringLiteral("source"), ForQml(source)}}, {600, 500});
    ASSERT_NE(list, nullptr);
    // Moves the list away from the window's corner, so a position reported relative to the list
    // would be off by (40, 30) and fail. This must come before the points below are worked out, as
    // they are scene coordinates.
    list->setPosition({40, 30});
    ListInputLog log(list);
    QQuickItem *toneRow = Row(list, *tone);
    QQuickItem *pulseRow = Row(list, *pulse);
    ASSERT_NE(toneRow, nullptr);
    ASSERT_NE(pulseRow, nullptr);
    // The title's centre lies outside the play area, so a gesture there is logged with an empty
    // tag, "[]". The play area's centre gives "[PlayPauseButtonArea]".
    const QPoint toneText = Center(Descendants(toneRow, QStringLiteral("rowTitle")).first());
    const QPoint pulseText = Center(Descendants(pulseRow, QStringLiteral("rowTitle")).first());
    const QPoint tonePlay = Center(Descendants(toneRow, QStringLiteral("playPauseButtonArea")).first());
    const auto headers = Descendants(list, QStringLiteral("groupHeader"));
    // The header case clicks headers[1], which needs both headers to be there.
    ASSERT_EQ(headers.size(), 2);

    // The gestures run in this order on one list, and each starts from the selection the previous
    // one left. Pulse is selected first, then Tone, then Pulse again by the double tap; the right
    // tap and the hold log no change of selection. The item click therefore changes it from Pulse
    // to Tone, and the key cases start at Tone. Reordering the cases changes the expected lines.
    const ListGesture cases[] = {
        {"tap", [&] { QTest::mouseClick(window.get(), Qt::LeftButton, {}, pulseText); },
         {"pointerPressed", "selectionChanged Pulse 24 []", "tapped Pulse 24 [] selected"}, pulseText},
        {"tap on the play area", [&] { QTest::mouseClick(window.get(), Qt::LeftButton, {}, tonePlay); },
         {"pointerPressed", "selectionChanged Tone Radio []", "tapped Tone Radio [PlayPauseButtonArea] selected"},
         tonePlay},
        {"double tap", [&] { QTest::mouseDClick(window.get(), Qt::LeftButton, {}, pulseText); },
         {"pointerPressed", "selectionChanged Pulse 24 []", "tapped Pulse 24 [] selected", "pointerPressed",
          "doubleTapped Pulse 24 []"},
         pulseText},
        {"right tap", [&] { QTest::mouseClick(window.get(), Qt::RightButton, {}, toneText); },
         {"pointerPressed", "rightTapped Tone Radio []"}, toneText},
        {"holding", [&] {
             QTest::mousePress(window.get(), Qt::LeftButton, {}, tonePlay);
             // qWait keeps the event loop running, so the hold can be noticed while the button is
             // down. The expected lines contain no tap after the release.
             QTest::qWait(300);
             QTest::mouseRelease(window.get(), Qt::LeftButton, {}, tonePlay);
         },
         {"pointerPressed", "holding Tone Radio [PlayPauseButtonArea]"}, tonePlay},
        {"item click", [&] {
             // Stays on for the cases that follow. The taps before it ran without it, which is why
             // they log no itemClicked.
             list->setProperty("itemClickEnabled", true);
             QTest::mouseClick(window.get(), Qt::LeftButton, {}, toneText);
         },
         {"pointerPressed", "selectionChanged Tone Radio []", "tapped Tone Radio [] selected", "itemClicked Tone Radio []"},
         toneText},
        {"a key on the selected row", [&] {
             // Keys go to the item with the focus. The arrow case below relies on this focus as
             // well. For keys the expected position is the row's top left corner, as there is no
             // pointer.
             list->forceActiveFocus();
             QTest::keyClick(window.get(), Qt::Key_Return);
         },
         {QStringLiteral("keyPressed %1 Tone Radio [in a group]").arg(Qt::Key_Return), "itemClicked Tone Radio []"},
         toneRow->mapToScene({0, 0}).toPoint()},
        {"an arrow moves the current row", [&] {
             // Down is logged with Tone, the row that was current when the key was pressed, and
             // selects nothing yet. Return is then logged with Pulse, and only that changes the
             // selection.
             QTest::keyClick(window.get(), Qt::Key_Down);
             QTest::keyClick(window.get(), Qt::Key_Return);
         },
         {QStringLiteral("keyPressed %1 Tone Radio [in a group]").arg(Qt::Key_Down),
          QStringLiteral("keyPressed %1 Pulse 24 [in a group]").arg(Qt::Key_Return), "selectionChanged Pulse 24 []",
          "itemClicked Pulse 24 []"},
         pulseRow->mapToScene({0, 0}).toPoint()},
        {"header", [&] { QTest::mouseClick(window.get(), Qt::LeftButton, {}, Center(headers[1])); },
         {"headerClicked Shows"}, {}},
    };
    ExpectGestures(log, cases);
    // Pulse was selected by the last key case, so this also shows that the header click left the
    // selection alone.
    EXPECT_EQ(list->property("selectedItem").value<QObject *>(), pulse.get());
}

TEST_F(ItemsListViewTest, AChangeInAnotherGroupKeepsThePositionAndTheCurrentRow)
{
    // 2,000 rows: twenty groups of a header and 99 labels.
    constexpr int GROUPS = 20, ENTRIES = 99, CURRENT = 1001;
    auto groups = Model::NewRecordList<Base::BroadcastHomeGroupStructure>();
    for (int g = 0; g < GROUPS; ++g) {
        auto header = std::make_shared<Base::BroadcastBaseItem>();
        header->set_text(QStringLiteral("Group %1").arg(g));
        auto entries = Model::NewRecordList<Base::BroadcastBaseItem>();
        for (int i = 0; i < ENTRIES; ++i) {
            *entries << Label(QStringLiteral("Label %1.%2").arg(g).arg(i), i);
        }
        auto group = std::make_shared<Base::BroadcastHomeGroupStructure>();
        group->set_HeaderItem(header);
        group->set_Items(entries);
        *groups << group;
    }
    const auto source = std::make_shared<GroupedCollectionSource>();
    source->SetSource(groups);
    QQuickItem *list = Show(QLatin1String(FILE), FAMILIES[0], {{QStringLiteral("source"), ForQml(source)}});
    ASSERT_NE(list, nullptr);
    // Headers count as rows: 20 * (99 + 1) = 2000. The header of group g is row g * 100, and its
    // entry i is row g * 100 + 1 + i.
    ASSERT_EQ(list->property("count").toInt(), 2000);
    // Row 1001 is the first label of group 10, since that group's header is row 1000. The changes
    // below touch groups 3, 12 and 15, so they fall on both sides of it.
    list->setProperty("currentIndex", CURRENT);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, CURRENT), Q_ARG(int, 0 /* Beginning */));
    QCoreApplication::processEvents();
    const qreal contentY = list->property("contentY").toReal();
    // A QPointer turns null when the delegate is destroyed, so a new delegate that happens to get
    // the same address cannot pass for the old one.
    const QPointer<QQuickItem> current = list->property("currentItem").value<QQuickItem *>();
    // 1001 rows lie above the current one, so a value over 30,000 shows that the view really moved
    // before its position is used as the reference.
    ASSERT_GT(contentY, 30000);
    ASSERT_NE(current, nullptr);
    const auto *currentEntry = current->property("entry").value<QObject *>();

    using Entries = QList<std::shared_ptr<Base::BroadcastBaseItem>>;
    // The entries are a plain QList, which tells nobody about a change. Replace hands the same
    // group object back at its index, and that is how the source learns of it.
    const auto changeGroup = [&](int g, const std::function<void(Entries &)> &change) {
        const auto group = groups->at(g);
        change(*group->Items());
        source->Replace(g, group);
    };
    const struct {
        const char *change;
        std::function<void()> run;
        int rows;
    } cases[] = {
        {"an entry of an earlier group replaced",
         [&] { changeGroup(3, [](Entries &entries) { entries[5] = Label(QStringLiteral("New"), 1); }); }, 2000},
        {"an entry of a later group replaced",
         [&] { changeGroup(15, [](Entries &entries) { entries[5] = Label(QStringLiteral("New"), 1); }); }, 2000},
        {"an entry inserted into a later group",
         [&] { changeGroup(15, [](Entries &entries) { entries.insert(0, Label(QStringLiteral("New"), 1)); }); }, 2001},
        {"an entry removed from a later group", [&] { changeGroup(12, [](Entries &entries) { entries.removeLast(); }); },
         2000},
    };
    // The changes add up: the insertion makes 2001 rows and the removal brings the count back to
    // 2000. Only groups after the current row change their length, so its index has to stay 1001
    // throughout.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        c.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(list->property("count").toInt(), c.rows);
        // Compared exactly: even a shift by a fraction of a pixel counts as a jump.
        EXPECT_EQ(list->property("contentY").toReal(), contentY);
        EXPECT_EQ(list->property("currentIndex").toInt(), CURRENT);
        // the same delegate still shows the same entry
        ASSERT_EQ(list->property("currentItem").value<QQuickItem *>(), current);
        EXPECT_EQ(current->property("entry").value<QObject *>(), currentEntry);
    }
    const auto *rows = list->property("model").value<ItemsListRows *>();
    ASSERT_NE(rows, nullptr);
    // The first case's replacement is looked up in the model: 3 * 100 rows of groups 0 to 2, one
    // header and five entries come before it, so it is row 306. The later changes lie behind it
    // and do not move it.
    EXPECT_EQ(rows->index(3 * (ENTRIES + 1) + 1 + 5).data(ItemsListRows::NameRole).toString(), QStringLiteral("New"));
}

TEST_F(ItemsListViewTest, ScreenshotsOfEachFamily)
{
    // The pictures are set up before the first Show, so they are ready when the rows ask for them.
    pictures.Serve(QStringLiteral("/img/stations/st-02.png"), {PictureServer::Png({200, 200}, QColor(0x2a, 0x4d, 0x69))});
    pictures.Serve(QStringLiteral("/img/stations/st-08.png"), {PictureServer::Png({200, 200}, QColor(0xd9, 0x6c, 0x2b))});
    const auto source = Grouped();
    for (const Family &family : FAMILIES) {
        SCOPED_TRACE(family.name);
        QQuickItem *list = Show(QLatin1String(FILE), family, {{QStringLiteral("source"), ForQml(source)}});
        ASSERT_NE(list, nullptr);
        // Ready, 1: the served logos and the default cover of the podcast.
        const auto logos = Descendants(list, QStringLiteral("rowLogo"));
        // Two stations and one podcast; headers have no logo. The wait below would succeed at once
        // on an empty list, so the number is checked first.
        ASSERT_EQ(logos.size(), 3);
        EXPECT_TRUE(WaitUntil([&] {
            return std::all_of(logos.begin(), logos.end(), [](QQuickItem *logo) { return logo->property("status").toInt() == 1; });
        }));
        // Each title must fit its row in every family's layout, without being cut off.
        for (QQuickItem *title : Descendants(list, QStringLiteral("rowTitle"))) {
            EXPECT_FALSE(title->property("truncated").toBool()) << title->property("text").toString().toStdString();
        }
        // Selects the row, so the screenshot shows a selected row beside unselected ones.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, Center(Row(list, *pulse)));
        EXPECT_TRUE(Screenshot(*list, QStringLiteral("ItemsListView-%1").arg(QLatin1String(family.name))));
    }
}

} // namespace
} // namespace Wavoret::Testing
