// The dashboard, the search box and the context menus as a person uses them in the running
// application against the stand-in: the service's start view, a query typed into the search box that
// reaches the service once, encoded, after the pause and shows stations, podcasts and a recording of
// the person's own; then a station's context menu, opened with the right mouse button, that starts
// recording the station and pins it as a desktop launcher. Run only inside the stand-in's start
// script under with-audio.sh.

#include "StandinAppFixture.h"
#include "common/FolderWorker.h"
#include "common/Localization.h"
#include "modules/controller/ControllersOperationModule.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::ShadowRecorderState;

constexpr auto STATION = "st-01";

class DashboardJourneyStandinTest : public StandinAppFixture {
protected:
    // The window's whole tree, with the overlay that holds menus.
    QQuickItem *Scene() const
    {
        QQuickItem *content = app->Window()->contentItem();
        return content->parentItem() != nullptr ? content->parentItem() : content;
    }

    // The visible menu entry with this text, once the menu has opened.
    QQuickItem *MenuEntry(const QString &text) const
    {
        QQuickItem *found = nullptr;
        WaitUntil([&] {
            for (QQuickItem *item : VisualTree(Scene())) {
                if (item->inherits("QQuickMenuItem") && item->property("text") == text && item->isVisible()) {
                    found = item;
                    return true;
                }
            }
            return false;
        }, 10s);
        return found;
    }

    void RightClick(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(app->Window(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(app->Window(), Qt::RightButton, Qt::NoModifier, at);
    }

    int RecorderState() const
    {
        const auto controller =
            page->ViewModel()->ControllersController()->GetControllerByControllerId(QString::fromLatin1(STATION));
        return controller && controller->StateOperator() && controller->StateOperator()->Status()
                   ? int(controller->StateOperator()->Status()->RecorderStateIndex())
                   : -1;
    }

    static QJsonArray Searches() { return StandinControl::Requests("/globalsearch/search"); }
};

TEST_F(DashboardJourneyStandinTest, SearchFindsTheDirectoryAndOwnRecordingsAndTheMenuRecordsAndPins)
{
    // A recording of the person's own whose name matches the query.
    ASSERT_TRUE(RunTask(Common::FolderWorker().CheckForFolderExisting()));
    const QString cutFolder =
        RunTask(Common::FolderWorker().GetFolderForRecording(QStringLiteral("radio"), QStringLiteral("individual"))).value();
    QFile own(QDir(cutFolder).filePath(QStringLiteral("The Loopers - Loop Anthem.mp3")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(QByteArray(4096, '\0'));
    own.close();

    ASSERT_NO_FATAL_FAILURE(Launch(DeviceFamily::DESKTOP));
    ASSERT_TRUE(WaitUntil([this] { return PageInFront() == QStringLiteral("DashboardPage"); }, 20s));
    ASSERT_NE(Entry(QStringLiteral("Loop FM")), nullptr) << "the service's start view";
    Screenshot("DashboardJourneyStandinTest-dashboard");

    // Typed as a person types: one search after the pause, every byte of the query encoded.
    StandinControl::Call("DELETE", "/requests");
    QQuickItem *box = VisibleNamed(FrontItem(), QStringLiteral("searchTextBox"));
    if (box == nullptr) {
        Click(VisibleNamed(FrontItem(), QStringLiteral("searchButton")));
        ASSERT_TRUE(WaitUntil([&] { return (box = VisibleNamed(FrontItem(), QStringLiteral("searchTextBox"))); }, 5s));
    }
    Click(box);
    for (const char key : {'l', 'o', 'o', 'p'})  // typed as a person types: no window overload of keyClicks
        QTest::keyClick(app->Window(), key, Qt::NoModifier, 60);
    ASSERT_TRUE(WaitUntil([] { return !Searches().isEmpty(); }, 10s)) << "a search reaches the service";
    QTest::qWait(1500);
    const QJsonArray searches = Searches();
    ASSERT_EQ(searches.size(), 1) << "one search for the whole query";
    // the transport writes unreserved letters plainly: the service reads the same query
    EXPECT_TRUE(searches[0][QStringLiteral("target")].toString().contains(QStringLiteral("query=loop")))
        << searches[0][QStringLiteral("target")].toString().toStdString();
    ASSERT_NE(Entry(QStringLiteral("Echo Valley")), nullptr) << "a station found";
    ASSERT_NE(Entry(QStringLiteral("Signal Hour")), nullptr) << "a podcast found";
    // the recordings' block comes last: scrolled to as a person scrolls
    for (QQuickItem *item : VisualTree(FrontItem())) {
        if (item->inherits("QQuickListView") && item->isVisible())
            QMetaObject::invokeMethod(item, "positionViewAtEnd");
    }
    ASSERT_NE(Entry(QStringLiteral("The Loopers - Loop Anthem")), nullptr) << "the person's own recording found";
    Screenshot("DashboardJourneyStandinTest-search");

    // A station's context menu on the radio page: start recording.
    ASSERT_NO_FATAL_FAILURE(OpenRadioPage());
    ASSERT_NO_FATAL_FAILURE(RightClick(Entry(QStringLiteral("Loop FM"))));
    QQuickItem *record = MenuEntry(Common::Localization::GetString(QStringLiteral("contextMenuStartRecording")));
    ASSERT_NE(record, nullptr) << "the station's context menu";
    Screenshot("DashboardJourneyStandinTest-menu");
    Click(record);
    EXPECT_TRUE(WaitUntil([this] {
        const int state = RecorderState();
        return state == int(ShadowRecorderState::RECORD_WAIT) || state == int(ShadowRecorderState::RECORDING);
    }, 20s)) << "recorder state " << RecorderState();

    // ... and pin it: a launcher that starts this station.
    ASSERT_NO_FATAL_FAILURE(RightClick(Entry(QStringLiteral("Loop FM"))));
    QQuickItem *pin = MenuEntry(Common::Localization::GetString(QStringLiteral("contextMenuPinTile")));
    ASSERT_NE(pin, nullptr);
    Click(pin);
    const QString launcher = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath(QStringLiteral("applications/wavoret-radio-%1.desktop").arg(QLatin1String(STATION)));
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(launcher); }, 10s)) << launcher.toStdString();
    QFile file(launcher);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(entry.contains(QStringLiteral("--radio=st-01"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("Name=Loop FM"))) << entry.toStdString();
}

} // namespace
} // namespace Wavoret::Testing
