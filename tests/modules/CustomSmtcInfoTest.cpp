/*
 * Fills one info object from station, list item, episode and local file records and compares
 * everything it then shows with an expected set of lines. A full record replaces what was there,
 * including the pointer to the record filled before, while a list item only renews the song of the
 * station already shown. Most tests therefore fill the object twice, so that anything left over
 * from the first fill is seen.
 */
#include "SmtcRecords.h"
#include "model/smtc/CustomSmtcInfo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Wavoret;
using namespace Wavoret::Testing::Smtc;
using Shared::ViewModel::Modules::Playback::SMTC::CustomSmtcInfo;

namespace {

// The lines an info object should show. Texts given as {} are null strings, which compare equal to
// empty ones.
struct Lines {
    Common::PlaybackType type;
    QString uid, title, artist, cover;
    bool previous, next;
};

void ExpectLines(const CustomSmtcInfo &info, const Lines &lines)
{
    EXPECT_EQ(info.PlaybackType(), lines.type);
    EXPECT_EQ(info.ItemUid(), lines.uid);
    EXPECT_EQ(info.Title(), lines.title);
    EXPECT_EQ(info.Artist(), lines.artist);
    EXPECT_EQ(info.CoverUrl(), lines.cover);
    EXPECT_EQ(info.IsPreviousEnabled(), lines.previous);
    EXPECT_EQ(info.IsNextEnabled(), lines.next);
    // The comparisons above cannot tell a null text from an empty one, so this is checked apart.
    for (const QString &text : {info.ItemUid(), info.Title(), info.Artist(), info.CoverUrl()})
        EXPECT_FALSE(text.isNull()) << "an absent text is shown as an empty one";
}

const Song kSong{QStringLiteral("Blue Hour"), QStringLiteral("Mira Lane"), QStringLiteral("https://img.example.org/1.jpg")};

} // namespace

TEST(CustomSmtcInfo, StationRecordReplacesWhateverWasFilledBefore)
{
    CustomSmtcInfo info;
    // The episode goes in first so that its record and its disabled buttons would be noticed if
    // the station did not replace them.
    info.FillCustomEpisodeSMTC(Episode());
    const auto station = Station(QStringLiteral("s-1"), kSong, true, false);
    info.FillCustomRadioSMTC(station);
    ExpectLines(info, {Common::PlaybackType::RADIO, QStringLiteral("s-1"), kSong.title, kSong.artist, kSong.cover,
                       true, false});
    EXPECT_EQ(info.LatestRadioSingleView(), station);
    EXPECT_EQ(info.LatestEpisodeDownloadData(), nullptr);
    EXPECT_EQ(info.LatestLocalSingleView(), nullptr);

    // a station whose record names no song: the lines go empty, the id is still the station's
    info.FillCustomRadioSMTC(Station(QStringLiteral("s-2"), std::nullopt));
    ExpectLines(info, {Common::PlaybackType::RADIO, QStringLiteral("s-2"), {}, {}, {}, true, true});
}

TEST(CustomSmtcInfo, ListItemChangesOnlyTheSong)
{
    CustomSmtcInfo info;
    // The two flags differ, so a list item that reset or swapped them would be caught.
    info.FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong, false, true));
    const Song next{QStringLiteral("Low Tide"), QStringLiteral("Oren Vale"), QStringLiteral("https://img.example.org/2.jpg")};
    info.FillCustomRadioSMTC(ListItem(QStringLiteral("s-1"), next));
    ExpectLines(info, {Common::PlaybackType::RADIO, QStringLiteral("s-1"), next.title, next.artist, next.cover,
                       false, true});

    // A list item without a song clears title, artist and cover but leaves the type, the id and
    // the buttons as the station set them.
    info.FillCustomRadioSMTC(ListItem(QStringLiteral("s-1"), std::nullopt));
    ExpectLines(info, {Common::PlaybackType::RADIO, QStringLiteral("s-1"), {}, {}, {}, false, true});
}

TEST(CustomSmtcInfo, EpisodesAndLocalFilesFillTheirOwnLines)
{
    const auto episode = Episode();
    const auto local = LocalFile();
    auto fileless = LocalFile();
    // The outer record exists but holds no file. Unlike a null record it still replaces the
    // station: the type becomes LOCAL and all texts go empty.
    fileless->set_file(nullptr);
    const struct {
        const char *name;
        std::function<void(CustomSmtcInfo &)> fill;
        Lines lines;
    } cases[] = {
        {"episode: its date above its name, no previous or next",
         [&](CustomSmtcInfo &info) { info.FillCustomEpisodeSMTC(episode); },
         {Common::PlaybackType::EPISODE, QStringLiteral("e-7"), QStringLiteral("3 May 2024"), QStringLiteral("On Tides"),
          QStringLiteral("https://img.example.org/e-7.png"), false, false}},
        {"local file: its name and no artist",
         [&](CustomSmtcInfo &info) { info.FillCustomLocalSMTC(local); },
         {Common::PlaybackType::LOCAL, QStringLiteral("f-3"), QStringLiteral("Night Drive"), {},
          QStringLiteral("/music/covers/f-3.jpg"), false, true}},
        {"local record without a file",
         [&](CustomSmtcInfo &info) { info.FillCustomLocalSMTC(fileless); },
         {Common::PlaybackType::LOCAL, {}, {}, {}, {}, false, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CustomSmtcInfo info;
        // Every case starts from a station with a full song, so a line the second fill forgets to
        // clear, such as the artist of a local file, still reads "Mira Lane" and fails.
        info.FillCustomRadioSMTC(Station(QStringLiteral("s-1"), kSong));
        c.fill(info);
        ExpectLines(info, c.lines);
        EXPECT_EQ(info.LatestRadioSingleView(), nullptr);
    }
}

TEST(CustomSmtcInfo, NullRecordChangesNothing)
{
    // The two station fills need typed nulls, because a bare nullptr would not say which overload
    // is meant.
    const std::function<void(CustomSmtcInfo &)> fills[] = {
        [](CustomSmtcInfo &info) { info.FillCustomRadioSMTC(CustomSmtcInfo::StationView()); },
        [](CustomSmtcInfo &info) { info.FillCustomRadioSMTC(CustomSmtcInfo::StationItem()); },
        [](CustomSmtcInfo &info) { info.FillCustomEpisodeSMTC(nullptr); },
        [](CustomSmtcInfo &info) { info.FillCustomLocalSMTC(nullptr); },
    };
    for (const auto &fill : fills) {
        CustomSmtcInfo info;
        const auto station = Station(QStringLiteral("s-1"), kSong, true, true);
        info.FillCustomRadioSMTC(station);
        fill(info);
        ExpectLines(info, {Common::PlaybackType::RADIO, QStringLiteral("s-1"), kSong.title, kSong.artist, kSong.cover,
                           true, true});
        // The earlier record must stay as well, not just the texts taken from it.
        EXPECT_EQ(info.LatestRadioSingleView(), station);
    }
}
