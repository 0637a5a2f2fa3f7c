// The overlay of new songs: on both main pages the notifications of the recorder's songs show newest
// first; a click on one opens the recordings page and empties the overlay, its close button takes it
// away; the pointer resting on it holds it, and the fade that follows drops them all. Screenshots of
// the overlay on each family's main page go to screens/.

#include "../viewmodels/FakeFrame.h"
#include "ControlFixture.h"
#include "ProcessLogTest.h"
#include "TaskRunner.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "modules/model/notification/NotificationItem.h"
#include "modules/notification/NotificationModule.h"
#include "views/CustomUIControls/NotificationsHolderControl.h"
#include "views/LogoImageProvider.h"
#include "views/MainPage.h"
#include "views/MainPageXbox.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::Model::Notification::NotificationItem;
using Shared::ViewModel::WavoretViewModel;
using Shared::ViewModel::Modules::Notification::NotificationModule;
using Shared::Views::MainPageBase;
using Shared::Views::NotificationsHolderControl;

// Takes the way of a real recording, through the status updater that the whole process shares, so
// the module has to be activated before. Title and artist swap places in the call. The length is
// in seconds.
void Raise(const QString &title, const QString &artist, qint64 length)
{
    Controller::ControllerStatusUpdater::Instance().NotifyAboutNewSongRecorded(
        QStringLiteral("Standin FM Classic Rock Around The Clock"), QString(), artist, title, length);
}

// The items of that name in the visual tree below item (the delegates have no object parent there).
QList<QQuickItem *> ItemsNamed(const QQuickItem &item, const QString &name)
{
    // Walks childItems() depth first and goes on below a match. The item itself is not tested, and
    // the order is that of the tree, not of the screen.
    QList<QQuickItem *> found;
    for (QQuickItem *child : item.childItems()) {
        if (child->objectName() == name)
            found << child;
        found << ItemsNamed(*child, name);
    }
    return found;
}

// The overlay's notifications from top to bottom: their title, artist, station and length.
QList<QStringList> Shown(const QQuickItem &overlay)
{
    QList<QQuickItem *> cards;
    for (QQuickItem *card : ItemsNamed(overlay, QStringLiteral("notificationItem"))) {
        if (card->isVisible())
            cards << card;
    }
    // Sorting by y gives the order on the screen, which the tree does not promise. y counts from
    // the parent item, so this relies on the cards having the same one.
    std::sort(cards.begin(), cards.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    QList<QStringList> texts;
    for (QQuickItem *card : cards) {
        QStringList lines;
        for (const char *name : {"titleText", "artistText", "stationText", "lengthText"})
            lines << ItemsNamed(*card, QLatin1String(name)).value(0)->property("text").toString();
        texts << lines;
    }
    return texts;
}

// Scene coordinates are those of the window, which is what QTest's mouse functions expect.
QPoint Centre(const QQuickItem &item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

class NotificationsHolderControlTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        // Put in place before a test creates its page on this engine, so that the markup finds the
        // provider from its first load on.
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
    }

    // A member of the base fixture, so it is destroyed after the members of HolderAloneTest, whose
    // component is built on it.
    QQmlEngine engine;
    NotificationModule module;
};

TEST_F(NotificationsHolderControlTest, BothMainPagesListTheSongsNewestFirst)
{
    for (const Family &f : FAMILIES) {
        SCOPED_TRACE(f.name);
        Settings::LocalSettings::SetDeviceFamily(f.family);
        std::unique_ptr<MainPageBase> page;
        if (f.family == DeviceFamily::XBOX)
            page = std::make_unique<Shared::Views::MainPageXbox>(engine, nullptr);
        else
            page = std::make_unique<Shared::Views::MainPage>(engine, nullptr);
        QQuickWindow window;
        window.resize(f.window);
        page->PageItem()->setParentItem(window.contentItem());
        // A parent item does not size its children, so the page gets the window's size by hand.
        page->PageItem()->setSize(f.window);
        window.show();
        ASSERT_TRUE(WaitUntil([&] { return window.isExposed(); }));
        ASSERT_NE(page->NotificationsHolder(), nullptr);
        // One module serves all rounds; each round activates it again with the holder and view
        // model of its own page.
        module.ActivateModule(page->NotificationsHolder(), page->ViewModel());
        auto *overlay = page->PageItem()->findChild<QQuickItem *>(QStringLiteral("notificationsHolderControl"));
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->isVisible());

        // 215 s is 3 x 60 + 35, shown as 03:35; 3725 s is 3600 + 2 x 60 + 5, shown as 01:02:05, so
        // hours appear when there are some. The third length lies beyond 32 bits: of 2^32 + 59
        // only the low 32 bits are expected to show, 00:59. The empty artist has to come out as an
        // empty text.
        Raise(QStringLiteral("Localhost Blues"), QStringLiteral("The Loopbacks"), 215);
        Raise(QStringLiteral("A Very Long Title Of A Song That Goes On And On Beyond Any Width"), QString(), 3725);
        Raise(QStringLiteral("Port 8080"), QStringLiteral("Tom & Jerry"), (qint64(1) << 32) + 59);
        ASSERT_TRUE(WaitUntil([&] { return Shown(*overlay).size() == 3; }));
        EXPECT_TRUE(overlay->isVisible());
        const QString station = QStringLiteral("Standin FM Classic Rock Around The Clock");
        EXPECT_EQ(Shown(*overlay),
                  (QList<QStringList>{{QStringLiteral("Port 8080"), QStringLiteral("Tom & Jerry"), station, "00:59"},
                                      {QStringLiteral("A Very Long Title Of A Song That Goes On And On Beyond Any Width"),
                                       QString(), station, "01:02:05"},
                                      {QStringLiteral("Localhost Blues"), QStringLiteral("The Loopbacks"), station,
                                       "03:35"}}));
        // The length stays readable beside a station name too long for the line.
        for (QQuickItem *length : ItemsNamed(*overlay, QStringLiteral("lengthText"))) {
            const QRectF box = length->mapRectToItem(overlay, QRectF(QPointF(), length->size()));
            EXPECT_LE(box.right(), overlay->width());
            // A label narrower than its implicit width would be cut or elided.
            EXPECT_GE(length->width(), length->implicitWidth());
        }

        // Inside the window, below the page's top bar and above its footer, and tall enough for its cards.
        QTest::qWait(300);
        const QRectF area = overlay->mapRectToScene(QRectF(QPointF(), overlay->size()));
        const QRectF footer = [&] {
            auto *item = page->PageItem()->findChild<QQuickItem *>(QStringLiteral("footerAreaButton"));
            return item->mapRectToScene(QRectF(QPointF(), item->size()));
        }();
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(f.window)).contains(area));
        EXPECT_GT(area.top(), 40);
        EXPECT_LE(area.bottom(), footer.top());
        // More than 168 in all, 56 for each of the three cards.
        EXPECT_GT(area.height(), 3 * 56);
        EXPECT_DOUBLE_EQ(overlay->opacity(), 1.0);
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(window.grabWindow().save(
            QStringLiteral(WAVORET_SCREENS_DIR "/NotificationsHolderControlTest-%1.png").arg(f.name)));
        // The window is declared after the page and is destroyed first. The item belongs to the
        // page, so it is taken out of the window beforehand.
        page->PageItem()->setParentItem(nullptr);
    }
}

// The overlay alone, with the frame navigator over a fake frame and fades short enough for a test.
class HolderAloneTest : public NotificationsHolderControlTest {
protected:
    void SetUp() override
    {
        NotificationsHolderControlTest::SetUp();
        Settings::LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        // The fake frame records this page name, and the click test expects the same text among
        // the visits.
        vm.FrameNavigator()->ActivateModule(&frame, nullptr, {{FrameName::RECORD, QStringLiteral("RecordPage")}});
        holder = std::make_unique<ControlWithBackend<NotificationsHolderControl>>(
            engine, QStringLiteral("Views/CustomUIControls/NotificationsHolderControl.qml"),
            std::make_unique<NotificationsHolderControl>());
        overlay = qobject_cast<QQuickItem *>(holder->Root());
        ASSERT_NE(overlay, nullptr);
        // Set before the module is activated, so the first notification already runs on them: 40
        // ms of rest and 40 ms of fade, about 80 ms in all.
        overlay->setProperty("holdDuration", 40);
        overlay->setProperty("fadeDuration", 40);
        window.resize(600, 600);
        area.setParentItem(window.contentItem());
        // Smaller than the window, which leaves room for the pointer off the overlay, such as
        // (590, 590).
        area.setSize(QSizeF(360, 560));
        overlay->setParentItem(&area);
        window.show();
        ASSERT_TRUE(WaitUntil([&] { return window.isExposed(); }));
        module.ActivateModule(holder->Control(), &vm);
    }

    // Goes straight to the module, past the status updater. The returned pointer is the handle for
    // removing this item again.
    std::shared_ptr<NotificationItem> Add(const QString &title)
    {
        auto item = std::make_shared<NotificationItem>(&module);
        item->set_Title(title);
        module.AddNotification(item);
        return item;
    }
    // The row is the place in the list, 0 for the newest. The result is null while the view has
    // not yet made the delegate, hence the waits before its use.
    QQuickItem *Card(int row) const
    {
        for (QQuickItem *card : ItemsNamed(*overlay, QStringLiteral("notificationItem"))) {
            if (card->property("index").toInt() == row)
                return card;
        }
        return nullptr;
    }
    // Both conditions are needed: hiding and emptying are separate steps, and a removal alone
    // empties the list before the fade has hidden the overlay.
    bool Collapsed() const { return !overlay->isVisible() && holder->Control()->NotificationList()->rowCount() == 0; }

    FakeFrame frame;
    WavoretViewModel vm;
    std::unique_ptr<ControlWithBackend<NotificationsHolderControl>> holder;
    QQuickItem *overlay = nullptr;
    QQuickWindow window;
    QQuickItem area;
};

TEST_F(HolderAloneTest, AClickOpensTheRecordPageAndTheCloseButtonRemovesOnlyItsNotification)
{
    // Long enough that nothing fades while the test clicks.
    overlay->setProperty("holdDuration", 60000);
    // Newest first makes Third row 0, Second row 1 and First row 2.
    Add(QStringLiteral("First"));
    const auto second = Add(QStringLiteral("Second"));
    Add(QStringLiteral("Third"));
    // laid out, one below the other
    ASSERT_TRUE(WaitUntil([&] { return Card(2) != nullptr && Card(2)->y() > Card(1)->y() && Card(1)->y() > 0; }));

    QQuickItem *close = ItemsNamed(*Card(1), QStringLiteral("closeButton")).value(0);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(*close));
    ASSERT_EQ(holder->Control()->NotificationList()->rowCount(), 2);
    EXPECT_EQ(Shown(*overlay).value(0).value(0), QStringLiteral("Third"));
    EXPECT_EQ(Shown(*overlay).value(1).value(0), QStringLiteral("First"));
    // The close button lies on the card, so its click must not also reach the card and open the
    // page.
    EXPECT_TRUE(frame.visits.isEmpty());

    // Row 0 is Third. One click navigates, with the view model as parameter, and clears First as
    // well.
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(*Card(0)));
    ASSERT_EQ(frame.VisitedTypes(), QStringList{QStringLiteral("RecordPage")});
    EXPECT_EQ(frame.visits[0].parameter.ViewModel, &vm);
    EXPECT_EQ(holder->Control()->NotificationList()->rowCount(), 0);
}

TEST_F(HolderAloneTest, ThePointerHoldsTheOverlayAndTheFadeAfterItDropsThemAll)
{
    Add(QStringLiteral("First"));
    ASSERT_TRUE(WaitUntil([&] { return Card(0) != nullptr; }));
    QTest::mouseMove(&window, Centre(*Card(0)));
    ASSERT_TRUE(WaitUntil([&] { return holder->Control()->IsPointerEntered(); }));
    Add(QStringLiteral("Second"));
    Add(QStringLiteral("Third"));
    // Well past the fade: all three are still there.
    QTest::qWait(250);
    // The 250 ms are about three times the 80 ms of hold and fade.
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(holder->Control()->NotificationList()->rowCount(), 3);
    EXPECT_DOUBLE_EQ(overlay->opacity(), 1.0);

    QTest::mouseMove(&window, QPoint(590, 590));
    ASSERT_TRUE(WaitUntil([&] { return Collapsed(); }, 5s));
    EXPECT_FALSE(holder->Control()->IsPointerEntered());

    // Removing the only notification starts the fade, which collapses the overlay.
    overlay->setProperty("holdDuration", 60000);
    const auto only = Add(QStringLiteral("Fourth"));
    EXPECT_TRUE(overlay->isVisible());
    // The notification was added under the long hold, so it could not fade by itself; the short
    // one is for the countdown that the removal starts.
    overlay->setProperty("holdDuration", 40);
    module.RemoveNotification(only.get());
    // The list is empty at once; the overlay itself follows after the fade.
    EXPECT_EQ(holder->Control()->NotificationList()->rowCount(), 0);
    ASSERT_TRUE(WaitUntil([&] { return Collapsed(); }, 5s));
}

} // namespace
} // namespace Wavoret::Testing
