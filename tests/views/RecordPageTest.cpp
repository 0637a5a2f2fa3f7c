// The recordings page over a root view model and real folders of small tagged recordings: the list
// newest first with artist and title, a refresh on the recorder's new-file notice, deletion through
// the user's answer, the empty state, opening a file and its folder, and screenshots per family.

#include "../viewmodels/NavigationFixture.h"
#include "../viewmodels/RecordingFiles.h"
#include "Families.h"
#include "LinkCatcher.h"

#include "common/settings/LocalSettings.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "views/LogoImageProvider.h"
#include "views/PageFactory.h"
#include "views/RecordPage.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::FrameName;
using Common::Settings::LocalSettings;
using Files = RecordingFiles;
using Shared::Views::RecordPage;

// Writes small recordings into the recorder's folders, shows the page over them and checks the
// rows on screen and what clicks do to the files, the dialog and the frame. Show returns once the
// folders have been listed, but the rows are created later, so tests wait for the row count before
// they read a row. Questions to the user are answered from a list that the tests fill beforehand.
// Descendants walks the tree of visual children, which is where a list view puts its rows, and
// collects the visible items of one name at any depth.
QList<QQuickItem *> Descendants(QQuickItem *item, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            found << child;
        found << Descendants(child, objectName);
    }
    return found;
}

// Replaces the fixture's message dialog with one that notes each title and answers by itself, and
// adds helpers that read rows from top to bottom.
class RecordPageTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
        Shared::ViewModel::NavigationLinks links;
        // Each question uses up one prepared answer. With none left it returns the cancel index,
        // so a question that a test did not expect counts as refused.
        links.ShowMessageDialog = [this](QString title, QString, QStringList, int, int cancelIndex) -> QCoro::Task<int> {
            asked.append(title);
            co_return answers.isEmpty() ? cancelIndex : answers.takeFirst();
        };
        Activate(std::move(links));
    }

    void TearDown() override
    {
        // The page's item lives in the window's scene and the page holds a pointer to root, so the
        // order is page, window, fixture.
        page.reset();
        window.reset();
        NavigationFixture::TearDown();
    }

    // The page filling a window of that size, once it has listed the folders.
    void Show(QSize size = {1000, 700})
    {
        // Show may run several times in one test, as the screenshots do. The old page has to go
        // before the window its item sits in is replaced.
        page.reset();
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        page = std::make_unique<RecordPage>(engine);
        ASSERT_NE(page->PageItem(), nullptr);
        page->PageItem()->setParentItem(window->contentItem());
        page->PageItem()->setSize(size);
        window->show();
        page->NavigatedTo({&root, nullptr, QString()});
        ASSERT_TRUE(WaitUntil([this] { return page->RecordNavigation()->FirstTimeRefreshed(); }));
    }

    // Unlike Descendants this also finds hidden items, which the checks on visibility need.
    QQuickItem *Item(const char *name) const { return page->PageItem()->findChild<QQuickItem *>(QLatin1String(name)); }

    // The rows the list shows, top first.
    QList<QQuickItem *> Rows() const
    {
        QList<QQuickItem *> rows = Descendants(page->PageItem(), QStringLiteral("recordedFileRow"));
        // The order of child items says nothing about their place on screen, so the rows are
        // sorted by y. That works because all rows share one parent, to which y is relative.
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return rows;
    }
    // Gives null both for a missing part and for a hidden one, so a non-null result also means the
    // part is visible.
    static QQuickItem *Part(QQuickItem *row, const char *name)
    {
        const auto parts = Descendants(row, QLatin1String(name));
        return parts.isEmpty() ? nullptr : parts.first();
    }
    // A missing part reads as an empty text, so a comparison fails with both values printed
    // instead of the test crashing.
    static QString Text(QQuickItem *row, const char *name)
    {
        QQuickItem *part = Part(row, name);
        return part ? part->property("text").toString() : QString();
    }
    QStringList Names() const
    {
        QStringList names;
        for (QQuickItem *row : Rows())
            names.append(Text(row, "recordedFileName"));
        return names;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<RecordPage> page;
    QStringList asked;
    // Hides the fixture's member of the same name, which queues service answers. Here the numbers
    // are the button indexes that the dialog returns.
    QList<int> answers;
};

TEST_F(RecordPageTest, TheRecordingsMenuOpensThisPage)
{
    auto created = Shared::Views::PageFactory::Create(Shared::Views::PageFactory::TypeOf(FrameName::RECORD), engine);
    EXPECT_NE(dynamic_cast<RecordPage *>(created.get()), nullptr);
}

TEST_F(RecordPageTest, ListsTheSongsNewestFirstAndRefreshesOnTheNewFileNotice)
{
    Files::Mp3(Files::CutFolder(), QStringLiteral("one.mp3"),
               Files::Tags(QStringLiteral("The Loopbacks"), QStringLiteral("Localhost Blues"), QStringLiteral("Standin FM")));
    // Written after the tagged song and therefore expected above it. It has no tags, so its row
    // shows the file name without the extension.
    Files::Mp3(Files::StreamFolder(), QStringLiteral("Standin FM stream.mp3"), {}, 65 * 60'000);
    Show();
    EXPECT_TRUE(root.PaneShell()->RecordItem()->IsItemActive());
    ASSERT_TRUE(WaitUntil([this] { return Rows().size() == 2; }));
    EXPECT_EQ(Names(), (QStringList{"Standin FM stream", "The Loopbacks - Localhost Blues"}));
    // The length was given as 65 times 60,000 milliseconds, which is 65 minutes and reads as
    // 1:05:00.
    EXPECT_TRUE(Text(Rows()[0], "recordedFileDetail").contains(QLatin1String("1:05:00")));
    EXPECT_TRUE(Text(Rows()[1], "recordedFileDetail").contains(QLatin1String("Standin FM")));
    EXPECT_FALSE(Item("emptyRecordingtextBlock")->isVisible());

    // the recorder cut a new song while the page is in front
    Files::Mp3(Files::CutFolder(), QStringLiteral("two.mp3"),
               Files::Tags(QStringLiteral("Null Sink"), QStringLiteral("Monitor Song")));
    // No recorder runs in the test, so the notice is sent by hand once the file is in place. The
    // page has to list the folders again without being navigated to.
    Controller::ControllerStatusUpdater::Instance().NotifyAboutNewFileCreated(Common::ControllerType::RADIO, true);
    ASSERT_TRUE(WaitUntil([this] { return Rows().size() == 3; }));
    EXPECT_EQ(Names().first(), QLatin1String("Null Sink - Monitor Song"));
}

TEST_F(RecordPageTest, ARowIsDeletedOnlyAfterTheUsersYes)
{
    const QString path = Files::Mp3(Files::CutFolder(), QStringLiteral("song.mp3"));
    Show();
    ASSERT_TRUE(WaitUntil([this] { return Rows().size() == 1; }));
    // The refusal comes first, because the file and its row have to survive it for the second case
    // to have something to delete.
    const struct {
        int answer;
        bool gone;
    } cases[] = {{0, false}, {1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        asked.clear();
        answers = {c.answer};
        // Looked up anew in each round, since the list may have built new rows in the meantime.
        QQuickItem *button = Part(Rows().first(), "deleteRecordedFileButton");
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        ASSERT_TRUE(WaitUntil([this] { return !asked.isEmpty(); }));
        EXPECT_EQ(asked, QStringList{"Delete cut song"});
        // One condition covers both cases. After a yes it waits until the file is gone; after a no
        // it holds as long as the file exists, since true differs from false.
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(path) != c.gone; }));
        ASSERT_TRUE(WaitUntil([&] { return Rows().size() == (c.gone ? 0 : 1); }));
    }
    // nothing left: the empty text instead of the list
    ASSERT_TRUE(WaitUntil([this] { return Item("emptyRecordingtextBlock")->isVisible(); }));
    EXPECT_FALSE(Item("groupsPartStackPanel")->isVisible());
}

TEST_F(RecordPageTest, ASelectedFileOpensToPlayAndAFolderOpensInTheFileManager)
{
    Files::Mp3(Files::CutFolder(), QStringLiteral("song.mp3"));
    Show();
    ASSERT_TRUE(WaitUntil([this] { return Rows().size() == 1; }));
    // Forgets the visits made so far, so that the last one can only come from the click.
    frame.visits.clear();
    // A real mouse click, so it also checks that the row takes the input. The point is given in
    // the row's own coordinates, inside the row and off its delete button, and then mapped to the
    // window.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, Rows().first()->mapToScene(QPointF(100, 20)).toPoint());
    ASSERT_TRUE(WaitUntil([this] { return !frame.visits.isEmpty(); }));
    EXPECT_EQ(frame.visits.last().pageType, QStringLiteral("page-%1").arg(int(FrameName::SINGLE_LOCAL)));
    EXPECT_EQ(frame.visits.last().parameter.PageKey, QLatin1String("immediately_start_to_play"));
    const auto entity = std::dynamic_pointer_cast<Types::Local::BroadcastLocalSingleFileEntity>(
        frame.visits.last().parameter.Answer->BroadcastSingleViewAnswer());
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->file()->fullName(), QLatin1String("song.mp3"));

    // Has to exist before the click, since it is what records the opened address.
    LinkCatcher links({QStringLiteral("file")});
    QMetaObject::invokeMethod(Item("showMoreStreamFiles"), "clicked");
    ASSERT_TRUE(WaitUntil([&] { return !links.opened.isEmpty(); }));
    // Compared as directories and not as text, so that a trailing slash or another spelling of the
    // same path makes no difference.
    EXPECT_EQ(QDir(links.opened.first().toLocalFile()), QDir(Files::StreamFolder()));
}

TEST_F(RecordPageTest, ScreenshotsPerFamily)
{
    Files::Mp3(Files::StreamFolder(), QStringLiteral("Standin FM 2024-05-01 20-00.mp3"), {}, 65 * 60'000);
    Files::Mp3(Files::CutFolder(), QStringLiteral("a.mp3"),
               Files::Tags(QStringLiteral("The Loopbacks"), QStringLiteral("Localhost Blues"), QStringLiteral("Standin FM")));
    Files::Mp3(Files::CutFolder(), QStringLiteral("b.mp3"),
               Files::Tags(QStringLiteral("Null Sink"), QStringLiteral("Monitor Song"), QStringLiteral("Standin FM")));
    for (const Family &f : FAMILIES) {
        SCOPED_TRACE(f.name);
        // Set before Show, so that the new page is built for this family from the start.
        LocalSettings::SetDeviceFamily(f.family);
        Show(f.window);
        ASSERT_TRUE(WaitUntil([this] { return Rows().size() == 3; }));
        const QRectF windowArea(QPointF(), QSizeF(f.window));
        for (QQuickItem *row : Rows()) {
            for (const char *name : {"recordedFileName", "recordedFileDetail", "deleteRecordedFileButton"}) {
                QQuickItem *item = Part(row, name);
                ASSERT_NE(item, nullptr) << name;
                // The whole rectangle has to lie within the window, so a text or button that is
                // cut off at an edge fails too.
                EXPECT_TRUE(windowArea.contains(item->mapRectToScene(QRectF(QPointF(), item->size())))) << name;
            }
        }
        QTest::qWait(200);
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/RecordPage-%1.png").arg(f.name)));
    }
}

} // namespace
} // namespace Wavoret::Testing
