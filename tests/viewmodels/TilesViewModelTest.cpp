// Pinning stations and podcasts as desktop launchers: what is pinned under which id, the logo as the
// launcher's icon, ids that cannot name a launcher, and failures reported as failures.

#include "viewmodels/tiles/TilesViewModel.h"

#include "../views/PictureServer.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "common/ImageHelper.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "platform/DesktopLaunchers.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace Wavoret::Shared::ViewModel {
namespace {

using Platform::DesktopLaunchers;
using Testing::ReadBytes;
using Testing::RunTask;
using Types::Base::BroadcastBaseItem;

// The name is made from the uid, so a test can tell from the launcher's text that the name, and
// not the uid, was written. Without a logo argument the logo is empty.
std::shared_ptr<Types::Radio::BroadcastRadioListItem> Station(const QString &uid, const QString &logo = {})
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    stream->set_name(QStringLiteral("Radio ") + uid);
    stream->set_logo(logo);
    auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    item->set_stream(std::move(stream));
    return item;
}

std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcast> Podcast(const QString &uid)
{
    auto podcast = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcast>();
    podcast->set_podcastUID(uid);
    podcast->set_podcastName(QStringLiteral("Talk ") + uid);
    return podcast;
}

class TilesViewModelTest : public Testing::TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // The launcher folder can be a directory or, in the test of the failed write, a plain
        // file. Each of the two calls removes one form and does nothing for the other, so a test
        // starts with no launchers either way.
        QDir(DesktopLaunchers::Folder()).removeRecursively();
        QFile::remove(DesktopLaunchers::Folder());
        QDir(Common::ImageHelper::TilesFolder()).removeRecursively();
    }

    // The tests search this text for "\nKey=value\n". The line breaks on both sides make the whole
    // line match, so a longer name or an argument added to the command would fail.
    static QString Launcher(const char *kind, const QString &id)
    {
        return QString::fromUtf8(ReadBytes(DesktopLaunchers::FilePath(QLatin1String(kind), id)));
    }
    bool Pin(std::shared_ptr<BroadcastBaseItem> item) { return RunTask(tiles.PinAdditionalTile(std::move(item))).value_or(false); }
    bool Unpin(std::shared_ptr<BroadcastBaseItem> item)
    {
        // The fallback is the opposite of the one in Pin. A task without a result counts as true
        // here, so an expected refusal passes only on a real false; an expected success is
        // confirmed by IsTilePinned right after it.
        return RunTask(tiles.UnpinAdditionalTile(std::move(item))).value_or(true);
    }

    TilesViewModel tiles;
};

TEST_F(TilesViewModelTest, AStationIsPinnedUnderItsStreamUidAndUnpinnedOnce)
{
    // The top-level name is reserved and never resolves, so the logo fails without depending on a
    // real server, and the pin has to succeed all the same.
    const auto station = Station(QStringLiteral("st-1"), QStringLiteral("https://logos.invalid/st-1.gif"));
    EXPECT_FALSE(tiles.IsTilePinned(QStringLiteral("st-1")));

    ASSERT_TRUE(Pin(station));
    const QString launcher = Launcher("radio", QStringLiteral("st-1"));
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nName=Radio st-1\n"))) << launcher.toStdString();
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nExec=wavoret --radio=st-1\n"))) << launcher.toStdString();
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nIcon=multimedia-player\n"))) << "its logo cannot be fetched";
    EXPECT_TRUE(tiles.IsTilePinned(QStringLiteral("st-1")));

    EXPECT_TRUE(Unpin(station));
    EXPECT_FALSE(tiles.IsTilePinned(QStringLiteral("st-1")));
    EXPECT_FALSE(Unpin(station)) << "no launcher any more";
    // The overload that takes an id refuses an empty one; true is the fallback, so only a real
    // false passes.
    EXPECT_FALSE(RunTask(tiles.UnpinAdditionalTile(QString())).value_or(true));
}

TEST_F(TilesViewModelTest, AnEpisodePinsItsPodcast)
{
    auto episode = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeListItem>();
    // The episode gets no id of its own here; the launcher's id, name and command all come from
    // its podcast.
    episode->set_podcast(Podcast(QStringLiteral("pod-9")));
    ASSERT_TRUE(Pin(episode));
    const QString launcher = Launcher("podcast", QStringLiteral("pod-9"));
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nName=Talk pod-9\n"))) << launcher.toStdString();
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nExec=wavoret --podcast=pod-9\n"))) << launcher.toStdString();
    EXPECT_TRUE(tiles.IsTilePinned(QStringLiteral("pod-9")));

    // A different item with a different podcast record. Only the uid is the same, which shows that
    // a pin is found by id and not by object.
    auto podcastItem = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    podcastItem->set_podcast(Podcast(QStringLiteral("pod-9")));
    EXPECT_TRUE(Unpin(podcastItem)) << "the podcast's own entry unpins it";
    EXPECT_FALSE(tiles.IsTilePinned(QStringLiteral("pod-9")));
}

TEST_F(TilesViewModelTest, TheLogoBecomesTheIconWhenItCanBeStored)
{
    Testing::PictureServer server;
    // PNG data under a name ending in .gif: the stored icon must come from decoding the picture,
    // and the ending of the address must not decide its format.
    server.Serve(QStringLiteral("/station.gif"), {Testing::PictureServer::Png({512, 512}, Qt::red)});
    server.Serve(QStringLiteral("/podcast.png"), {Testing::PictureServer::Png({512, 512}, Qt::blue)});
    server.Serve(QStringLiteral("/text.png"), {"png bytes"});
    // A station and a podcast with one id keep a logo each.
    ASSERT_TRUE(Pin(Station(QStringLiteral("st-2"), server.Address() + QStringLiteral("/station.gif"))));
    auto podcast = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    // The same id as the station above. The kind is part of the file name, radio-st-2.png and
    // podcast-st-2.png, so the second pin does not overwrite the first one's icon; the two colours
    // would reveal a mix-up.
    podcast->set_podcast(Podcast(QStringLiteral("st-2")));
    podcast->podcast()->set_logo(server.Address() + QStringLiteral("/podcast.png"));
    ASSERT_TRUE(Pin(podcast));
    const struct {
        const char *kind;
        QColor color;
    } logos[] = {{"radio", Qt::red}, {"podcast", Qt::blue}};
    for (const auto &logo : logos) {
        SCOPED_TRACE(logo.kind);
        const QString stored =
            QDir(Common::ImageHelper::TilesFolder()).filePath(QLatin1String(logo.kind) + QStringLiteral("-st-2.png"));
        EXPECT_TRUE(Launcher(logo.kind, QStringLiteral("st-2")).contains(QStringLiteral("\nIcon=") + stored + u'\n'));
        // decoded and scaled here: the desktop never decodes what the service sent
        QImageReader png(stored);
        EXPECT_EQ(png.format(), QByteArray("png"));
        const QImage picture = png.read();
        // The served picture is 512 by 512, so this size shows that it was scaled and not stored
        // as received.
        EXPECT_EQ(picture.size(), QSize(Common::ImageHelper::MAX_TILE_SIDE, Common::ImageHelper::MAX_TILE_SIDE));
        EXPECT_EQ(picture.pixelColor(10, 10), logo.color);
    }

    // A logo that cannot be fetched or decoded leaves the default icon; the pin goes on.
    ASSERT_TRUE(Pin(Station(QStringLiteral("st-3"), server.Address() + QStringLiteral("/gone.jpg"))));
    EXPECT_TRUE(Launcher("radio", QStringLiteral("st-3")).contains(QStringLiteral("\nIcon=multimedia-player\n")));
    ASSERT_TRUE(Pin(Station(QStringLiteral("st-5"), server.Address() + QStringLiteral("/text.png"))));
    EXPECT_TRUE(Launcher("radio", QStringLiteral("st-5")).contains(QStringLiteral("\nIcon=multimedia-player\n")));
}

TEST_F(TilesViewModelTest, WhatCannotBeALauncherIsNotPinned)
{
    // The id becomes part of a file name and of the Exec line. There a slash would lead to another
    // folder, a space would split the argument, and a percent sign begins a field code. The empty
    // id names nothing.
    const QString unsafe[] = {QStringLiteral("../../.profile"), QStringLiteral("a b"), QStringLiteral("x;reboot"),
                              QStringLiteral("%f"), QString()};
    for (const QString &uid : unsafe) {
        EXPECT_FALSE(Pin(Station(uid))) << uid.toStdString();
        EXPECT_FALSE(tiles.IsTilePinned(uid)) << uid.toStdString();
    }
    // Looks at the folder as a whole, so a launcher written under some altered form of an id would
    // be found too.
    EXPECT_TRUE(QDir(DesktopLaunchers::Folder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(Home() + QStringLiteral("/.profile.desktop")));

    // Three items with nothing to pin: a station without a stream, an item that is neither station
    // nor podcast, and a null pointer. Each gives false and must not crash.
    auto streamless = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    EXPECT_FALSE(Pin(streamless));
    EXPECT_FALSE(Pin(std::make_shared<Types::Base::BroadcastLabelItem>()));
    EXPECT_FALSE(Pin(std::shared_ptr<BroadcastBaseItem>()));
}

TEST_F(TilesViewModelTest, ALauncherThatCannotBeWrittenIsAFailedPin)
{
    // The file takes the folder's place, so the folder cannot be created and the write fails. The
    // pin must report that, although the id itself is a valid one.
    Testing::WriteText(DesktopLaunchers::Folder(), "a file where the folder should be");
    EXPECT_FALSE(Pin(Station(QStringLiteral("st-4"))));
    EXPECT_FALSE(tiles.IsTilePinned(QStringLiteral("st-4")));
}

} // namespace
} // namespace Wavoret::Shared::ViewModel
