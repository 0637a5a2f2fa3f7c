// The footer player bar on both main pages: hidden until the playback module shows the footer, then
// the footer unit's station with its texts and central icon; the volume goes to the player and the
// settings. Screenshots of the bar per family go to screens/.

#include "ProcessLogTest.h"
#include "TaskRunner.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "views/LogoImageProvider.h"
#include "views/MainPage.h"
#include "views/MainPageXbox.h"

#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QDir>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::Views::MainPageBase;

// Follows data both ways between the playback controller and the bar's QML elements. For each
// family a page is built and its playback module activated with the page's own controllers; then
// the page is put in a shown window, the station built here is set as the footer unit, and the
// elements are read back by object name. The volume test goes the other way, from the slider to
// the player and the stored setting. Activation comes before anything else is asked of the module,
// and the footer's data before its visibility.
std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity> Station()
{
    auto track = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
    track->set_artist(QStringLiteral("The Loopbacks"));
    track->set_title(QStringLiteral("Localhost Blues"));
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(QStringLiteral("mp3-1"));
    stream->set_name(QStringLiteral("Standin FM"));
    auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
    data->set_stream(stream);
    data->set_currentlyPlaying(track);
    auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
    station->set_data(data);
    station->set_isNextEnabled(true);
    station->set_isPreviousEnabled(true);
    return station;
}

class FooterPlayerControlTest : public ProcessLogTest {
protected:
    std::unique_ptr<MainPageBase> Page(DeviceFamily family)
    {
        // Stored before the page is built, so the page is created with its family already in
        // place. The setting is shared, and each call replaces the one before.
        Settings::LocalSettings::SetDeviceFamily(family);
        // Only the console has a page class of its own; desktop and phone share MainPage and
        // differ by the stored family and the window size.
        if (family == DeviceFamily::XBOX)
            return std::make_unique<Shared::Views::MainPageXbox>(engine, nullptr);
        return std::make_unique<Shared::Views::MainPage>(engine, nullptr);
    }
    static QObject *Element(const MainPageBase &page, const char *name)
    {
        // Searches the whole object tree below the page item and gives null when no object has the
        // name. Plain QObject is enough, as the tests go through properties and signals by name.
        return page.PageItem()->findChild<QObject *>(QLatin1String(name));
    }

    void SetUp() override
    {
        ProcessLogTest::SetUp();
        // Installed on the engine before a page is created, so that the provider is there from the
        // page's first load.
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
    }

    // A member, so it outlives the pages, which are locals of the tests.
    QQmlEngine engine;
};

TEST_F(FooterPlayerControlTest, TheBarShowsTheFooterStationOnEachFamily)
{
    const struct {
        DeviceFamily family;
        const char *name;
        QSize size;
    } families[] = {
        {DeviceFamily::DESKTOP, "desktop", {1280, 720}},
        {DeviceFamily::MOBILE, "phone", {400, 800}},
        {DeviceFamily::XBOX, "console", {1920, 1080}},
    };
    for (const auto &f : families) {
        SCOPED_TRACE(f.name);
        auto page = Page(f.family);
        auto *playback = page->ViewModel()->PlaybackController();
        auto *vm = page->ViewModel();
        // All five arguments come from the page's own view model, so the module works on the same
        // controllers as the page shown.
        playback->ActivateModule(vm->SessionController(), vm->RequestController(), vm->ControllersController(),
                                 vm->FrameNavigator(), vm->NavigationController());
        QQuickWindow window;
        window.resize(f.size);
        page->PageItem()->setParentItem(window.contentItem());
        page->PageItem()->setSize(f.size);
        window.show();
        ASSERT_TRUE(WaitUntil([&] { return window.isExposed(); }));

        QObject *bar = Element(*page, "footerPlayerControl");
        ASSERT_NE(bar, nullptr);
        // The bar exists from the start and is only hidden: it was found by name just above, and
        // the checks below read the same object.
        EXPECT_FALSE(bar->property("visible").toBool());
        // the start page sets the footer by what plays once it has loaded: the bar's data comes after
        QTest::qWait(200);

        playback->SetUnitData(Station(), UnitLocation::FOOTER);
        // The station carries no icon, so the unit's central icon is set by hand; STOP must come
        // out as "media-playback-stop".
        playback->States()->FooterUnit()->set_CentralIcon(PlaybackCentralIcon::STOP);
        playback->States()->set_IsFooterVisible(true);
        // Lets pending events run before the elements are read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(bar->property("visible").toBool());
        EXPECT_EQ(Element(*page, "titleText")->property("text").toString(), QStringLiteral("Standin FM"));
        EXPECT_EQ(Element(*page, "detailText")->property("text").toString(),
                  QStringLiteral("The Loopbacks - Localhost Blues"));
        QObject *central = Element(*page, "playPauseStopButton");
        // icon.name is a grouped property, which QObject::property does not resolve; QQmlProperty
        // follows the dot.
        EXPECT_EQ(QQmlProperty::read(central, QStringLiteral("icon.name")).toString(), QStringLiteral("media-playback-stop"));
        // Follows from isNextEnabled, set to true in Station.
        EXPECT_TRUE(Element(*page, "nextButton")->property("enabled").toBool());
        // The new player's volume, as the slider shows it.
        EXPECT_EQ(Element(*page, "volumeSlider")->property("value").toDouble(), playback->Player()->Volume());

        // The whole bar is inside the window and over the footer button.
        auto *barItem = qobject_cast<QQuickItem *>(bar);
        // Maps the bar's own rectangle, from its origin to its size, to scene coordinates, which
        // are those of the window.
        const QRectF area = barItem->mapRectToScene(QRectF(QPointF(), barItem->size()));
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(f.size)).contains(area)) << area.x() << "," << area.y();
        // Containment alone would accept a bar squeezed to a few pixels.
        EXPECT_GT(area.height(), 40);
        QTest::qWait(50);
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        // toAlignedRect rounds outwards to whole pixels, so a bar starting at 655.5 is cut from
        // 655 and loses no edge. The family's name keeps the three pictures apart.
        EXPECT_TRUE(window.grabWindow().copy(area.toAlignedRect())
                        .save(QStringLiteral(WAVORET_SCREENS_DIR "/FooterPlayerControlTest-%1.png").arg(f.name)));
        // The window is declared after the page and so destroyed first; the item is taken out
        // beforehand because the page still holds it.
        page->PageItem()->setParentItem(nullptr);
    }
}

TEST_F(FooterPlayerControlTest, TheVolumeSliderSetsThePlayerAndTheSetting)
{
    auto page = Page(DeviceFamily::DESKTOP);
    auto *vm = page->ViewModel();
    vm->PlaybackController()->ActivateModule(vm->SessionController(), vm->RequestController(),
                                             vm->ControllersController(), vm->FrameNavigator(),
                                             vm->NavigationController());
    QObject *slider = Element(*page, "volumeSlider");
    ASSERT_NE(slider, nullptr);
    slider->setProperty("value", 37);
    // A Qt Quick Controls slider emits moved only when the user drags or keys it, not when its
    // value is set from code, so the signal is sent by hand after the value.
    QMetaObject::invokeMethod(slider, "moved");
    EXPECT_EQ(vm->PlaybackController()->Player()->Volume(), 37);
    // The player holds the volume as a number, the setting as text.
    EXPECT_EQ(Settings::ApplicationSettings::VolumeValue(), QStringLiteral("37"));
}

} // namespace
} // namespace Wavoret::Testing
