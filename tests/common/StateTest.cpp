#include "common/ActionLocker.h"
#include "common/Helper.h"
#include "common/ImageHelper.h"
#include "common/RequestHelper.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <semaphore>
#include <thread>
#include <vector>

using namespace Wavoret::Common;
using namespace Wavoret::Testing;

// A click handler locks on one thread; the page clears the lock from another when it has navigated.
TEST(ActionLocker, LockAndUnlockAreSeenAcrossThreads)
{
    ActionLocker &locker = ActionLocker::Instance();
    locker.UnlockActions();
    std::binary_semaphore locked(0);
    std::binary_semaphore unlocked(0);
    bool seenUnlockedByClicker = false;
    std::thread clicker([&] {
        locker.LockActions();
        locked.release();
        unlocked.acquire();
        seenUnlockedByClicker = !locker.ActionsAreLocked();
    });
    std::thread page([&] {
        locked.acquire();
        EXPECT_TRUE(locker.ActionsAreLocked());
        locker.UnlockActions();
        unlocked.release();
    });
    clicker.join();
    page.join();
    EXPECT_TRUE(seenUnlockedByClicker);
    EXPECT_FALSE(locker.ActionsAreLocked());
}

TEST(Helper, TextHelpers)
{
    EXPECT_EQ(Helper::ConvertFromTextToBase64(QString()), QString());
    EXPECT_EQ(Helper::ConvertFromTextToBase64(QStringLiteral("tempcutfile")), QStringLiteral("dGVtcGN1dGZpbGU="));
    EXPECT_EQ(Helper::ConvertFromTextToBase64(QStringLiteral("Größe")), QStringLiteral("R3LDtsOfZQ=="));

    const QString one = QStringLiteral("hour");
    const QString many = QStringLiteral("hours");
    EXPECT_EQ(Helper::GetFormatedWordsForTime(0, one, many), QString());
    EXPECT_EQ(Helper::GetFormatedWordsForTime(1, one, many), QStringLiteral("1 hour"));
    EXPECT_EQ(Helper::GetFormatedWordsForTime(2, one, many), QStringLiteral("2 hours"));
}

class TilemodeTest : public TempHomeTest {};

TEST_F(TilemodeTest, FollowsTheLayoutSetting)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"List", ""}, {"SpacedTiles", "normal"}, {"list", "normal"}, {QString(), "normal"}};
    for (const auto &[layout, expected] : cases) {
        StoreSetting(QStringLiteral("LayoutStyle"), layout);
        EXPECT_EQ(Helper::GetTilemodeStatus(), expected) << layout.toStdString();
    }
}

TEST(ImageHelper, UrlExtension)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"https://cdn.example.org/img/logo.png", ".png"},
        {"https://cdn.example.org/img/logo.tar.gz?size=2", ".gz"},
        {"https://cdn.example.org/img.d/logo", ""},
        {"https://cdn.example.org/", ""},
        {"logo.jpeg", ".jpeg"},
        {"http://[broken", ""},
    };
    for (const auto &[url, expected] : cases) {
        EXPECT_EQ(ImageHelper::GetUrlExtension(url), expected) << url.toStdString();
    }
}

namespace {

// Answers every request by its path: a picture, a missing one, or one that claims to be huge.
class PictureServer {
public:
    PictureServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->setProperty("request", socket->property("request").toByteArray() + socket->readAll());
                const QByteArray request = socket->property("request").toByteArray();
                if (!request.contains("\r\n\r\n")) {
                    return;
                }
                if (request.startsWith("GET /logo.png")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nPNGDATA");
                } else if (request.startsWith("GET /huge.png")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\nPNG");
                    return;  // keeps the connection open, as a slow huge answer would
                } else {
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                }
                socket->disconnectFromHost();
            });
        });
    }
    QString Url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path)); }

private:
    QTcpServer server;
};

} // namespace

class ImageHelperTest : public TempHomeTest {};

TEST_F(ImageHelperTest, StoresWholePicturesUnderPlainNames)
{
    PictureServer server;
    struct Case {
        QString name;
        QString url;
        QString storedAs;  // null: nothing is stored
    };
    const std::vector<Case> cases = {
        {"station 1.png", server.Url("/logo.png"), "station 1.png"},
        {"../../escape.png", server.Url("/logo.png"), ".._.._escape.png"},
        {"..", server.Url("/logo.png"), "image"},
        {"missing.png", server.Url("/missing.png"), {}},
        {"huge.png", server.Url("/huge.png"), {}},
        {"local.png", "file:///etc/hostname", {}},
    };
    const QDir tiles(ImageHelper::TilesFolder());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QDir(tiles).removeRecursively();
        const bool stored = RunTask(ImageHelper::SaveUrlImageToLocalFolder(c.name, c.url)).value_or(false);
        EXPECT_EQ(stored, !c.storedAs.isNull());
        const QStringList files = tiles.entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files, c.storedAs.isNull() ? QStringList() : QStringList{c.storedAs});
        if (stored) {
            EXPECT_EQ(ReadBytes(tiles.filePath(c.storedAs)), QByteArray("PNGDATA"));
        }
    }
    EXPECT_FALSE(QFile::exists(QDir(Home()).filePath(QStringLiteral("escape.png"))));
}

TEST(RequestHelper, PagesWithoutDirectoryContentHaveNoResource)
{
    EXPECT_EQ(RequestHelper::GetBroadcastTypeByFrameName(FrameName::SINGLE_RADIO), BroadcastType::RADIO);
    EXPECT_EQ(RequestHelper::GetResourceByFrameName(FrameName::SINGLE_RADIO), QStringLiteral("radio"));
    EXPECT_EQ(RequestHelper::GetBroadcastTypeByFrameName(FrameName::SINGLE_LOCAL), BroadcastType::LOCAL);
    EXPECT_EQ(RequestHelper::GetResourceByFrameName(FrameName::SINGLE_LOCAL), QStringLiteral("local"));
    for (const FrameName page : {FrameName::SETTING, FrameName::MAIN, FrameName::PROFILE}) {
        EXPECT_EQ(RequestHelper::GetBroadcastTypeByFrameName(page), BroadcastType::UNKNOWN);
        EXPECT_EQ(RequestHelper::GetResourceByFrameName(page), QString());
    }
}
