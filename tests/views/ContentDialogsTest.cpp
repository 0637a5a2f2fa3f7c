// The content dialogs in a window, answered as a user would: the stored-files dialog stops only
// through its primary button, keeping the continuous recording exactly when the box is checked;
// the name dialogs confirm only a name in the box, as typed; the deletion only through its button.
// Screenshots of the stored-files dialog per family.

#include "Families.h"
#include "ProcessLogTest.h"
#include "TaskRunner.h"

#include "common/settings/LocalSettings.h"
#include "engine/box/StoredFile.h"
#include "engine/box/StreamFilesHolder.h"
#include "views/DialogService.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <functional>

namespace Wavoret::Testing {
namespace {

using Common::FinishRecordType;
using Wavoret::Controller::Stream::Streaming::StoredFile;
using Wavoret::Controller::Stream::Streaming::StreamFilesHolder;

// Makes a stored file with nothing set but its length, the one value these tests vary: 3720
// seconds is an hour and two minutes, 900 a quarter of an hour.
std::shared_ptr<StoredFile> FileOf(qint64 seconds)
{
    auto stored = std::make_shared<StoredFile>();
    stored->set_FileLengthInSeconds(seconds);
    return stored;
}

class ContentDialogsTest : public ProcessLogTest {
protected:
    // Leaves two holders for the tests to choose from: one with a continuous file alone, one with
    // a continuous file and two cut files. The stored-files cases expect the box to open checked
    // for the first and unchecked for the second.
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        Show({800, 600});
        continuousOnly.StreamContinueFiles().AddFile(FileOf(3720));
        withSongs.StreamContinueFiles().AddFile(FileOf(900));
        withSongs.StreamCutFiles().AddFile(FileOf(200));
        withSongs.StreamCutFiles().AddFile(FileOf(180));
    }

    // May be called again within a test: the new window is made before the old one is destroyed,
    // and host, a member, then moves to the new one.
    void Show(QSize size)
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        // This sets only the visual parent; the window does not own host and will not delete it.
        host.setParentItem(window->contentItem());
        host.setSize(size);
        window->show();
        ASSERT_TRUE(WaitUntil([&] { return window->isExposed(); }));
        window->requestActivate();
    }

    // The open dialog's element of that name, once the dialog shows; in the window's overlay.
    QObject *Element(const char *name)
    {
        QObject *found = nullptr;
        // The lambda stores each poll's hit in found, so the element is returned as soon as it
        // turns up, and null is returned if the wait runs out.
        WaitUntil([&] { return (found = Find(window->contentItem(), QLatin1String(name))) != nullptr; });
        return found;
    }
    // In the visual tree, where the overlay holds the dialog.
    static QQuickItem *Find(QQuickItem *item, QLatin1String name)
    {
        // Searches depth first, the item itself before its children, so of two elements with the
        // same name the earlier one in the tree is returned.
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = Find(child, name))
                return found;
        }
        return nullptr;
    }

    // Runs the dialog while act answers it; "escape" or a button's name.
    template <class T>
    std::optional<T> Answer(QCoro::Task<T> task, const char *action, const std::function<void()> &before = {})
    {
        // The timer has to be set before RunTask, which blocks until the dialog is answered; it
        // fires from the event loop running there. The lambda copies action and before, and having
        // the window as context cancels the call if the window goes first.
        QTimer::singleShot(50, window.get(), [this, action, before] {
            if (before)
                before();
            // Escape is sent to the window as a key. A button is answered by emitting its clicked
            // signal, which needs no position but would also work on a disabled button, so tests
            // that care about the enabled state read it in before.
            if (QLatin1String(action) == QLatin1String("escape"))
                QTest::keyClick(window.get(), Qt::Key_Escape);
            else
                QMetaObject::invokeMethod(Element(action), "clicked");
        });
        // The returned optional is a layer around the dialog's own answer: for a dialog that
        // itself answers with an optional, the caller gets one inside the other.
        return RunTask(std::move(task), 5s);
    }

    // The order of these members matters: dialogs is built from engine, so engine must stand above
    // it, and on destruction dialogs and host go before window and engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem host;
    Shared::Views::DialogService dialogs{engine};
    StreamFilesHolder continuousOnly;
    StreamFilesHolder withSongs;
};

TEST_F(ContentDialogsTest, OnlyThePrimaryButtonStopsAndTheCheckBoxDecidesWhatIsKept)
{
    // The rows pair each way of answering with both states of the box. In "songs: checked" the box
    // opens unchecked, is set to true, and the primary button gives SAVE_CONTINUE; in the "escape"
    // row the box is set to true as well, yet the result is UNSET.
    const struct {
        const char *what;
        bool songs;
        bool checkedAtFirst;
        std::optional<bool> check;  // set before answering; as it opened otherwise
        const char *action;
        FinishRecordType result;
    } cases[] = {
        {"kept as offered", false, true, std::nullopt, "primaryButton", FinishRecordType::SAVE_CONTINUE},
        {"unchecked", false, true, false, "primaryButton", FinishRecordType::DO_NOT_SAVE_CONTINUE},
        {"songs: dropped as offered", true, false, std::nullopt, "primaryButton",
         FinishRecordType::DO_NOT_SAVE_CONTINUE},
        {"songs: checked", true, false, true, "primaryButton", FinishRecordType::SAVE_CONTINUE},
        {"secondary button", false, true, true, "secondaryButton", FinishRecordType::UNSET},
        {"escape", true, false, true, "escape", FinishRecordType::UNSET},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as the opposite of what is expected, so the comparison below fails if the lambda
        // never got to read the box.
        bool checkedAtFirst = !c.checkedAtFirst;
        const auto result = Answer(dialogs.ShowStoredFilesDialog(&host, c.songs ? &withSongs : &continuousOnly),
                                   c.action, [&] {
                                       QObject *box = Element("saveContineCheckBox");
                                       checkedAtFirst = box->property("checked").toBool();
                                       if (c.check)
                                           box->setProperty("checked", *c.check);
                                   });
        EXPECT_EQ(checkedAtFirst, c.checkedAtFirst);
        // The result is an optional compared with a plain value; an empty one equals no value, so
        // a missing answer cannot pass for UNSET.
        EXPECT_EQ(result, c.result);
    }
    // shown nowhere: the recording goes on
    QQuickItem orphan;
    // Nobody answers here: the item is in no window, and the call has to come back by itself
    // within the second.
    EXPECT_EQ(RunTask(dialogs.ShowStoredFilesDialog(&orphan, &withSongs), 1s), FinishRecordType::UNSET);
}

TEST_F(ContentDialogsTest, ANameIsConfirmedAsTypedAndOnlyWhileTheBoxHoldsText)
{
    // No old name stands for a new list, whose box is expected to open empty with the primary
    // button disabled. In the first row a single space is enough to enable the button, and it
    // comes back untrimmed.
    const struct {
        const char *what;
        std::optional<QString> oldName;
        const char *typed;  // null: left as it opened
        bool enabledAtFirst;
        bool enabledAtAnswer;
        const char *action;
        std::optional<QString> result;
    } cases[] = {
        {"new list, one space", std::nullopt, " ", false, true, "primaryButton", QStringLiteral(" ")},
        {"new list, cancelled", std::nullopt, "Jazz", false, true, "secondaryButton", std::nullopt},
        {"rename unchanged", QStringLiteral("Jazz"), nullptr, true, true, "primaryButton", QStringLiteral("Jazz")},
        {"rename cleared", QStringLiteral("Jazz"), "", true, false, "escape", std::nullopt},
        {"rename, escape", QStringLiteral("Jazz"), "Blues", true, true, "escape", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags start opposite to the expected values, so a lambda that did not run shows up
        // as a failure.
        bool enabledAtFirst = !c.enabledAtFirst;
        bool enabledAtAnswer = !c.enabledAtAnswer;
        QString shownName;
        const auto result = Answer(dialogs.ShowFavlistNameDialog(&host, c.oldName), c.action, [&] {
            QObject *primary = Element("primaryButton");
            QObject *box = Element("favlistName");
            // The opening state must be read before the text is replaced below; the enabled state
            // is read a second time afterwards.
            enabledAtFirst = primary->property("enabled").toBool();
            shownName = box->property("text").toString();
            // The pointer is tested, not the text: null leaves the box alone, while the empty
            // string of "rename cleared" is written and empties it.
            if (c.typed)
                box->setProperty("text", QString::fromUtf8(c.typed));
            enabledAtAnswer = primary->property("enabled").toBool();
        });
        EXPECT_EQ(shownName, c.oldName.value_or(QString()));
        EXPECT_EQ(enabledAtFirst, c.enabledAtFirst);
        EXPECT_EQ(enabledAtAnswer, c.enabledAtAnswer);
        // The outer optional says whether the dialog finished at all, the inner one whether a name
        // was confirmed. Without this check the next line would dereference an empty optional when
        // there is no answer.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.result);
    }
}

TEST_F(ContentDialogsTest, ADeletionIsConfirmedOnlyThroughItsButton)
{
    for (const auto &[action, confirmed] :
         {std::pair{"command0", true}, std::pair{"command1", false}, std::pair{"escape", false}}) {
        SCOPED_TRACE(action);
        // An empty optional is not equal to false, so a dialog that gave no answer does not count
        // as a refusal.
        EXPECT_EQ(Answer(dialogs.ShowDeleteFavlistDialog(&host), action), confirmed);
    }
}

TEST_F(ContentDialogsTest, ScreenshotsOfTheStoredFilesDialogPerFamily)
{
    // Saving an image does not create directories, so the path is made first, with its parents.
    QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
    for (const Family &f : FAMILIES) {
        SCOPED_TRACE(f.name);
        // The family is set before the window and the dialog are made, so that both are created
        // under it.
        Common::Settings::LocalSettings::SetDeviceFamily(f.family);
        Show(f.window);
        const auto result = Answer(dialogs.ShowStoredFilesDialog(&host, &withSongs), "secondaryButton", [&] {
            auto *dialog = qobject_cast<QQuickItem *>(Element("headerText"));
            // A failed assertion leaves only this lambda; Answer still presses the secondary
            // button afterwards and the dialog closes.
            ASSERT_NE(dialog, nullptr);
            // Despite the variable's name, the area measured is that of the headerText element,
            // turned into window coordinates; the next line requires all of it to lie within the
            // window.
            const QRectF area = dialog->mapRectToScene(QRectF(QPointF(), dialog->size()));
            EXPECT_TRUE(QRectF(QPointF(), QSizeF(f.window)).contains(area));
            // This runs inside Answer's timer call, so the wait keeps the dialog open and counts
            // towards the 5 seconds Answer allows.
            QTest::qWait(300);
            EXPECT_TRUE(window->grabWindow().save(
                QStringLiteral(WAVORET_SCREENS_DIR "/SaveStoredFilesContentDialog-%1.png").arg(f.name)));
        });
        EXPECT_EQ(result, FinishRecordType::UNSET);
    }
}

} // namespace
} // namespace Wavoret::Testing
