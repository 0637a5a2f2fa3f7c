// Qt's application state in place of the platform's suspend, resume and background events.

#include "AppFixture.h"
#include "common/HouseKeeper.h"

#include <vector>

namespace Wavoret::Testing {
namespace {

using Common::AppLifeCircleState;
using Common::HouseKeeper;

// One launched App is fed sequences of Qt states by direct calls, and the result is read from
// HouseKeeper's life cycle state and from the log entries each sequence adds. The rows share that
// App, so every row has to begin in the foreground.
class ApplicationStateTest : public AppFixture {};

TEST_F(ApplicationStateTest, HiddenAndSuspendedAreTheBackgroundAndAWindowWithoutFocusIsNot)
{
    struct Case {
        const char *name;
        std::vector<Qt::ApplicationState> states;
        AppLifeCircleState after;
        int entered;
        int left;
    };
    const Case cases[] = {
        {"focus lost", {Qt::ApplicationInactive}, AppLifeCircleState::FOREGROUND, 0, 0},
        {"hidden", {Qt::ApplicationHidden}, AppLifeCircleState::BACKGROUND, 1, 0},
        {"hidden twice, then shown", {Qt::ApplicationHidden, Qt::ApplicationHidden, Qt::ApplicationActive},
         AppLifeCircleState::FOREGROUND, 1, 1},
        {"suspended, resumed without focus", {Qt::ApplicationSuspended, Qt::ApplicationInactive},
         AppLifeCircleState::FOREGROUND, 1, 1},
    };
    App app(engine, FakePages());
    ASSERT_TRUE(RunTask(app.OnLaunched({})));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Length in characters, the unit mid() takes below, so entries of earlier rows are not
        // counted.
        const qsizetype before = LogText().size();
        for (const Qt::ApplicationState state : c.states) {
            app.OnApplicationStateChanged(state);
        }
        EXPECT_EQ(HouseKeeper::ApplicationLifeCircleState(), c.after);
        const QString added = LogText().mid(before);
        EXPECT_EQ(added.count(QStringLiteral("App entered background")), c.entered) << added.toStdString();
        EXPECT_EQ(added.count(QStringLiteral("App leaving background")), c.left) << added.toStdString();
        // Brings the application back after a row that ends in the background, such as "hidden".
        app.OnApplicationStateChanged(Qt::ApplicationActive);
    }
    // A resume opens the log again on the same file.
    EXPECT_FALSE(QFile::exists(LogFolder() + QStringLiteral("/log-2.txt")));
}

} // namespace
} // namespace Wavoret::Testing
