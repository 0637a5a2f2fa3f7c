// The markup's states follow the triggers they name: a state applies when the value bound to its data
// trigger becomes the trigger's value, and the menu's layout follows the window's width.

#include "TempHome.h"
#include "common/settings/LocalSettings.h"
#include "views/QmlModules.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::Settings::LocalSettings;

// Loads a probe QML page into a 1000 by 700 window and reads the state names of its items after a
// property or the width changes. SetUp picks the desktop family and registers the QML modules
// before creating the page, because the markup's imports and triggers need both. The tests then
// walk through steps in order, so a step also checks that the state left by the one before gives
// way.
class TriggerStatesTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        Shared::Views::QmlModules::Register();
        window.resize(1000, 700);
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(WAVORET_TEST_QML_DIR "/TriggerStatesProbe.qml")));
        page.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(page, nullptr) << component.errorString().toStdString();
        page->setParentItem(window.contentItem());
    }

    QString StateOf(const char *name) const
    {
        // A missing item yields a text that no state is expected to have, so a renamed item cannot
        // pass for one in the default state "".
        const auto *item = page->findChild<QQuickItem *>(QLatin1String(name));
        return item != nullptr ? item->state() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    // Members are destroyed in reverse order: the page goes before the window that shows it and
    // the engine that created it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
};

TEST_F(TriggerStatesTest, AStateAppliesWhileTheBoundValueIsItsTriggersValue)
{
    const struct {
        int playerState;
        const char *state;
    } steps[] = {{200, ""}, {201, ""}, {203, "Playing"}, {204, ""}, {203, "Playing"}, {200, ""}};
    for (const auto &step : steps) {
        page->setProperty("playerState", step.playerState);
        EXPECT_EQ(StateOf("playButton"), QLatin1String(step.state)) << step.playerState;
    }
}

TEST_F(TriggerStatesTest, TheMenuLayoutFollowsTheWindowsWidth)
{
    EXPECT_EQ(StateOf("menu"), QStringLiteral("Inline"));
    // The steps sit on both sides of the limits: 900 and 899, 820 and 819, 548 and 547. The last
    // one jumps from the narrowest layout straight back to the widest.
    const struct {
        int width;
        const char *state;
    } steps[] = {{899, "CompactInline"}, {820, "CompactInline"}, {819, "CompactOverlay"},
                 {548, "CompactOverlay"}, {547, "Overlay"},      {900, "Inline"}};
    for (const auto &step : steps) {
        window.setWidth(step.width);
        EXPECT_EQ(StateOf("menu"), QLatin1String(step.state)) << step.width;
    }

    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    window.setWidth(1200);
    EXPECT_EQ(StateOf("menu"), QStringLiteral("Phone"));
}

} // namespace
} // namespace Wavoret::Testing
