// The real dialogs over a page in a window, answered as a user would: OK without typing is an empty
// answer, Cancel and Escape are none; a message dialog yields the command clicked, and Escape its
// cancel command.

#include "ProcessLogTest.h"
#include "TaskRunner.h"
#include "views/DialogService.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace Wavoret::Testing {
namespace {

using Shared::Views::DialogService;
using Input = Shared::Views::IDialogService::Input;

// Opens dialogs in a real window and plays the user while the test waits for the answer. The
// fixture shows a window with host in it as the page. Answer queues the user's act on a timer and
// then runs the dialog's task; the act finds the inputs and buttons through Element and fills,
// clicks or presses Escape. The act has to be queued first, because the test gets control back
// only when the task has ended or its time has run out. The last test goes without the act, as its
// dialogs must answer by themselves.
class DialogServiceTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        window.resize(800, 600);
        // This is what gives host a window; the orphan item of the last test lacks exactly this
        // step.
        host.setParentItem(window.contentItem());
        host.setSize(window.size());
        window.show();
        ASSERT_TRUE(WaitUntil([&] { return window.isExposed(); }));
        window.requestActivate();
    }

    // The open dialog's element of that name, once the dialog shows.
    QObject *Element(const QString &name)
    {
        QObject *found = nullptr;
        // The condition stores each search's outcome in found, so the element is kept when the
        // wait succeeds and null is returned when it runs out.
        WaitUntil([&] { return (found = Find(window.contentItem(), name)) != nullptr; });
        return found;
    }

    // In the visual tree: the dialog lives in the window's overlay.
    static QObject *Find(QQuickItem *item, const QString &name)
    {
        // The item is tested before its children, so with equal names the outermost one along a
        // branch wins.
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = Find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // Runs the dialog while act answers it.
    template <class T>
    std::optional<T> Answer(QCoro::Task<T> task, const std::function<void()> &act)
    {
        // A QCoro task starts running when it is called, so the dialog is already on its way when
        // the timer is set. The window is the timer's context: were it destroyed first, the act
        // would not run.
        QTimer::singleShot(50, &window, act);
        return RunTask(std::move(task), 5s);
    }

    // Declared first and so destroyed last: dialogs keeps using this engine, and host leaves the
    // window before the window itself goes.
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem host;
    DialogService dialogs{engine};
};

TEST_F(DialogServiceTest, APromptAnswersItsTextAfterOkAndNothingAfterCancelOrEscape)
{
    const struct {
        Input input;
        // Null means the box is left alone, so Element is not asked for an inputBox, which matters
        // for Input::None.
        const char *typed;
        const char *action;  // a button's name, or "escape"
        // No value means the dialog was dismissed; an empty text means it was confirmed with
        // nothing typed.
        std::optional<QString> answer;
    } cases[] = {
        {Input::Text, nullptr, "okButton", QStringLiteral("")},
        {Input::Text, "Jazz", "okButton", QStringLiteral("Jazz")},
        {Input::Password, "secret", "okButton", QStringLiteral("secret")},
        {Input::Password, "secret", "cancelButton", std::nullopt},
        {Input::Text, "Jazz", "escape", std::nullopt},
        {Input::None, nullptr, "okButton", QStringLiteral("")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.typed ? std::string(" after ") + c.typed : std::string()));
        // Yields an optional within an optional: the outer one tells whether the task ended in
        // time, the inner one is the dialog's own answer. Hence the two separate checks below.
        auto answer = Answer(dialogs.ShowContentDialog(&host, QStringLiteral("Title"), QStringLiteral("Message"),
                                                       c.input),
                             [&] {
                                 if (c.typed) {
                                     Element(QStringLiteral("inputBox"))->setProperty("text", QLatin1String(c.typed));
                                 }
                                 if (QLatin1String(c.action) == QLatin1String("escape")) {
                                     QTest::keyClick(&window, Qt::Key_Escape);
                                 } else {
                                     // Invoking a signal by name emits it, so the click does not
                                     // depend on where the button lies.
                                     QMetaObject::invokeMethod(Element(QLatin1String(c.action)), "clicked");
                                 }
                             });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.answer);
        if (c.answer) {
            EXPECT_FALSE(c.answer->isNull());
        }
    }
}

TEST_F(DialogServiceTest, AMessageDialogYieldsTheCommandClickedAndItsCancelCommandOnEscape)
{
    // The position in this list is the answer: command1 is "Choose" and yields 1. The 2 passed
    // last points at "Cancel", the answer expected for Escape.
    const QStringList commands{QStringLiteral("Fix"), QStringLiteral("Choose"), QStringLiteral("Cancel")};
    auto clicked = Answer(dialogs.ShowMessageDialog(&host, QStringLiteral("Title"), QStringLiteral("Content"),
                                                    commands, 0, 2),
                          [&] { QMetaObject::invokeMethod(Element(QStringLiteral("command1")), "clicked"); });
    // Compares an optional with a number: a task that ran out of time holds no value and fails
    // here too.
    EXPECT_EQ(clicked, 1);
    auto escaped = Answer(dialogs.ShowMessageDialog(&host, QStringLiteral("Title"), QStringLiteral("Content"),
                                                    commands, 0, 2),
                          [&] { QTest::keyClick(&window, Qt::Key_Escape); });
    EXPECT_EQ(escaped, 2);
}

TEST_F(DialogServiceTest, ADialogWithNoWindowToShowInAnswersAtOnce)
{
    // Never given a parent item, so it belongs to no window.
    QQuickItem orphan;
    EXPECT_EQ(RunTask(dialogs.ShowMessageDialog(&orphan, QStringLiteral("T"), QStringLiteral("C"),
                                                {QStringLiteral("OK")}, 0, 0),
                      1s),
              0);
    const auto prompt =
        RunTask(dialogs.ShowContentDialog(&orphan, QStringLiteral("T"), QStringLiteral("M"), Input::Text), 1s);
    ASSERT_TRUE(prompt.has_value());
    // The same answer as Cancel: the caller need not treat the lack of a window separately.
    EXPECT_FALSE(prompt->has_value());
}

} // namespace
} // namespace Wavoret::Testing
