/*
 * Checks shared helpers: the action lock across threads, text and tile helpers, the extension of a
 * URL, the download of pictures and the mapping of pages to directory resources. Tests that touch
 * settings or stored pictures run in a temporary home. The picture test fetches from a small HTTP
 * server in this process, whose slots run on the test's own thread, so an answer comes only while
 * an event loop is turning there.
 */
#include "common/ActionLocker.h"
#include "common/Helper.h"
#include "common/ImageHelper.h"
#include "common/RequestHelper.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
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
    // The locker is one shared instance, so a lock left by an earlier test is cleared first.
    locker.UnlockActions();
    // The two semaphores fix the order: lock, check and unlock on the page thread, then the check
    // on the clicker thread. Without them either check could run before the change it looks for.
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
    // ö and ß take two bytes each in UTF-8, so 7 bytes are encoded and the padding is two signs;
    // Latin-1 would give 5 bytes and another text.
    EXPECT_EQ(Helper::ConvertFromTextToBase64(QStringLiteral("Größe")), QStringLiteral("R3LDtsOfZQ=="));

    const QString one = QStringLiteral("hour");
    const QString many = QStringLiteral("hours");
    // Zero gives no text at all, not "0 hours".
    EXPECT_EQ(Helper::GetFormatedWordsForTime(0, one, many), QString());
    EXPECT_EQ(Helper::GetFormatedWordsForTime(1, one, many), QStringLiteral("1 hour"));
    EXPECT_EQ(Helper::GetFormatedWordsForTime(2, one, many), QStringLiteral("2 hours"));
}

class TilemodeTest : public TempHomeTest {};

TEST_F(TilemodeTest, FollowsTheLayoutSetting)
{
    // Just the exact text List gives the empty mode; another case or a null value gives normal.
    const std::vector<std::pair<QString, QString>> cases = {
        {"List", ""}, {"SpacedTiles", "normal"}, {"list", "normal"}, {QString(), "normal"}};
    for (const auto &[layout, expected] : cases) {
        StoreSetting(QStringLiteral("LayoutStyle"), layout);
        EXPECT_EQ(Helper::GetTilemodeStatus(), expected) << layout.toStdString();
    }
}

TEST(ImageHelper, UrlExtension)
{
    // The extension starts at the last dot of the last path segment: .gz for logo.tar.gz, with the
    // query left out, and nothing for logo in the folder img.d. A URL that does not parse gives an
    // empty text.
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

QByteArray Png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Answers every request by its path: a picture, a missing one, or one that claims to be huge.
class PictureServer {
public:
    PictureServer()
    {
        // small.gif holds PNG data and text.png holds no picture, so the content and not the name
        // has to decide.
        bodies = {{"/logo.png", Png({600, 300})}, {"/small.gif", Png({100, 50})}, {"/text.png", "PNGDATA"}};
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces; they are gathered in a property of the socket
                // until the blank line that ends the header.
                socket->setProperty("request", socket->property("request").toByteArray() + socket->readAll());
                const QByteArray request = socket->property("request").toByteArray();
                if (!request.contains("\r\n\r\n")) {
                    return;
                }
                // Skips the four characters of "GET " and stops at the next space: in "GET
                // /logo.png HTTP/1.1" that space is at 13, which leaves the 9 characters of
                // /logo.png.
                const QByteArray path = request.mid(4, request.indexOf(' ', 4) - 4);
                if (bodies.contains(path)) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bodies[path].size()) +
                                  "\r\nConnection: close\r\n\r\n" + bodies[path]);
                } else if (request.startsWith("GET /huge.png")) {
                    // Announces 100 000 000 bytes but sends three, so a client that waits for the
                    // whole body would get no end.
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
    QHash<QByteArray, QByteArray> bodies;
};

} // namespace

class ImageHelperTest : public TempHomeTest {};

TEST_F(ImageHelperTest, StoresPicturesAsSmallPngsUnderPlainNames)
{
    PictureServer server;
    struct Case {
        QString name;
        QString url;
        QString storedAs;  // null: nothing is stored
        QSize size = {ImageHelper::MAX_TILE_SIDE, ImageHelper::MAX_TILE_SIDE / 2};
    };
    // Slashes in a name become underscores, and the name ".." becomes image. The 600 x 300 picture
    // is shrunk to the largest side with its 2:1 shape kept, while 100 x 50 is not enlarged.
    const std::vector<Case> cases = {
        {"station 1.png", server.Url("/logo.png"), "station 1.png"},
        {"../../escape.png", server.Url("/logo.png"), ".._.._escape.png"},
        {"..", server.Url("/logo.png"), "image"},
        {"small.png", server.Url("/small.gif"), "small.png", {100, 50}},
        {"text.png", server.Url("/text.png"), {}},
        {"missing.png", server.Url("/missing.png"), {}},
        {"huge.png", server.Url("/huge.png"), {}},
        {"local.png", "file:///etc/hostname", {}},
    };
    const QDir tiles(ImageHelper::TilesFolder());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Each case starts without the folder, so the listing below shows just what this case
        // stored.
        QDir(tiles).removeRecursively();
        const bool stored = RunTask(ImageHelper::SaveUrlImageToLocalFolder(c.name, c.url)).value_or(false);
        EXPECT_EQ(stored, !c.storedAs.isNull());
        // Hidden is needed because .._.._escape.png begins with a dot and would otherwise be left
        // out of the listing.
        const QStringList files = tiles.entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files, c.storedAs.isNull() ? QStringList() : QStringList{c.storedAs});
        if (stored) {
            // decoded here, so that the desktop never decodes what the service sent
            QImageReader png(tiles.filePath(c.storedAs));
            EXPECT_EQ(png.format(), QByteArray("png"));
            EXPECT_EQ(png.read().size(), c.size);
        }
    }
    // The listing cannot show a file that got out of the tiles folder, so the home folder is
    // looked at too.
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
