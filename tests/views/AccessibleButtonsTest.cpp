// The buttons that show only an icon are known to assistive technology by their names, as Qt's
// accessibility interfaces give them from the window down, at the place where a click acts: the
// shell's menu toggle and page buttons and the footer's player bar on both main pages, and the
// station's media buttons.

#include "ControlFixture.h"
#include "Families.h"
#include "ProcessLogTest.h"
#include "TaskRunner.h"
#include "common/Localization.h"
#include "common/settings/LocalSettings.h"
#include "views/LogoImageProvider.h"
#include "views/MainPage.h"
#include "views/MainPageXbox.h"
#include "views/CustomUIControls/SingleRadioViewControl.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::Localization;
using Shared::Views::MainPageBase;

// Every interface below one, depth first.
void Collect(QAccessibleInterface *parent, QList<QAccessibleInterface *> &found)
{
    for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child != nullptr && child->isValid()) {
            found << child;
            Collect(child, found);
        }
    }
}

class AccessibleButtonsTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
    }
    void TearDown() override
    {
        page.reset();
        ProcessLogTest::TearDown();
    }

    void Show(DeviceFamily family, QSize size)
    {
        Common::Settings::LocalSettings::SetDeviceFamily(family);
        if (family == DeviceFamily::XBOX)
            page = std::make_unique<Shared::Views::MainPageXbox>(engine, nullptr);
        else
            page = std::make_unique<Shared::Views::MainPage>(engine, nullptr);
        window.resize(size);
        page->PageItem()->setParentItem(window.contentItem());
        page->PageItem()->setSize(size);
        window.show();
        ASSERT_TRUE(WaitUntil([&] { return window.isExposed(); }));
        // The player bar shows the footer's buttons.
        auto *vm = page->ViewModel();
        vm->PlaybackController()->ActivateModule(vm->SessionController(), vm->RequestController(),
                                                 vm->ControllersController(), vm->FrameNavigator(),
                                                 vm->NavigationController());
        vm->PlaybackController()->States()->set_IsFooterVisible(true);
        QCoreApplication::processEvents();
    }

    // The interface of that role and name, found from the window down; null when there is none.
    QAccessibleInterface *Named(QAccessible::Role role, const QString &name)
    {
        QList<QAccessibleInterface *> all;
        Collect(QAccessible::queryAccessibleInterface(&window), all);
        for (QAccessibleInterface *iface : all) {
            if (iface->role() == role && iface->text(QAccessible::Name) == name)
                return iface;
        }
        return nullptr;
    }
    // The item of that objectName, found by its accessible name: its name is the key's text.
    void ExpectNamed(QAccessible::Role role, const char *objectName, const char *key)
    {
        const QString name = Localization::GetString(QLatin1String(key));
        ASSERT_FALSE(name.isEmpty()) << key;
        QAccessibleInterface *iface = Named(role, name);
        ASSERT_NE(iface, nullptr) << objectName << " as " << name.toStdString();
        EXPECT_EQ(iface->object()->objectName(), QLatin1String(objectName)) << name.toStdString();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<MainPageBase> page;
};

TEST_F(AccessibleButtonsTest, TheShellAndTheFooterNameTheirIconButtonsAndAPressActs)
{
    Show(DeviceFamily::DESKTOP, {600, 700});
    // In this width the pane is a strip of icons; the toggle is one of the menu's entries.
    ExpectNamed(QAccessible::RadioButton, "NavigationMenu_HomeButton", "mainPage_menuButton");
    for (const auto &[objectName, key] : std::initializer_list<std::pair<const char *, const char *>>{
             {"homeButton", "mainPage_homeButton"},
             {"radioButton", "mainPage_radioButton"},
             {"recordingButton", "mainPage_recordingButton"},
             {"settingsButton", "mainPage_settingsButton"},
             {"signinButton", "mainPage_signinButton"}})
        ExpectNamed(QAccessible::RadioButton, objectName, key);
    ExpectNamed(QAccessible::Button, "previousButton", "player_previous");
    ExpectNamed(QAccessible::Button, "playPauseStopButton", "player_play");
    ExpectNamed(QAccessible::Button, "nextButton", "player_next");
    ExpectNamed(QAccessible::Slider, "volumeSlider", "player_volume");

    // Where the interface says the toggle is, a click opens the pane. (Its press action needs an
    // assistive technology listening, which the offscreen platform never has.)
    auto &splitView = page->ViewModel()->PaneShell()->SplitView();
    ASSERT_FALSE(splitView.IsPaneOpen());
    // Nothing starts here: the start's blocking message would take the click.
    ASSERT_TRUE(RunTask(page->ViewModel()->MessageShowing()->HideMessageProgress()));
    QAccessibleInterface *toggle =
        Named(QAccessible::RadioButton, Localization::GetString(QStringLiteral("mainPage_menuButton")));
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {}, window.mapFromGlobal(toggle->rect().center()));
    EXPECT_TRUE(splitView.IsPaneOpen());
}

TEST_F(AccessibleButtonsTest, TheConsolesPageButtonsAndFooterHaveTheirNames)
{
    Show(DeviceFamily::XBOX, {1920, 1080});
    ExpectNamed(QAccessible::RadioButton, "homeButton", "mainPage_homeButton");
    ExpectNamed(QAccessible::RadioButton, "settingsButton", "mainPage_settingsButton");
    ExpectNamed(QAccessible::Button, "nextButton", "player_next");
    ExpectNamed(QAccessible::Slider, "volumeSlider", "player_volume");
}

TEST_F(AccessibleButtonsTest, TheStationsMediaButtonsHaveTheirNames)
{
    using Shared::Views::SingleRadioViewControl;
    Common::Settings::LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    ControlWithBackend<SingleRadioViewControl> station(
        engine, QStringLiteral("Views/CustomUIControls/SingleRadioViewControl.qml"),
        std::make_unique<SingleRadioViewControl>());
    auto *item = qobject_cast<QQuickItem *>(station.Root());
    ASSERT_NE(item, nullptr);
    window.resize(1000, 500);
    item->setParentItem(window.contentItem());
    item->setSize({1000, 500});
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.isExposed(); }));

    ExpectNamed(QAccessible::Button, "audioVolume", "player_volume");
    ExpectNamed(QAccessible::Button, "previousButton", "singleRadioControl_previous");
    ExpectNamed(QAccessible::Button, "playPauseButton", "player_play");
    ExpectNamed(QAccessible::Button, "nextButton", "singleRadioControl_next");
    ExpectNamed(QAccessible::Button, "recordButton", "recordButton_Record");
    item->setParentItem(nullptr);
}

} // namespace
} // namespace Wavoret::Testing
