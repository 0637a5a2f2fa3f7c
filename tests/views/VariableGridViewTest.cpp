// The tile grid with real records: a grouped source of stations and labels shows its headers and its
// tiles at their spans; input on a tile reaches the page with the entry, the tag under the pointer
// and window positions, a tap selecting the tile first; only a mouse over a tile shows its surface
// menu, whose buttons run their commands. The columns follow the width and the cell width.
// Screenshots per family go to screens/.

#include "ListInputLog.h"
#include "ControlFixture.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/model/GroupedCollectionSource.h"
#include "modules/navigation/NavigationHelper.h"
#include "modules/size/SizeControllerModule.h"
#include "modules/surfacemenu/SurfaceMenuHelper.h"
#include "views/ViewCustomControls/TileContent.h"
#include "views/ViewCustomControls/VariableGrid.h"
#include "views/ViewCustomControls/VariableGridView.h"

#include <QPointingDevice>
#include <QStyleHints>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Types;
using Shared::Model::GroupedCollectionSource;
using Shared::ViewModel::Modules::Navigation::NavigationHelper;
using Shared::ViewModel::Modules::Size::ISizedPage;
using Shared::ViewModel::Modules::Size::SizeControllerModule;
using Shared::ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper;
using Shared::Views::ViewCustomControls::TileGridRows;
using Shared::Views::ViewCustomControls::VariableGrid;
using Shared::Views::ViewCustomControls::VariableGridView;

// Within this namespace the name hides the C library's FILE type.
constexpr const char *FILE = "Views/ViewCustomControls/VariableGridView.qml";

// The uid becomes the logo's path, so "st-01" asks for /img/stations/st-01.png, which SetUp
// serves. The genre is the tile's detail text as long as no song is set, and the style "large"
// gives a tile of two by two cells.
std::shared_ptr<Radio::BroadcastRadioListItem> Station(const QString &name, const QString &uid, const QString &genre,
                                                       const QString &customStyle = {})
{
    auto stream = std::make_shared<Radio::BroadcastRadioStream>();
    stream->set_name(name);
    stream->set_logo(QStringLiteral("/img/stations/%1.png").arg(uid));
    stream->set_genreNames(std::make_shared<QList<QString>>(QList<QString>{genre}));
    auto station = std::make_shared<Radio::BroadcastRadioListItem>();
    station->set_text(name);
    station->set_customStyle(customStyle);
    station->set_stream(stream);
    return station;
}

// The same kind of record serves as a group's heading and as a tile within a group. Without a
// colour the label keeps a null string there.
std::shared_ptr<Base::BroadcastLabelItem> Label(const QString &text, const QString &color = {})
{
    auto label = std::make_shared<Base::BroadcastLabelItem>();
    label->set_text(text);
    label->set_color(color);
    return label;
}

// The size module's tiles for the family's window, as the radio page gets them.
class SizedPage : public ISizedPage {
public:
    explicit SizedPage(QSize size) : size(size) {}
    QString Name() const override { return QStringLiteral("radioPage"); }
    double ActualWidth() const override { return size.width(); }
    double ActualHeight() const override { return size.height(); }
    // The page is taken to fill the window, so its own height and the window's are the same
    // number.
    double WindowHeight() const override { return size.height(); }

private:
    const QSize size;
};

// Sets the device family first, for the whole application and not just for this call, then lets
// the size module work out the tile for a page as large as the family's window. Callers pass the
// result straight to ShowGrid, so the family is set before the grid is loaded.
QSizeF TileSize(const Family &family)
{
    Common::Settings::LocalSettings::SetDeviceFamily(family.family);
    SizeControllerModule sizes;
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(sizes.ActivateModule());
    SizedPage page(family.window);
    sizes.SetPage(&page);
    return {sizes.ServerGridViewSizes()->GridViewItemMaxWidth(), sizes.ServerGridViewSizes()->GridViewItemMaxHeight()};
}

// Walks the visual tree depth first: a match comes before the matches inside it, siblings keep
// their child order, and the item itself is not tested. The tests rely on that order when they
// take the first heading or list the buttons of a menu.
QList<QQuickItem *> Descendants(QQuickItem *item, const std::function<bool(QQuickItem *)> &matches)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (matches(child))
            found << child;
        found << Descendants(child, matches);
    }
    return found;
}

QList<QQuickItem *> Named(QQuickItem *item, const QString &objectName)
{
    return Descendants(item, [&](QQuickItem *child) { return child->objectName() == objectName; });
}

// In window coordinates and whole pixels, as the simulated mouse and touch input needs them. The
// point is a snapshot: it does not follow an item that moves afterwards.
QPoint Center(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Puts items with different parents into one coordinate system, so that their edges can be
// compared directly.
QRectF SceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

// A command as the command module's are: it runs for a parameter it can execute.
class FakeCommand : public Shared::Command::ICommand {
    Q_OBJECT

public:
    bool CanExecute(const QVariant &) const override { return true; }
    // Keeps the object the command was run for. A parameter that holds no QObject pointer is
    // recorded as null, so a wrong parameter shows up in the comparison instead of passing unseen.
    void Execute(const QVariant &parameter) override { executed << parameter.value<QObject *>(); }

    // One entry for each run, in order, so comparing the whole list also catches a command that
    // ran twice. The objects are not owned.
    QList<QObject *> executed;
};

// Builds one grouped source from records it keeps as members, so a test can look for a tile by the
// very record it shows. GoogleTest creates the fixture anew for each test, and a song changed in
// one test does not reach the next.
class VariableGridViewTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        const QColor colours[] = {{0x2a, 0x4d, 0x69}, {0xd9, 0x6c, 0x2b}, {0x4b, 0x86, 0x3a}, {0x7a, 0x3b, 0x8f}, {0xc4, 0x9a, 0x1c}};
        // i runs from 0 to 4 and gives st-01 to st-05, the uids of the five stations below. A
        // colour of its own for each logo tells the tiles apart in the screenshots.
        for (int i = 0; i < 5; ++i)
            pictures.Serve(QStringLiteral("/img/stations/st-0%1.png").arg(i + 1), {PictureServer::Png({200, 200}, colours[i])});
        auto playing = std::make_shared<Base::BroadcastCurrentPlaying>();
        playing->set_artist(QStringLiteral("The Loopbacks"));
        playing->set_title(QStringLiteral("Localhost Blues"));
        // This is the one station with a song, so its detail text is artist and title while the
        // others fall back to their genre.
        sink->set_CurrentlyPlaying(playing);

        // A heading, its tiles, another heading and its tiles: the groups as the navigation helper types them.
        auto groups = Model::NewRecordList<Base::BroadcastHomeGroupStructure>();
        // Each call appends two structures, first one with the heading and no tiles, then one with
        // the tiles and no heading; the two calls below make four.
        const auto add = [&](const QString &heading, QList<std::shared_ptr<Base::BroadcastBaseItem>> tiles) {
            auto header = std::make_shared<Base::BroadcastHomeGroupStructure>();
            header->set_Title(heading);
            header->set_HeaderItem(Label(heading));
            // An empty list, not a missing one: it is this heading without tiles that the grid's
            // rows show as a header followed by a space.
            header->set_Items(Model::NewRecordList<Base::BroadcastBaseItem>());
            auto group = std::make_shared<Base::BroadcastHomeGroupStructure>();
            group->set_Items(std::make_shared<QList<std::shared_ptr<Base::BroadcastBaseItem>>>(tiles));
            *groups << header << group;
        };
        // The order decides the layout that the span test expects: the large tile first, then two
        // single tiles that fit into the column beside it, then a full row of three.
        add(QStringLiteral("Top stations"), {large, jazz, sink, port, ring, moreGenres});
        add(QStringLiteral("Genres"), {Label(QStringLiteral("Jazz"), QStringLiteral("#2a4d69")), Label(QStringLiteral("Rock"))});
        source->SetSource(NavigationHelper::SetGroupTypes(groups));
    }

    // The grid goes before the records it shows.
    void TearDown() override
    {
        // The records and the source are members and are destroyed after TearDown has returned, so
        // releasing the control here is what puts the grid first.
        control.reset();
        window.reset();
        ControlFixture::TearDown();
    }

    // The grid gets a bare pointer to the source, which stays with the fixture. The result is null
    // when nothing was loaded or the root item is of another type, so the callers assert it before
    // going on.
    VariableGridView *ShowGrid(const Family &family, QSizeF tile, QSize size)
    {
        return qobject_cast<VariableGridView *>(Show(QLatin1String(FILE), family,
                                                     {{QStringLiteral("source"), QVariant::fromValue(source.get())},
                                                      {QStringLiteral("itemWidth"), tile.width()},
                                                      {QStringLiteral("itemHeight"), tile.height()}},
                                                     size));
    }
    // Matches by the record's address, not by its text, so a copy of a record finds nothing. Null
    // when no tile shows the record at the moment.
    static VariableGrid *Tile(QQuickItem *grid, const Model::Record &entry)
    {
        const auto tiles = Descendants(grid, [&](QQuickItem *item) {
            const auto *tile = qobject_cast<VariableGrid *>(item);
            return tile != nullptr && tile->DataContext() == &entry;
        });
        return tiles.isEmpty() ? nullptr : static_cast<VariableGrid *>(tiles.first());
    }
    // The tile must not be null, since its children are read at once; the part may be missing, and
    // then the result is null. With several parts of one name the first in tree order is taken.
    static QQuickItem *Part(QQuickItem *tile, const char *name)
    {
        const auto parts = Named(tile, QLatin1String(name));
        return parts.isEmpty() ? nullptr : parts.first();
    }

    std::shared_ptr<Radio::BroadcastRadioListItem> large =
        Station(QStringLiteral("Standin FM"), QStringLiteral("st-01"), QStringLiteral("Pop"), QStringLiteral("large"));
    std::shared_ptr<Radio::BroadcastRadioListItem> jazz =
        Station(QStringLiteral("Loopback Jazz"), QStringLiteral("st-02"), QStringLiteral("Jazz"));
    std::shared_ptr<Radio::BroadcastRadioListItem> sink =
        Station(QStringLiteral("Null Sink FM"), QStringLiteral("st-03"), QStringLiteral("Blues"));
    std::shared_ptr<Radio::BroadcastRadioListItem> port =
        Station(QStringLiteral("Port 8000"), QStringLiteral("st-04"), QStringLiteral("Rock"));
    std::shared_ptr<Radio::BroadcastRadioListItem> ring =
        Station(QStringLiteral("Ring Buffer"), QStringLiteral("st-05"), QStringLiteral("Electronic"));
    std::shared_ptr<Base::BroadcastLabelItem> moreGenres = Label(QStringLiteral("More genres"), QStringLiteral("radiohome"));
    std::shared_ptr<GroupedCollectionSource> source = std::make_shared<GroupedCollectionSource>();
};

TEST(TileContentTint, LabelsTakeDarkTextOnlyOnLightTints)
{
    // Light means that the label takes dark text. Eight digits are read as alpha, red, green and
    // blue, so #FFAEAEAE is an opaque grey of 174 in each channel. A name that gives no colour
    // counts as not light.
    const struct {
        QVariant tint;
        bool light;
    } cases[] = {
        {QStringLiteral("#FFAEAEAE"), true}, // the service's list tiles
        {QStringLiteral("#FF396E00"), false},
        {QColor(Qt::white), true},
        {QColor(0x1f, 0x3a, 0x5f), false},
        {QVariant(), false}, // the accent colour, which takes white
        {QStringLiteral("Brush_Missing"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shared::Views::ViewCustomControls::TileContent::IsLightTint(c.tint), c.light) << c.tint.toString().toStdString();
}

TEST(VariableGridViewColumns, AsManyAsWholeCellsFitTheWidth)
{
    // Whole cells count: 449 / 150 is just under 3 and gives 2, 450 gives 3, and 1000 / 188 is
    // about 5.3 and gives 5. A cell width of 0 stands for none given, and the columns then depend
    // on the width alone.
    const struct {
        qreal itemWidth;
        qreal width;
        int columns;
    } cases[] = {{0, 700, 3}, {150, 449, 2}, {150, 450, 3}, {188, 1000, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        VariableGridView grid;
        // A number that none of the rows expects, so the count has to come from the widths and not
        // from what was set before.
        grid.SetMaxRowsOrColumns(7);
        grid.SetItemWidth(c.itemWidth);
        grid.setWidth(c.width);
        EXPECT_EQ(grid.MaxRowsOrColumns(), c.columns);
    }

    // Cell sizes often arrive after the width: the columns follow them, or the tiles overflow.
    VariableGridView grid;
    grid.setWidth(1000);
    EXPECT_EQ(grid.MaxRowsOrColumns(), 6);
    // Five cells take 940 of the 1000; keeping the six from before would need 1128.
    grid.SetItemWidth(188);
    EXPECT_EQ(grid.MaxRowsOrColumns(), 5);
}

TEST_F(VariableGridViewTest, HeadersAndTilesLieAtTheirSpans)
{
    QStringList warnings;
    // Connected before the grid is loaded, so that warnings from creating it are collected too.
    // The list is checked at the very end, after the song has changed.
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings << error.toString();
    });
    // Three columns of 188.
    VariableGridView *grid = ShowGrid(FAMILIES[0], {188, 188}, {564, 900});
    ASSERT_NE(grid, nullptr);
    // Each position below is worked out for three columns, so there is no point in going on with
    // another count.
    ASSERT_EQ(grid->MaxRowsOrColumns(), 3);

    // The large tile's two rows are one band; an empty header keeps a space.
    QStringList kinds;
    for (int row = 0; row < grid->Rows()->rowCount(); ++row)
        kinds << grid->Rows()->index(row).data(TileGridRows::KindRole).toString();
    // The first band holds the large tile, jazz and sink, the second port, ring and the label; the
    // two genres fill one band of their own after the second heading.
    EXPECT_EQ(kinds, QStringList({"header", "space", "tiles", "tiles", "header", "space", "tiles"}));
    const auto headers = Named(grid, QStringLiteral("groupHeader"));
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0]->property("contentItem").value<QQuickItem *>()->property("text"), QStringLiteral("Top stations"));

    QQuickItem *largeTile = Tile(grid, *large);
    ASSERT_NE(largeTile, nullptr);
    // Cells of 188 with the desktop's margin of 4 inside.
    const QPointF origin = SceneRect(largeTile).topLeft() - QPointF(4, 4);
    EXPECT_GE(origin.y(), SceneRect(headers[0]).bottom());
    const struct {
        const char *name;
        // A reference to the fixture's record and not a copy, because Tile compares addresses.
        const Model::Record &entry;
        int column, row, columns, rows;
    } cells[] = {
        {"large", *large, 0, 0, 2, 2}, {"jazz", *jazz, 2, 0, 1, 1}, {"sink", *sink, 2, 1, 1, 1},
        {"port", *port, 0, 2, 1, 1},   {"ring", *ring, 1, 2, 1, 1}, {"label", *moreGenres, 2, 2, 1, 1},
    };
    // The large tile spans 2 * 188 - 8 = 368 each way. The sink lies in column 2 and row 1, so it
    // starts 380 to the right of the origin and 192 below it, and measures 180 by 180.
    for (const auto &cell : cells) {
        SCOPED_TRACE(cell.name);
        QQuickItem *tile = Tile(grid, cell.entry);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(SceneRect(tile), QRectF(origin.x() + cell.column * 188 + 4, origin.y() + cell.row * 188 + 4,
                                          cell.columns * 188 - 8, cell.rows * 188 - 8));
    }
    // The label lies in the last band of the first group, so the second heading has to start below
    // it.
    EXPECT_GE(SceneRect(headers[1]).top(), SceneRect(Tile(grid, *moreGenres)).bottom());

    const struct {
        const Model::Record &entry;
        const char *part;
        QString text;
    } texts[] = {
        {*large, "stationName", QStringLiteral("Standin FM")},
        {*large, "detailText", QStringLiteral("Pop")},
        {*sink, "detailText", QStringLiteral("The Loopbacks - Localhost Blues")},
        {*moreGenres, "labelText", QStringLiteral("More genres")},
    };
    for (const auto &text : texts) {
        QQuickItem *part = Part(Tile(grid, text.entry), text.part);
        ASSERT_NE(part, nullptr) << text.part;
        EXPECT_EQ(part->property("text").toString(), text.text);
    }
    // the service's replace events change the song in place: the tile follows
    sink->CurrentlyPlaying()->set_Title(QStringLiteral("Loopback Lullaby"));
    // Lets updates that were queued by the change run before the text is read.
    QCoreApplication::processEvents();
    // The tile is looked up again instead of being kept from before, so the check holds even if
    // the change gave the record another tile.
    EXPECT_EQ(Part(Tile(grid, *sink), "detailText")->property("text").toString(),
              QStringLiteral("The Loopbacks - Loopback Lullaby"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST_F(VariableGridViewTest, InputReachesThePageWithTheEntryTheTagAndWindowPositions)
{
    // Shorter than the 300 ms that the holding case waits, so the hold is recognised well before
    // the release.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(100);
    VariableGridView *grid = ShowGrid(FAMILIES[0], {188, 188}, {564, 900});
    ASSERT_NE(grid, nullptr);
    // Away from the window's corner, grid and window positions differ, so a position reported in
    // the grid's own coordinates fails. The move has to come before the points below are taken.
    grid->setPosition({30, 20});
    ListInputLog input(grid);
    // Each gesture on a tile of its own: taps on one spot in a row would count as a double tap.
    const QPoint jazzCenter = Center(Tile(grid, *jazz));
    // The name of this part is what the log shows in brackets as the tag; taps elsewhere on a tile
    // leave the brackets empty.
    const QPoint sinkPlay = Center(Part(Tile(grid, *sink), "PlayPauseButtonArea"));
    const QPoint portCenter = Center(Tile(grid, *port));
    const QPoint largePlay = Center(Part(Tile(grid, *large), "PlayPauseButtonArea"));
    const QPoint ringCenter = Center(Tile(grid, *ring));
    VariableGrid *labelTile = Tile(grid, *moreGenres);
    const QPoint labelCenter = Center(labelTile);
    const QPoint genres = Center(Named(grid, QStringLiteral("groupHeader")).at(1));
    // A mouse over a station opens its menu, which covers the play area: a finger reaches it.
    const auto touchScreen = std::unique_ptr<QPointingDevice>(QTest::createTouchDevice());
    const auto touch = [&](QPoint at) {
        // Each of the two event sequences is sent when its statement ends, so press and release
        // arrive as separate events.
        QTest::touchEvent(window.get(), touchScreen.get()).press(0, at);
        QTest::touchEvent(window.get(), touchScreen.get()).release(0, at);
    };

    // The cases build on one another. Each tap that logs selectionChanged goes to a tile not
    // selected before, and item clicks are still off for the early cases. The second tap of a
    // double tap logs doubleTapped without another tapped, and neither a right tap nor a hold
    // selects.
    const ListGesture cases[] = {
        {"tap", [&] { QTest::mouseClick(window.get(), Qt::LeftButton, {}, jazzCenter); },
         {"pointerPressed", "selectionChanged Loopback Jazz []", "tapped Loopback Jazz [] selected"}, jazzCenter},
        {"tap on the play area", [&] { touch(sinkPlay); },
         {"pointerPressed", "selectionChanged Null Sink FM []", "tapped Null Sink FM [PlayPauseButtonArea] selected"},
         sinkPlay},
        {"double tap", [&] { QTest::mouseDClick(window.get(), Qt::LeftButton, {}, portCenter); },
         {"pointerPressed", "selectionChanged Port 8000 []", "tapped Port 8000 [] selected", "pointerPressed",
          "doubleTapped Port 8000 []"},
         portCenter},
        {"double tap on the play area", [&] {
             // Two touches at one point without a pause form the double tap; the first already
             // counts as a tap and selects the tile.
             touch(largePlay);
             touch(largePlay);
         },
         {"pointerPressed", "selectionChanged Standin FM []", "tapped Standin FM [PlayPauseButtonArea] selected",
          "pointerPressed", "doubleTapped Standin FM [PlayPauseButtonArea]"},
         largePlay},
        {"right tap", [&] { QTest::mouseClick(window.get(), Qt::RightButton, {}, ringCenter); },
         {"pointerPressed", "rightTapped Ring Buffer []"}, ringCenter},
        {"holding", [&] {
             QTest::mousePress(window.get(), Qt::LeftButton, {}, ringCenter);
             // Waiting this way keeps the event loop running, so the timer for the hold can fire
             // while the button is down.
             QTest::qWait(300);
             // The handler measures the hold by the events' times too, which only the delay moves on.
             QTest::mouseRelease(window.get(), Qt::LeftButton, {}, ringCenter, 300);
         },
         {"pointerPressed", "holding Ring Buffer []"}, ringCenter},
        {"item click", [&] {
             // Stays on for the Return case that follows, which expects itemClicked as well.
             grid->SetItemClickEnabled(true);
             QTest::mouseClick(window.get(), Qt::LeftButton, {}, labelCenter);
         },
         {"pointerPressed", "selectionChanged More genres []", "tapped More genres [] selected",
          "itemClicked More genres []"},
         labelCenter},
        {"return on the focused tile", [&] {
             // The key goes to the window, which hands it to the item with the focus. The label
             // was selected by the case before, so no selectionChanged is expected again.
             labelTile->forceActiveFocus();
             QTest::keyClick(window.get(), Qt::Key_Return);
         },
         {QStringLiteral("keyPressed %1 More genres []").arg(Qt::Key_Return), "itemClicked More genres []"},
         labelTile->mapToScene({0, 0}).toPoint()},
        {"header", [&] { QTest::mouseClick(window.get(), Qt::LeftButton, {}, genres); }, {"headerClicked Genres"}, {}},
    };
    ExpectGestures(input, cases);
    // The last tile that was tapped; neither the Return key nor the click on the heading changed
    // the selection.
    EXPECT_EQ(grid->SelectedItem(), moreGenres.get());
}

TEST_F(VariableGridViewTest, OnlyAMouseOverATileShowsItsSurfaceMenuWhoseButtonsRunTheirCommands)
{
    FakeCommand play;
    QObject commands;
    // The menu finds its commands as properties by name. This is the one given here, so the record
    // button is left without a command.
    commands.setProperty("PlaybackGeneralItemCommand", QVariant::fromValue<QObject *>(&play));
    // Set on the shared helper before the grid is shown. The helper outlives this test's local
    // objects, which is why the last line takes the controller away again.
    SurfaceMenuHelper::Instance().SetCommandController(&commands);
    VariableGridView *grid = ShowGrid(FAMILIES[0], {188, 188}, {564, 900});
    ASSERT_NE(grid, nullptr);
    ListInputLog input(grid);
    // Looks the menu up anew at each use, so no pointer is kept while the mouse moves between
    // tiles.
    const auto strip = [&](const Model::Record &entry) { return Part(Tile(grid, entry), "surfaceMenuControl"); };
    ASSERT_NE(strip(*jazz), nullptr);
    EXPECT_FALSE(strip(*jazz)->isVisible());

    QTest::mouseMove(window.get(), Center(Tile(grid, *jazz)));
    ASSERT_TRUE(strip(*jazz)->isVisible());
    QStringList tags;
    // Asks by class name because the button's C++ class is not part of Qt's public headers. The
    // tree order of the search is also the order of the buttons that is checked below.
    for (QQuickItem *button : Descendants(strip(*jazz), [](QQuickItem *item) { return item->inherits("QQuickAbstractButton"); })) {
        tags << button->objectName();
        // an icon only: its text is what a screen reader and the tooltip say
        EXPECT_FALSE(button->property("text").toString().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(tags, QStringList({"PlayPause", "RadioRecord", "ItemNavigation", "ItemContextMenu"}));

    // The play button runs its command for the station; the record button has none yet and does nothing.
    // The row places its new buttons when it is polished for the next frame.
    Part(strip(*jazz), "contentGrid")->ensurePolished();
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, Center(Part(strip(*jazz), "PlayPause")));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, Center(Part(strip(*jazz), "RadioRecord")));
    // One entry after two clicks: the record button added nothing. The buttons also keep both
    // clicks to themselves, so the tile logs no tap.
    EXPECT_EQ(play.executed, QList<QObject *>{jazz.get()});
    EXPECT_TRUE(input.lines.filter(QStringLiteral("tapped")).isEmpty()) << input.lines.join(u',').toStdString();

    QTest::mouseMove(window.get(), Center(Tile(grid, *sink)));
    EXPECT_FALSE(strip(*jazz)->isVisible());
    EXPECT_TRUE(strip(*sink)->isVisible());
    // 900 lies beyond the grid's width of 564, so the mouse is over no tile at all.
    QTest::mouseMove(window.get(), QPoint(900, 300));
    EXPECT_FALSE(strip(*sink)->isVisible());

    // Qt Quick follows a finger or a pen with hover events of its mouse: a finger on a tile and a
    // pen over one leave the menus closed, and the mouse opens them again.
    const auto hoverEnter = [&](const Model::Record &entry) {
        // The event names no device and looks like the mouse's own. The tile can tell it apart
        // just by the touch or pen input that came before, so that input has to be sent first.
        QHoverEvent enter(QEvent::HoverEnter, QPointF(10, 10), QPointF(10, 10), QPointF(-1, -1));
        QCoreApplication::sendEvent(Tile(grid, entry), &enter);
    };
    const auto touchScreen = std::unique_ptr<QPointingDevice>(QTest::createTouchDevice());
    QTest::touchEvent(window.get(), touchScreen.get()).press(0, Center(Tile(grid, *port)));
    QTest::touchEvent(window.get(), touchScreen.get()).release(0, Center(Tile(grid, *port)));
    hoverEnter(*port);
    EXPECT_FALSE(strip(*port)->isVisible());
    const QPointingDevice pen(QStringLiteral("test pen"), 4711, QInputDevice::DeviceType::Stylus,
                              QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 3);
    const QPointF ringCenter = Center(Tile(grid, *ring));
    // No button and no pressure: the pen hovers above the tile without touching it. The event goes
    // to the window, as real pen input does, and not straight to the tile.
    QTabletEvent penMove(QEvent::TabletMove, &pen, ringCenter, ringCenter, 0, 0, 0, 0, 0, 0, Qt::NoModifier,
                         Qt::NoButton, Qt::NoButton);
    QCoreApplication::sendEvent(window.get(), &penMove);
    hoverEnter(*ring);
    EXPECT_FALSE(strip(*ring)->isVisible());
    QTest::mouseMove(window.get(), Center(Tile(grid, *jazz)));
    EXPECT_TRUE(strip(*jazz)->isVisible());
    SurfaceMenuHelper::Instance().SetCommandController(nullptr);
}

TEST_F(VariableGridViewTest, ATapOnATilesContextAreaAsksTheCommandsForTheTilesMenu)
{
    const Family &phone = FAMILIES[1];
    VariableGridView *grid = ShowGrid(phone, TileSize(phone), phone.window);
    ASSERT_NE(grid, nullptr);
    FakeCommand contextShower;
    // Set before the click: the area runs this command instead of opening a menu itself, so the
    // test needs no real menu.
    grid->SetContextShower(&contextShower);
    ListInputLog log(grid);
    QQuickItem *area = Part(Tile(grid, *jazz), "contextMenuArea");
    ASSERT_TRUE(area != nullptr && area->isVisible());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, Center(area));
    // The command receives the area that was tapped, not the record; the record is reached through
    // the area's dataContext.
    EXPECT_EQ(contextShower.executed, QList<QObject *>{area});
    EXPECT_EQ(area->property("dataContext").value<QObject *>(), jazz.get());
    EXPECT_EQ(log.lines, QStringList{}) << "the tile itself is not tapped";
}

TEST_F(VariableGridViewTest, TilesAreReadableInEachFamily)
{
    for (const Family &family : FAMILIES) {
        SCOPED_TRACE(family.name);
        // The page's padding of 12 on each side.
        VariableGridView *grid = ShowGrid(family, TileSize(family), family.window - QSize(24, 0));
        ASSERT_NE(grid, nullptr);
        grid->setX(12);
        const auto logos = Named(grid, QStringLiteral("logoImage"));
        // An empty list would satisfy the wait below at once, and the test would go on without a
        // single logo.
        ASSERT_FALSE(logos.isEmpty());
        // Status 1 is the ready state of a Qt Quick image. The pictures arrive from the server
        // later than the grid, and a screenshot taken earlier could miss them.
        EXPECT_TRUE(WaitUntil([&] {
            return std::all_of(logos.begin(), logos.end(), [](QQuickItem *logo) { return logo->property("status").toInt() == 1; });
        }));
        // Stations alone, since the parts read below, such as stationName, belong to their tiles
        // and not to those of the labels.
        for (const auto &station : {large, jazz, sink, port, ring}) {
            SCOPED_TRACE(station->text().toStdString());
            QQuickItem *tile = Tile(grid, *station);
            ASSERT_NE(tile, nullptr);
            QQuickItem *name = Part(tile, "stationName");
            EXPECT_FALSE(name->property("truncated").toBool());
            EXPECT_TRUE(SceneRect(tile).contains(SceneRect(name)));
            EXPECT_TRUE(SceneRect(tile).contains(SceneRect(Part(tile, "PlayPauseButtonArea"))));
            // A phone is used by touch: the menu's area shows instead of the menu.
            EXPECT_EQ(Part(tile, "contextMenuArea")->isVisible(), family.family == Common::DeviceFamily::MOBILE);
        }
        QQuickItem *strip = Part(Tile(grid, *jazz), "surfaceMenuControl");
        QTest::mouseMove(window.get(), Center(Tile(grid, *jazz)));
        // The mouse is moved on the phone as well, to show that the menu stays closed there even
        // then.
        EXPECT_EQ(strip->isVisible(), family.family != Common::DeviceFamily::MOBILE);
        // The window's pointer leaves while the pictures settle: the picture shows the menu as the
        // pointer opened it.
        QTest::mouseMove(window.get(), {family.window.width() - 2, family.window.height() - 2});
        // Called by name because the strip is known here as a plain QQuickItem. The phone is left
        // out, as its tiles show the context area instead.
        if (family.family != Common::DeviceFamily::MOBILE)
            QMetaObject::invokeMethod(strip, "Show");
        EXPECT_TRUE(Screenshot(*grid, QStringLiteral("VariableGridView-%1").arg(QLatin1String(family.name))));
    }
}

} // namespace
} // namespace Wavoret::Testing

#include "VariableGridViewTest.moc"
