// The picture behind the pages: which picture shows at which opacity by skin, device and page,
// what is announced, when the skin and the page are read, and the playback module passing the
// covers of what plays on to it.

#include "TempHome.h"

#include "viewmodels/playback/BrimvaleUpdater.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/playback/PlaybackControllerModule.h"

#include "common/settings/LocalSettings.h"

#include <QFile>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Common::Settings::LocalSettings;
using Shared::Model::ActivePageKeeper;
using Shared::Model::BrimvaleState;
using Shared::ViewModel::Modules::Playback::PlaybackControllerModule;
using Shared::ViewModel::Playback::BrimvaleUpdater;

const QString COVER = QStringLiteral("https://covers.example/track.jpg");
const QString LOGO = QStringLiteral("https://logos.example/station.png");
// The one skin in these tests with which a cover or logo shows; Dark and Light give the default
// picture.
const QString SKIN = QStringLiteral("TarnelCove");
// stand-ins for the three default pictures, whose addresses the updater gives
const QString DESKTOP = QStringLiteral("<desktop>");
const QString PHONE_DASHBOARD = QStringLiteral("<phone dashboard>");
const QString PHONE_OTHER = QStringLiteral("<phone other>");

class BrimvaleUpdaterTest : public TempHomeTest {
protected:
    void TearDown() override
    {
        // The active page lives in a process-wide instance and would carry over into the next
        // test.
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);
        TempHomeTest::TearDown();
    }

    static void Use(const QString &skin, DeviceFamily family, FrameName page)
    {
        LocalSettings::SetAppThemeStyle(skin);
        LocalSettings::SetDeviceFamily(family);
        ActivePageKeeper::Instance().set_ActivePage(page);
    }
    // The shown picture, with a default picture by its stand-in's name.
    static QString Shown(const BrimvaleState &state)
    {
        const QString logo = state.BackgroundLogo();
        // Compared in this order, so equal default addresses would be reported as DESKTOP; the
        // first test checks that the three differ. An address that is none of them, such as COVER,
        // comes back unchanged.
        return logo == state.ImageSourceForDesktop()          ? DESKTOP
               : logo == state.ImageSourceForPhoneDashboard() ? PHONE_DASHBOARD
               : logo == state.ImageSourceForPhoneOther()     ? PHONE_OTHER
                                                              : logo;
    }
};

TEST_F(BrimvaleUpdaterTest, TheDefaultPicturesAreTheApplicationsOwnAndTellDeviceAndPageApart)
{
    const BrimvaleUpdater updater;
    const BrimvaleState &state = *updater.BrimvaleComponentState();
    const QStringList pictures{state.ImageSourceForDesktop(), state.ImageSourceForPhoneDashboard(),
                               state.ImageSourceForPhoneOther()};
    // A set drops duplicates: two equal addresses would leave 2 entries against the list's 3.
    EXPECT_EQ(pictures.size(), QSet<QString>(pictures.cbegin(), pictures.cend()).size()) << "three pictures";
    for (const QString &address : pictures) {
        // Turns a resource address into a path that QFile can open: qrc:/a/b.png has the path
        // /a/b.png, which with the colon becomes :/a/b.png.
        QFile picture(QLatin1Char(':') + QUrl(address).path());
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly)) << address.toStdString();
        EXPECT_TRUE(picture.read(8).startsWith("\x89PNG")) << address.toStdString();
    }
    EXPECT_TRUE(state.BackgroundLogo().isEmpty()) << "nothing shown before the first covers";
}

// The cover is preferred, then the logo, then the default picture. An empty address and a
// placeholder both count as none; a cover or logo shows at 0.1, a default at 1.0.
TEST_F(BrimvaleUpdaterTest, TheCoverShowsFaintWithTheSkinAndTheDefaultOpaqueOtherwise)
{
    // With SKIN, an empty cover and LOGO, the logo shows at 0.1; with PlaceholderLogo instead, the
    // default for the device and page shows at 1.0. In these rows only MOBILE has a default that
    // depends on the page, while DESKTOP and XBOX share one.
    const struct {
        const char *what;
        QString skin;
        DeviceFamily family;
        FrameName page;
        QString cover;
        QString logo;
        QString shown;
        double opacity;
    } rows[] = {
        {"another skin: the default, whatever the cover", "Dark", DeviceFamily::DESKTOP, FrameName::RADIO, COVER, LOGO,
         DESKTOP, 1.0},
        {"another skin on a phone's dashboard", "Light", DeviceFamily::MOBILE, FrameName::DASHBOARD, COVER, LOGO,
         PHONE_DASHBOARD, 1.0},
        {"a cover", SKIN, DeviceFamily::DESKTOP, FrameName::RADIO, COVER, LOGO, COVER, 0.1},
        {"no cover: the logo", SKIN, DeviceFamily::DESKTOP, FrameName::RADIO, "", LOGO, LOGO, 0.1},
        {"the placeholder cover: the logo", SKIN, DeviceFamily::DESKTOP, FrameName::RADIO,
         BrimvaleUpdater::PlaceholderCover, LOGO, LOGO, 0.1},
        {"both placeholders: the default", SKIN, DeviceFamily::DESKTOP, FrameName::RADIO,
         BrimvaleUpdater::PlaceholderCover, BrimvaleUpdater::PlaceholderLogo, DESKTOP, 1.0},
        {"nothing: the default", SKIN, DeviceFamily::DESKTOP, FrameName::RADIO, "", "", DESKTOP, 1.0},
        {"a phone's dashboard", SKIN, DeviceFamily::MOBILE, FrameName::DASHBOARD, "", "", PHONE_DASHBOARD, 1.0},
        {"a phone's other pages", SKIN, DeviceFamily::MOBILE, FrameName::RADIO, "", BrimvaleUpdater::PlaceholderLogo,
         PHONE_OTHER, 1.0},
        {"a console has the desktop picture", SKIN, DeviceFamily::XBOX, FrameName::DASHBOARD, "", "", DESKTOP, 1.0},
    };
    for (const auto &row : rows) {
        // Set before the updater is made, because a skin changed later would not count for this
        // row.
        Use(row.skin, row.family, row.page);
        BrimvaleUpdater updater;

        updater.SetCovers(row.cover, row.logo);

        const BrimvaleState &state = *updater.BrimvaleComponentState();
        EXPECT_EQ(Shown(state), row.shown) << row.what;
        EXPECT_DOUBLE_EQ(state.OpacityOption(), row.opacity) << row.what;
    }
}

// Only a repeated cover is silent. A repeated logo or default announces both properties again, so
// a listener must expect signals without a change of value.
TEST_F(BrimvaleUpdaterTest, TheSameCoverIsQuietWhileEveryOtherChoiceAnnouncesBothAgain)
{
    Use(SKIN, DeviceFamily::DESKTOP, FrameName::RADIO);
    BrimvaleUpdater updater;
    QStringList raised;
    QObject::connect(updater.BrimvaleComponentState().get(), &BrimvaleState::PropertyChanged,
                     [&raised](const QString &name) { raised << name; });
    // The order counts, since the lists are compared element by element: BackgroundLogo is
    // announced before OpacityOption.
    const QStringList both{QStringLiteral("BackgroundLogo"), QStringLiteral("OpacityOption")};
    // The steps run on one updater and build on each other: the second is silent because the first
    // already set COVER, even though its logo is now empty.
    const struct {
        const char *what;
        QString cover;
        QString logo;
        QStringList raised;
    } steps[] = {
        {"a cover", COVER, LOGO, both},
        {"the same cover", COVER, QString(), {}},
        {"a logo", QString(), LOGO, both},
        {"the same logo", QString(), LOGO, both},
        {"the default", QString(), QString(), both},
        {"the default again", QString(), QString(), both},
    };
    for (const auto &step : steps) {
        raised.clear();
        updater.SetCovers(step.cover, step.logo);
        EXPECT_EQ(raised, step.raised) << step.what;
    }
}

// Two moments of reading are told apart: the skin is fixed when the updater is made, while the
// page is looked up each time the default is set.
TEST_F(BrimvaleUpdaterTest, TheSkinIsReadWhenMadeAndThePhonesPageWhenTheDefaultIsSet)
{
    Use(SKIN, DeviceFamily::MOBILE, FrameName::DASHBOARD);
    BrimvaleUpdater updater;
    const BrimvaleState &state = *updater.BrimvaleComponentState();
    LocalSettings::SetAppThemeStyle(QStringLiteral("Dark"));
    updater.SetCovers(COVER, LOGO);
    EXPECT_EQ(Shown(state), COVER) << "the skin of its making";

    updater.SetDefaultCovers();
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    EXPECT_EQ(Shown(state), PHONE_DASHBOARD) << "a page change alone changes nothing";
    updater.SetDefaultCovers();
    EXPECT_EQ(Shown(state), PHONE_OTHER);
}

// Goes through the playback module instead of calling the updater: ShowHideFooter passes on the
// playing unit's images, and activating the module again takes up a changed skin.
TEST_F(BrimvaleUpdaterTest, ThePlaybackModuleShowsTheCoversOfWhatPlaysAndANewSkinAtItsNextActivation)
{
    Use(SKIN, DeviceFamily::DESKTOP, FrameName::RADIO);
    PlaybackControllerModule module;
    // Fills the unit alike in each call, so the player state is the only difference the call
    // itself makes. The updater is fetched from the module at the end and not kept, so the reading
    // holds even if an activation replaced it.
    const auto play = [&module](ShadowPlayerState state) {
        auto &playing = *module.States()->PlayingUnit();
        playing.set_ItemUid(QStringLiteral("s1"));
        playing.set_UnitType(UnitType::RADIO);
        playing.set_IsClear(false);
        playing.SetImages(COVER, LOGO);
        playing.UnitStatus()->set_PlayerStateIndex(state);
        module.ShowHideFooter();
        return Shown(*module.Brimvale()->BrimvaleComponentState());
    };
    module.ActivateModule(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(module.Brimvale(), nullptr);
    EXPECT_EQ(play(ShadowPlayerState::PLAYING), COVER) << "the footer's cover";
    EXPECT_EQ(play(ShadowPlayerState::STOPPED), DESKTOP) << "nothing plays";

    LocalSettings::SetAppThemeStyle(QStringLiteral("Dark"));
    module.ActivateModule(nullptr, nullptr, nullptr, nullptr, nullptr);
    // PLAYING gave COVER before, so the default here comes from the new skin and not from a stop.
    EXPECT_EQ(play(ShadowPlayerState::PLAYING), DESKTOP);
}

} // namespace
} // namespace Wavoret::Testing
