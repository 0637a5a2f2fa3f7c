// The service's dialog bands: how high they are for the server's height in a window of the family,
// how they clear, which addresses a web view may show, and where the links of the page go. In this
// program no web view can be made, so every band shows the dialog's caption.

#include "ControlFixture.h"
#include "LinkCatcher.h"
#include "views/CustomUIControls/DashboardDialogControl.h"
#include "views/CustomUIControls/DialogWebContent.h"
#include "views/CustomUIControls/FooterDialogControl.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <optional>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::DialogType;
using Common::Settings::LocalSettings;
using Shared::Views::DashboardDialogControl;
using Shared::Views::DialogWebContent;
using Shared::Views::FooterDialogControl;
using Shared::Views::ServerDialogControl;
using namespace Types::ClientInfo;
using namespace Types::ClientInfo::DialogDescriptionObject;

// Builds dialog records by hand, passes them to a control through SetBannerInfo, and checks both
// the control's own properties and the markup band that displays them. Asking states the wanted
// heights and address, MakeDescription turns them into records, and DashboardInfo or FooterInfo
// wraps these for one kind of control. Shown creates a control and its band together, handing the
// control to the test and keeping the band in the fixture. The test of allowed addresses needs
// none of this and calls a static function.
constexpr auto SERVER = "127.0.0.1:8443";

// The optional heights keep a missing record apart from a record that says 0, and the control
// treats the two differently.
struct Description {
    QString content;
    std::optional<int> dimensionY; // a custom size record with this height
    std::optional<int> pageHeight; // an in-app page record with this height
};

// On the same host and port as SERVER and with https, so a description with this address counts as
// the service's own content.
const QString WELCOME = QStringLiteral("https://127.0.0.1:8443/dialog/welcome.html");

// With the address defaulted, a case only states its heights: Asking(0, 50) means a size record of
// 0 next to a page record of 50.
Description Asking(std::optional<int> dimensionY, std::optional<int> pageHeight = std::nullopt, QString content = WELCOME)
{
    return {std::move(content), dimensionY, pageHeight};
}

// The general record is filled in every time, with a fixed caption that the tests look for in the
// band. The other two stay null unless a height was given.
std::shared_ptr<DialogDescription> MakeDescription(const Description &d)
{
    auto description = std::make_shared<DialogDescription>();
    auto general = std::make_shared<DescriptionGeneral>();
    general->set_content(d.content);
    general->set_caption(QStringLiteral("Welcome"));
    description->set_General(general);
    // Asks whether a height was given, not whether it is above zero, so a height of 0 still
    // produces a size record.
    if (d.dimensionY) {
        auto custom = std::make_shared<DescriptionCustom>();
        auto size = std::make_shared<Size>();
        size->set_dimension_y(*d.dimensionY);
        custom->set_size(size);
        description->set_Custom(custom);
    }
    if (d.pageHeight) {
        auto page = std::make_shared<DescriptionInAppPage>();
        page->set_height(*d.pageHeight);
        description->set_InAppPage(page);
    }
    return description;
}

// Fills only the dashboard's part of the record, so it goes together with
// DialogType::DASHBOARD_INFO.
std::shared_ptr<DialogInfo> DashboardInfo(const Description &d)
{
    auto dashboard = std::make_shared<DashboardDialogInfo>();
    dashboard->set_DialogDescription(MakeDescription(d));
    auto info = std::make_shared<DialogInfo>();
    info->set_DashboardInfo(dashboard);
    return info;
}

// The counterpart for DialogType::FOOTER_INFO; the dashboard's part stays null.
std::shared_ptr<DialogInfo> FooterInfo(const Description &d)
{
    auto footer = std::make_shared<FooterDialogInfo>();
    footer->set_DialogDescription(MakeDescription(d));
    auto info = std::make_shared<DialogInfo>();
    info->set_FooterInfo(footer);
    return info;
}

// The band's markup of each backend.
template <class Control>
constexpr const char *BAND = "Views/CustomUIControls/DashboardDialogControl.qml";
// The general template names the dashboard's markup, so another kind of control needs a
// specialization like this one or it would be paired with the wrong band.
template <>
constexpr const char *BAND<FooterDialogControl> = "Views/CustomUIControls/FooterDialogControl.qml";

class ServerDialogControlTest : public ControlFixture {
protected:
    // The backend with its band alone in a window of that size.
    template <class Control>
    std::unique_ptr<Control> Shown(QSize size)
    {
        // The old band's item sits in the old window, so it has to go before that window is
        // replaced.
        band.reset();
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        auto backend = std::make_unique<Control>(engine);
        // Set before any banner arrives: without a server no address counts as the service's own,
        // as the last row of the address table shows.
        backend->SetServiceServer(QLatin1String(SERVER));
        band = std::make_unique<MarkupOnlyControl>(engine, QLatin1String(BAND<Control>));
        auto *item = Band();
        // Fatal assertions cannot be used in a function that returns a value, so a missing band is
        // noted here and the steps that need it are skipped.
        EXPECT_NE(item, nullptr);
        if (item != nullptr) {
            // The band gets a plain pointer and does not own the control. The caller does, through
            // the returned unique pointer.
            item->setProperty("control", QVariant::fromValue(backend.get()));
            item->setParentItem(window->contentItem());
        }
        window->show();
        EXPECT_TRUE(WaitUntil([this] { return window->isExposed(); }));
        return backend;
    }

    void TearDown() override
    {
        // The band goes while the window and the engine of the base fixture are still there.
        band.reset();
        ControlFixture::TearDown();
    }

    // A new height, which the window announces on a later turn of the loop.
    void Resize(QSize size)
    {
        // The spy is connected before the resize, so a signal sent during the call is not missed,
        // and the wait is only needed when none has come yet. It watches the height alone, so a
        // call that changes only the width would time out and fail.
        QSignalSpy announced(window.get(), &QWindow::heightChanged);
        window->resize(size);
        EXPECT_TRUE(!announced.isEmpty() || announced.wait());
    }

    QQuickItem *Band() const { return band ? qobject_cast<QQuickItem *>(band->Root()) : nullptr; }
    // Needs a band made by Shown, as it reads the caption element without checking for null.
    QString Caption() const
    {
        return Band()->findChild<QObject *>(QStringLiteral("captionText"))->property("text").toString();
    }

    std::unique_ptr<MarkupOnlyControl> band;
};

// A dashboard gets the height it asks for up to a third of the window: 900 / 3 is 300, so 300
// fits, while 899 / 3 is just under 300 and the band falls back to 86. A footer looks at the
// window's height instead: at 599 it stays at 86, at 600 it gets its 120. Zero, negative and
// missing heights end at 86 as well.
TEST_F(ServerDialogControlTest, BandHeightsByWindowFamilyAndTheServersHeight)
{
    enum Kind { DASHBOARD, FOOTER };
    const struct {
        const char *name;
        Kind kind;
        DeviceFamily family;
        QSize window;
        Description description;
        double height;
    } cases[] = {
        {"asked height within a third", DASHBOARD, DeviceFamily::DESKTOP, {1280, 900}, Asking(300), 300},
        {"asked height over a third", DASHBOARD, DeviceFamily::DESKTOP, {1280, 899}, Asking(300), 86},
        {"no height asked", DASHBOARD, DeviceFamily::DESKTOP, {1280, 900}, Asking(std::nullopt), 86},
        {"a size record wins over the page height", DASHBOARD, DeviceFamily::DESKTOP, {1280, 900},
         Asking(0, 50), 86},
        {"the page height without a size record", DASHBOARD, DeviceFamily::XBOX, {1920, 1080}, Asking(std::nullopt, 120), 120},
        {"phone held sideways", DASHBOARD, DeviceFamily::MOBILE, {800, 400}, Asking(100), 0},
        {"phone held upright", DASHBOARD, DeviceFamily::MOBILE, {400, 800}, Asking(100), 100},
        {"footer in a low window", FOOTER, DeviceFamily::DESKTOP, {1280, 599}, Asking(120), 86},
        {"footer in a high window", FOOTER, DeviceFamily::DESKTOP, {1280, 600}, Asking(120), 120},
        {"footer asked a negative height", FOOTER, DeviceFamily::DESKTOP, {1280, 800}, Asking(-40), 86},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LocalSettings::SetDeviceFamily(c.family);
        // The base type holds either kind of control, so the checks below are written once for
        // both.
        std::unique_ptr<ServerDialogControl> control;
        if (c.kind == DASHBOARD) {
            control = Shown<DashboardDialogControl>(c.window);
            control->SetBannerInfo(DialogType::DASHBOARD_INFO, DashboardInfo(c.description), c.family);
        } else {
            control = Shown<FooterDialogControl>(c.window);
            control->SetBannerInfo(DialogType::FOOTER_INFO, FooterInfo(c.description), c.family);
        }
        EXPECT_EQ(control->DialogControlHeight(), c.height);
        // Holds for the phone held sideways too: there the dialog counts as visible although its
        // height is 0.
        EXPECT_TRUE(control->DialogControlVisibility());
        // The control's number also has to arrive in the markup as the height the band really
        // takes.
        EXPECT_EQ(Band()->height(), c.height);
        control.reset();
    }
}

TEST_F(ServerDialogControlTest, TheBandFollowsItsWindowOnceShownAndClearsToNothing)
{
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    auto control = Shown<DashboardDialogControl>({1280, 900});
    // Resized before any banner is set, to show that the window's height alone does not give the
    // band a height.
    Resize({1280, 600});
    EXPECT_FALSE(control->IsDialogActive()) << "nothing shown yet: a window change does nothing";
    EXPECT_EQ(control->DialogControlHeight(), 0);

    control->SetBannerInfo(DialogType::DASHBOARD_INFO, DashboardInfo(Asking(300)), DeviceFamily::DESKTOP);
    EXPECT_EQ(control->DialogControlHeight(), 86) << "a third of 600 is less than asked";
    Resize({1280, 1000});
    // A third of 1000 is 333, so the 300 asked for earlier fits now, without the banner being set
    // again.
    EXPECT_EQ(control->DialogControlHeight(), 300);
    EXPECT_EQ(Caption(), QStringLiteral("Welcome")) << "no web view here: the caption stands in";

    // A description without content takes the band away, as a missing record does.
    control->SetBannerInfo(DialogType::DASHBOARD_INFO, DashboardInfo(Asking(300, std::nullopt, QString())),
                           DeviceFamily::DESKTOP);
    EXPECT_FALSE(control->DialogControlVisibility());
    EXPECT_EQ(control->DialogControlSource(), QString());
    EXPECT_EQ(control->DialogControlHeight(), 0);
    EXPECT_FALSE(Band()->isVisible());
    EXPECT_EQ(Band()->implicitHeight(), 0);

    // Brings the band back first, so that the null record below has something to clear.
    control->SetBannerInfo(DialogType::DASHBOARD_INFO, DashboardInfo(Asking(300)), DeviceFamily::DESKTOP);
    ASSERT_TRUE(control->DialogControlVisibility());
    control->SetBannerInfo(DialogType::DASHBOARD_INFO, nullptr, DeviceFamily::DESKTOP);
    EXPECT_EQ(control->CurrentDialogInfo(), nullptr);
    // Stays true although the band is gone, so it does not tell whether something is visible;
    // DialogControlVisibility does.
    EXPECT_TRUE(control->IsDialogActive());
    EXPECT_FALSE(control->DialogControlVisibility());
    EXPECT_EQ(Caption(), QString());
    EXPECT_EQ(Band()->implicitHeight(), 0) << "a collapsed band takes no room, whatever a resize computes";
}

// Shows a footer on a desktop first, then switches the family, so that whatever the phone's call
// leaves alone can be told by its old value.
TEST_F(ServerDialogControlTest, AFooterDescriptionOnAPhoneOnlyChangesTheSource)
{
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    auto control = Shown<FooterDialogControl>({1280, 800});
    control->SetBannerInfo(DialogType::FOOTER_INFO, FooterInfo(Asking(120)), DeviceFamily::DESKTOP);
    ASSERT_EQ(control->DialogControlHeight(), 120);

    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    const Description next = Asking(300, std::nullopt, QStringLiteral("https://127.0.0.1:8443/dialog/next.html"));
    control->SetBannerInfo(DialogType::FOOTER_INFO, FooterInfo(next), DeviceFamily::MOBILE);
    EXPECT_EQ(control->DialogControlSource(), next.content);
    EXPECT_TRUE(control->DialogControlVisibility());
    // The new description asks for 300, yet the height from the desktop call remains.
    EXPECT_EQ(control->DialogControlHeight(), 120);
}

TEST(DialogWebContent, OnlyTheServicesOwnHttpsOriginIsShown)
{
    const struct {
        const char *content;
        const char *server;
        bool shown;
    } cases[] = {
        {"https://127.0.0.1:8443/dialog/welcome.html", SERVER, true},
        {"https://127.0.0.1:8443/", SERVER, true},
        {"https://service.example/banner?x=1", "service.example", true},
        {"https://service.example:443/banner", "service.example", true},
        {"http://127.0.0.1:8443/dialog/welcome.html", SERVER, false},
        {"https://127.0.0.2:8443/dialog/welcome.html", SERVER, false},
        {"https://other.example/dialog/welcome.html", "service.example", false},
        {"https://service.example.other.example/", "service.example", false},
        {"https://127.0.0.1:9443/dialog/welcome.html", SERVER, false},
        {"https://127.0.0.1/dialog/welcome.html", SERVER, false},
        {"https://user@127.0.0.1:8443/dialog/welcome.html", SERVER, false},
        {"file:///etc/passwd", SERVER, false},
        {"javascript:alert(document.cookie)", SERVER, false},
        {"data:text/html,<script>alert(1)</script>", SERVER, false},
        {"//127.0.0.1:8443/dialog/welcome.html", SERVER, false},
        {"/dialog/welcome.html", SERVER, false},
        {"https://127.0.0.1:8443/dialog/welcome.html", "", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DialogWebContent::IsServiceContent(QUrl(QLatin1String(c.content)), QLatin1String(c.server)), c.shown)
            << c.content << " from " << c.server;
    }
}

// Without a link click, the address decides: the service's own origin stays in the view and
// everything else is dropped. A clicked link does not stay, even on the own origin; it goes to the
// browser if it is http or https and the person touched the page just before. A touch alone opens
// nothing, as the second row shows.
TEST_F(ServerDialogControlTest, APageStaysOnItsOriginAndTheLinksAPersonFollowsOpenInTheBrowser)
{
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    // Also registered for file and javascript, so that an address of these kinds would be recorded
    // if it were opened, and the comparison below would fail.
    LinkCatcher links({"http", "https", "file", "javascript"});
    const struct {
        const char *address;
        bool linkClicked;
        bool touched; // the person touched the page just before
        bool stays;
        bool opened;
    } cases[] = {
        {"https://127.0.0.1:8443/dialog/next.html", false, false, true, false},
        {"https://tracker.example/dialog/next.html", false, true, false, false},
        {"http://127.0.0.1:8443/dialog/next.html", false, false, false, false},
        {"https://127.0.0.1:8443/dialog/next.html", true, true, false, true},
        {"https://example.org/offer", true, true, false, true},
        {"http://example.org/offer", true, true, false, true},
        {"https://example.org/offer", true, false, false, false},
        {"file:///etc/passwd", true, true, false, false},
        {"javascript:alert(1)", true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        // A new control for each case, so that a touch noted in one row cannot count for the next.
        auto control = Shown<DashboardDialogControl>({1280, 900});
        if (c.touched)
            control->NoteUserInput();
        links.opened.clear();
        EXPECT_EQ(control->AcceptNavigation(QUrl(QLatin1String(c.address)), c.linkClicked), c.stays);
        // Compares the whole list, so a link opened twice fails just like one not opened at all.
        EXPECT_EQ(links.opened, c.opened ? QList<QUrl>{QUrl(QLatin1String(c.address))} : QList<QUrl>{});
    }
}

TEST_F(ServerDialogControlTest, AnAddressOffTheOriginShowsTheCaptionAndAPictureOnlyFromIt)
{
    LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
    auto control = Shown<DashboardDialogControl>({1280, 900});
    const struct {
        const char *content;
        bool picture;
    } cases[] = {
        {"https://127.0.0.1:8443/img/banner.png", true},
        {"https://127.0.0.1:8443/dialog/welcome.html", false},
        {"https://elsewhere.example/img/banner.png", false},
        {"http://127.0.0.1:8443/img/banner.png", false},
    };
    // The same control takes all the descriptions in turn, so the second row also checks that the
    // picture of the first is cleared.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content);
        const Description description = Asking(200, std::nullopt, QLatin1String(c.content));
        control->SetBannerInfo(DialogType::DASHBOARD_INFO, DashboardInfo(description), DeviceFamily::DESKTOP);
        // Empty even for the page on the service's own origin, because no web view can be made
        // here to show it.
        EXPECT_TRUE(control->WebContentAddress().isEmpty());
        EXPECT_EQ(control->PictureAddress(), c.picture ? QUrl(QLatin1String(c.content)) : QUrl());
        // The caption is set in every row, also in the one that has a picture.
        EXPECT_EQ(Caption(), QStringLiteral("Welcome"));
        EXPECT_FALSE(Band()->findChild<QObject *>(QStringLiteral("webViewContainer"))->property("active").toBool());
    }
}

} // namespace
} // namespace Wavoret::Testing
