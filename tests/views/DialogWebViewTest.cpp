// The web view of the service's dialog bands, in a program whose process is prepared for it as the
// application's is (offscreen, software rendering, no graphics processor): it shows the
// page it is given, and nothing of the page reaches further than the band allows. Links open in the
// desktop's browser while the page stays, after a touch or a key on a focused link; scripts open no
// windows; downloads do not happen.

#include "LinkCatcher.h"
#include "PictureServer.h"
#include "TaskRunner.h"
#include "TempHome.h"
#include "views/CustomUIControls/DialogWebContent.h"
#include "views/LinkLauncher.h"
#include "views/MarkupComponent.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Shared::Views::DialogWebContent;

const QByteArray HTML = "Content-Type: text/html; charset=utf-8";

// The page's two links fill its top left corner, one above the other.
const QByteArray PAGE = "<!DOCTYPE html><html><body style='margin:0;background:#1f3a5f'>"
                        "<a id='out' href='https://example.org/out' style='display:block;width:300px;height:60px;"
                        "background:#ffd54f'>out</a>"
                        "<a id='blank' target='_blank' href='https://example.org/new' style='display:block;"
                        "width:300px;height:60px;background:#8bc34a'>new</a></body></html>";

// What the band's code answers the view, with the test server's plain origin for the service's: the
// origin stays, the links followed after a touch go to the browser.
class Band : public QObject {
    Q_OBJECT

public:
    explicit Band(QUrl origin) : origin(std::move(origin)) {}

    Q_INVOKABLE bool AcceptNavigation(const QUrl &address, bool linkClicked)
    {
        if (linkClicked) {
            if (touched)
                Shared::Views::LinkLauncher::LaunchUri(address);
            return false;
        }
        return address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery) == origin;
    }
    Q_INVOKABLE void NoteUserInput() { touched = true; }
    Q_INVOKABLE void WebContentFailed() { failed = true; }

    bool touched = false;
    bool failed = false;

private:
    const QUrl origin;
};

class WebView : public Shared::Views::MarkupComponent {
public:
    explicit WebView(QQmlEngine &engine)
        : MarkupComponent(engine, ModuleUrl(QStringLiteral("Views/CustomUIControls/DialogWebView.qml")))
    {
        InitializeComponent();
    }
};

class DialogWebViewTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        ASSERT_TRUE(DialogWebContent::IsAvailable(engine)) << "the web view module is installed by scripts/setup";
        server.Serve(QStringLiteral("/page.html"), {PAGE, "200 OK", HTML});
        server.Serve(QStringLiteral("/file.bin"),
                     {QByteArray(64 * 1024, 'x'), "200 OK",
                      "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=file.bin"});
        window.resize(600, 200);
        view = std::make_unique<WebView>(engine);
        item = qobject_cast<QQuickItem *>(view->Root());
        ASSERT_NE(item, nullptr);
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        item->setProperty("band", QVariant::fromValue<QObject *>(&band));
        window.show();
        ASSERT_TRUE(WaitUntil([this] { return window.isExposed(); }));
        item->setProperty("url", Page());
        ASSERT_TRUE(WaitUntil([this] { return Loaded(); }, std::chrono::seconds(30))) << "the page did not load";
    }

    QUrl Page() const { return QUrl(server.Address() + QStringLiteral("/page.html")); }
    bool Loaded() const { return item->property("loadProgress").toInt() == 100 && !item->property("loading").toBool(); }
    QRgb PixelAt(QPoint point) { return window.grabWindow().pixel(point); }
    void RunScript(const char *script)
    {
        EXPECT_TRUE(QMetaObject::invokeMethod(item, "runJavaScript", Q_ARG(QString, QLatin1String(script)))) << script;
    }

    PictureServer server;
    Band band{QUrl(server.Address())};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<WebView> view;
    QQuickItem *item = nullptr;
    LinkCatcher links{{QStringLiteral("http"), QStringLiteral("https")}};
};

TEST_F(DialogWebViewTest, ThePageShowsWithoutAGraphicsProcessor)
{
    EXPECT_TRUE(WaitUntil([this] { return PixelAt({150, 30}) == qRgb(0xff, 0xd5, 0x4f); }))
        << std::hex << PixelAt({150, 30});
    EXPECT_EQ(PixelAt({450, 150}), qRgb(0x1f, 0x3a, 0x5f));
    QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
    window.grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/DialogWebView.png"));
    EXPECT_FALSE(band.failed);
}

TEST_F(DialogWebViewTest, LinksOpenInTheBrowserAndThePageStays)
{
    ASSERT_TRUE(WaitUntil([this] { return PixelAt({150, 30}) == qRgb(0xff, 0xd5, 0x4f); }));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 30));
    ASSERT_TRUE(WaitUntil([this] { return !links.opened.isEmpty(); }));
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/out"))});

    // A link into a new window: the browser again, and no window.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
    ASSERT_TRUE(WaitUntil([this] { return links.opened.size() > 1; }));
    EXPECT_EQ(links.opened.last(), QUrl(QStringLiteral("https://example.org/new")));
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1);

    QTest::qWait(300);
    EXPECT_EQ(item->property("url").toUrl(), Page());
    EXPECT_TRUE(Loaded());
}

TEST_F(DialogWebViewTest, AKeyOnAFocusedLinkOpensItInTheBrowser)
{
    item->forceActiveFocus();
    ASSERT_TRUE(WaitUntil([this] { return item->hasActiveFocus(); }));
    // focusing is no action of the person's: only the key is
    RunScript("document.getElementById('out').focus()");
    QTest::qWait(300);
    ASSERT_FALSE(band.touched);
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([this] { return !links.opened.isEmpty(); }));
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/out"))});
    EXPECT_EQ(item->property("url").toUrl(), Page()) << "the page stays";
}

TEST_F(DialogWebViewTest, ScriptsOfThePageFollowNoLinkAndOpenNoWindow)
{
    RunScript("window.open('https://example.org/popup')");
    RunScript("location.href = 'https://example.org/script'");
    RunScript("document.getElementById('out').click()");
    QTest::qWait(1000);
    EXPECT_TRUE(links.opened.isEmpty());
    EXPECT_FALSE(band.touched);
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1);
    EXPECT_EQ(item->property("url").toUrl(), Page()) << "the page stays";
}

TEST_F(DialogWebViewTest, ADownloadIsRefused)
{
    // Within the origin, as a redirect: the view goes, the file does not come down.
    server.Serve(QStringLiteral("/offer"), {{}, "302 Found", "Location: /file.bin"});
    item->setProperty("url", QUrl(server.Address() + QStringLiteral("/offer")));
    ASSERT_TRUE(WaitUntil([this] { return server.Requests(QStringLiteral("/file.bin")) > 0; }));
    QTest::qWait(1000);
    const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_TRUE(downloads.entryList(QDir::Files).isEmpty()) << downloads.entryList(QDir::Files).join(", ").toStdString();
    EXPECT_TRUE(links.opened.isEmpty());
}

} // namespace
} // namespace Wavoret::Testing

#include "DialogWebViewTest.moc"
