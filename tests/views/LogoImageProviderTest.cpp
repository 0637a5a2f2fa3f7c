// The logo provider against a local picture server: a picture scaled to the asked size, a service
// path taken against the service's address, the default picture for whatever cannot be had or is too
// large to decode, one fetch per address however many ask while it loads or after it failed, and the engine's
// "image://logo/" form.

#include "PictureServer.h"
#include "ProcessLogTest.h"
#include "common/PictureFetch.h"
#include "common/PictureReader.h"
#include "views/LogoImageProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace Wavoret::Testing {
namespace {

using Shared::Views::LogoImageProvider;

const QString LOGO_PATH = QStringLiteral("/img/stations/st-01.png");

class LogoImageProviderTest : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        server.Serve(LOGO_PATH, {PictureServer::Png({40, 20}, Qt::red)});
    }

    // A response with the spy on its end, made before the provider can finish it.
    struct Asked {
        std::unique_ptr<QQuickImageResponse> response;
        std::unique_ptr<QSignalSpy> finished;
    };
    Asked Ask(const QString &id, QSize size)
    {
        Asked asked{std::unique_ptr<QQuickImageResponse>(provider.requestImageResponse(id, size)), nullptr};
        asked.finished = std::make_unique<QSignalSpy>(asked.response.get(), &QQuickImageResponse::finished);
        return asked;
    }
    // The picture the response finished with; null when it did not finish.
    static QImage Picture(const Asked &asked)
    {
        if (!WaitUntil([&] { return !asked.finished->isEmpty(); }, 10s)) {
            return {};
        }
        const std::unique_ptr<QQuickTextureFactory> texture(asked.response->textureFactory());
        return texture ? texture->image().convertToFormat(QImage::Format_ARGB32) : QImage();
    }
    QImage Request(const QString &id, QSize size) { return Picture(Ask(id, size)); }
    static QImage Default(QSize size)
    {
        return LogoImageProvider::Decode({}, size).convertToFormat(QImage::Format_ARGB32);
    }

    PictureServer server;
    LogoImageProvider provider{[this] { return server.Address(); }};
};

TEST_F(LogoImageProviderTest, APictureIsServedScaledAndWhatCannotBeHadGivesTheDefault)
{
    server.Serve(QStringLiteral("/huge.png"),
                 {PictureServer::Png({40, 20}, Qt::red) + QByteArray(Common::PictureFetch::MAX_PICTURE_BYTES, '\0')});
    server.Serve(QStringLiteral("/text.png"), {"no picture here"});
    const int side = Common::PictureReader::MAX_SIDE;
    server.Serve(QStringLiteral("/largest.png"), {PictureServer::Png({side, side / 2}, Qt::red)});
    server.Serve(QStringLiteral("/wider.png"), {PictureServer::Png({side + 1, side / 2}, Qt::red)});
    server.Serve(QStringLiteral("/higher.png"), {PictureServer::Png({side / 2, side + 1}, Qt::red)});
    const QString port = QString::number(QUrl(server.Address()).port());
    const struct {
        const char *name;
        QString id;
        bool served;
    } cases[] = {
        {"absolute address", server.Address() + LOGO_PATH, true},
        {"service path", LOGO_PATH, true},
        {"not found", server.Address() + QStringLiteral("/missing.png"), false},
        {"over the size bound", server.Address() + QStringLiteral("/huge.png"), false},
        {"not a picture", server.Address() + QStringLiteral("/text.png"), false},
        {"as large as taken", server.Address() + QStringLiteral("/largest.png"), true},
        {"wider than taken", server.Address() + QStringLiteral("/wider.png"), false},
        {"higher than taken", server.Address() + QStringLiteral("/higher.png"), false},
        {"not http", QStringLiteral("ftp://127.0.0.1:") + port + LOGO_PATH, false},
        {"no address", QString(), false},
    };
    const QImage fallback = Default({20, 20});
    ASSERT_EQ(fallback.size(), QSize(20, 20));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = Request(c.id, {20, 20});
        if (c.served) {
            EXPECT_EQ(picture.size(), QSize(20, 10));
            EXPECT_EQ(picture.pixelColor(10, 5), QColor(Qt::red));
        } else {
            EXPECT_EQ(picture, fallback);
        }
    }
}

TEST_F(LogoImageProviderTest, AnAskedSizeIsFilledKeepingTheProportions)
{
    const struct {
        QSize asked;
        QSize picture;
    } cases[] = {
        {{20, 20}, {20, 10}}, {{80, 80}, {80, 40}}, {{10, 0}, {10, 5}}, {{0, 10}, {20, 10}}, {{}, {40, 20}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked.width() << "x" << c.asked.height());
        EXPECT_EQ(Request(LOGO_PATH, c.asked).size(), c.picture);
    }
}

TEST_F(LogoImageProviderTest, AsksWhileTheFirstLoadsFetchOnceAndTheRunKeepsThePicture)
{
    server.Hold(true);
    const auto small = Ask(LOGO_PATH, {20, 20});
    const auto large = Ask(LOGO_PATH, {40, 40});
    ASSERT_TRUE(WaitUntil([&] { return server.Requests(LOGO_PATH) > 0; }));
    QTest::qWait(100);  // a second fetch would have reached the server by now
    server.Hold(false);

    EXPECT_EQ(Picture(small).size(), QSize(20, 10));
    EXPECT_EQ(Picture(large).size(), QSize(40, 20));
    EXPECT_EQ(Request(LOGO_PATH, {10, 10}).size(), QSize(10, 5));
    EXPECT_EQ(server.Requests(LOGO_PATH), 1);
}

TEST_F(LogoImageProviderTest, APictureThatCouldNotBeHadIsNotAskedForAgain)
{
    server.Serve(QStringLiteral("/broken.png"), {"", "500 Internal Server Error"});
    const QImage fallback = Default({20, 20});
    for (const QString &path : {QStringLiteral("/missing.png"), QStringLiteral("/broken.png")}) {
        SCOPED_TRACE(path.toStdString());
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_EQ(Request(server.Address() + path, {20, 20}), fallback);
        }
        EXPECT_EQ(server.Requests(path), 1);
    }
}

// The engine asks on its loading thread, then connects to the response's end and looks whether it
// has ended already: an end in between is reported twice, and the second report deletes the
// response again. Here the asking thread stays away from its loop for a while after asking.
TEST_F(LogoImageProviderTest, AResponseEndsOnlyOnceTheAskingThreadIsBackInItsLoop)
{
    QThread asker;
    asker.start();
    QObject onAsker;
    onAsker.moveToThread(&asker);
    std::atomic<bool> ended{false};
    std::atomic<bool> endedWhileAsking{false};
    std::atomic<bool> asked{false};
    QQuickImageResponse *response = nullptr;
    QMetaObject::invokeMethod(&onAsker, [&] {
        // No address: the default picture, which needs no fetch.
        response = provider.requestImageResponse(QString(), {20, 20});
        QObject::connect(response, &QQuickImageResponse::finished, response, [&] { ended = true; },
                         Qt::DirectConnection);
        QThread::msleep(500);
        endedWhileAsking = ended.load();
        asked = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return asked.load(); }, 10s));
    EXPECT_FALSE(endedWhileAsking);
    EXPECT_TRUE(WaitUntil([&] { return ended.load(); }, 10s));
    asker.quit();
    asker.wait();
    delete response;
}

TEST_F(LogoImageProviderTest, TheMarkupsAddressFormReachesTheProvider)
{
    QQmlEngine engine;
    LogoImageProvider::Install(engine, [this] { return server.Address(); });
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { sourceSize: Qt.size(20, 20) }", QUrl());
    for (const QString &address : {server.Address() + LOGO_PATH, LOGO_PATH}) {
        SCOPED_TRACE(address.toStdString());
        const std::unique_ptr<QObject> image(component.create());
        ASSERT_NE(image, nullptr) << component.errorString().toStdString();
        image->setProperty("source", QStringLiteral("image://logo/") + address);
        // Ready, 1.
        ASSERT_TRUE(WaitUntil([&] { return image->property("status").toInt() == 1; }, 10s));
        EXPECT_EQ(image->property("implicitWidth").toInt(), 20);
        EXPECT_EQ(image->property("implicitHeight").toInt(), 10);
    }
}

} // namespace
} // namespace Wavoret::Testing
