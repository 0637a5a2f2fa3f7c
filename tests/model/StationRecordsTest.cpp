// Stations, podcasts, episodes and controller states: golden texts of the richest records, defaults,
// the null rules of their members, presence tests and which setters notify through which signal.

#include "model/contracts/ContractTable.h"
#include "model/episode/BroadcastEpisodeDownload.h"
#include "model/episode/BroadcastEpisodeListView.h"
#include "model/episode/BroadcastPodcastEpisode.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/episode/BroadcastPodcastSingleEpisodeViewData.h"
#include "model/living/ControllerStatus.h"
#include "model/living/DownloadingItem.h"
#include "model/living/ID3TagsItem.h"
#include "model/living/LaunchParameters.h"
#include "model/media/MediaTrackTags.h"
#include "model/podcast/BroadcastPodcastDetailEpisodeItem.h"
#include "model/podcast/BroadcastPodcastDownloadProgress.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcast.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"
#include "model/podcast/BroadcastPodcastSinglePodcastViewData.h"
#include "model/radio/BroadcastCurrentPlaying.h"
#include "model/radio/BroadcastRadioBlackListView.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioRecordItem.h"
#include "model/radio/BroadcastRadioSimpleListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/radio/BroadcastRadioSingleStationEntityData.h"
#include "model/radio/BroadcastRadioStream.h"
#include "model/radio/BroadcastRadioStreamExtended.h"
#include "model/radio/BroadcastRadioStreamInfo.h"
#include "model/radio/BroadcastRadioTrackHistoryListItem.h"
#include "model/radio/BroadcastRadioTrackHistoryListView.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Wavoret;
using namespace Wavoret::Types::Base;
using namespace Wavoret::Types::Radio;
using namespace Wavoret::Types::Podcast;
using namespace Wavoret::Types::Podcast::Podcast;
using namespace Wavoret::Types::Podcast::Episode;
using namespace Wavoret::Types::LivingItems;
using Wavoret::Types::Media::MediaTrackTags;

namespace {

// Checks how station, podcast, episode and controller records turn into JSON and back, and which
// of their setters raise signals. Builder functions fill records through setters and sit beside
// hand-written golden texts, which the tests compare byte for byte in both directions. Small texts
// such as "{}" or a single null member then go through the same named contracts to pin defaults,
// refusals and presence properties. The last test walks the Qt meta-object of each listed record
// and writes its writable properties under signal spies. The golden constants are built from one
// another, so a constant must be defined above those that use it.
template <class R>
QByteArray Write(const std::shared_ptr<R> &record)
{
    return Contracts::Write(*record).value_or("(failed)");
}

// Runs text through the read and write of the contract with this name and returns what was
// written. A refused text comes back as "failed: " plus the reader's message, so a comparison that
// fails shows the reason by itself. The name has to be one the contract table knows, because the
// lookup result is used without a check.
QByteArray Reread(const char *contract, const QByteArray &text)
{
    Contracts::ReadError error;
    const auto written = Contracts::FindContract(contract)->reread(text, &error);
    return written ? *written : "failed: " + error.message.toUtf8();
}

// The text of a ControllerStatus nobody has set anything on. Its player, recorder and downloader
// indexes start at 200, 300 and 400, not at 0, while the controller's own index starts at 0. The
// constant is embedded in the texts of streams, podcasts and episodes, so a changed default here
// shows up in many tests at once.
const QByteArray kFreshStatus =
    R"({"AdditionalId":"","ControllerId":"","ControllerRevision":0,"ControllerStateIndex":0,)"
    R"("ControllerStateText":"","ControllerType":0,"DownloaderStateIndex":400,"DownloaderStateProgress":0,)"
    R"("DownloaderStateText":"","MediaType":0,"PlayerStateIndex":200,"PlayerStateText":"","RecorderStateIndex":300,)"
    R"("RecorderStateText":""})";

// the directory entry part that every list item starts with
QByteArray EntryText(int group, int itemType, const char *type, int id, const char *text)
{
    // The object is left open: callers append further members, starting with a comma, and the
    // closing brace. The type and the text are inserted as they are, so they must not hold
    // characters that JSON escapes, such as a quote or a slash. For a station, EntryText(2, 7,
    // ..., 31, "Radio Eins") gives "BroadcastGroupType":2, "ItemType":7 and "itemID":31.
    return QByteArray(R"({"BroadcastGroupType":)") + QByteArray::number(group) +
           R"(,"IsFavorite":1,"IsLeftRailExist":false,"IsPinned":-1,"ItemType":)" + QByteArray::number(itemType) +
           R"(,"TYPE":")" + type + R"(","customStyle":"","groupID":0,"headerGroupType":0,"isFavorite":1,)" +
           R"("isPinned":-1,"itemID":)" + QByteArray::number(id) +
           R"(,"itemPositionInArray":0,"navigationTargetArea":null,"navigationURL":"","text":")" + text + '"';
}

// Sets on a record what EntryText puts into the text, so the two must change together. Only
// set_IsFavorite is called, yet the text has 1 under both IsFavorite and isFavorite: the two
// spellings share one value. The pinned state is left alone and therefore stays at -1 under both
// of its names.
void FillEntry(BroadcastBaseItem &entry, Common::BroadcastType group, Common::ItemType itemType, const char *type,
               int id, const char *text)
{
    entry.set_BroadcastGroupType(group);
    entry.set_IsFavorite(1);
    entry.set_ItemType(itemType);
    entry.set_TYPE(QString::fromUtf8(type));
    entry.set_itemID(id);
    entry.set_text(QString::fromUtf8(text));
}

// ---- controller states

const QByteArray kEpisodeStatus =
    R"({"AdditionalId":"p-8","ControllerId":"e-120","ControllerRevision":5,"ControllerStateIndex":103,)"
    R"("ControllerStateText":"CONTROLLER_STARTED","ControllerType":2,"DownloaderStateIndex":401,)"
    R"("DownloaderStateProgress":37,"DownloaderStateText":"DOWNLOADER_DOWNLOADING","MediaType":1,)"
    R"("PlayerStateIndex":203,"PlayerStateText":"PLAYER_PLAYING","RecorderStateIndex":300,"RecorderStateText":""})";

// Builds the record behind kEpisodeStatus: STARTED is written as 103, EPISODE as 2, DOWNLOADING as
// 401, AUDIO as 1 and PLAYING as 203. The recorder members are not set, which is why the golden
// text still has 300 and an empty string for them. Each call makes a new record, so callers can
// change theirs without affecting another case.
std::shared_ptr<ControllerStatus> EpisodeStatus()
{
    auto status = std::make_shared<ControllerStatus>();
    status->set_AdditionalId(QStringLiteral("p-8"));
    status->set_ControllerId(QStringLiteral("e-120"));
    status->set_ControllerRevision(5);
    status->set_ControllerStateIndex(Common::ControllerState::STARTED);
    status->set_ControllerStateText(QStringLiteral("CONTROLLER_STARTED"));
    status->set_ControllerType(Common::ControllerType::EPISODE);
    status->set_DownloaderStateIndex(Common::ShadowDownloaderState::DOWNLOADING);
    status->set_DownloaderStateProgress(37);
    status->set_DownloaderStateText(QStringLiteral("DOWNLOADER_DOWNLOADING"));
    status->set_MediaType(Common::MediaType::AUDIO);
    status->set_PlayerStateIndex(Common::ShadowPlayerState::PLAYING);
    status->set_PlayerStateText(QStringLiteral("PLAYER_PLAYING"));
    return status;
}

// The first entry has all its members filled, the second is a default one, whose strings are
// written as null and not as "". Slashes appear as \/ because the writer escapes them, although
// the setters are given plain addresses. A golden text with bare slashes would fail the byte
// comparison.
const QByteArray kHistory =
    R"([{"DownloadGuid":"6f1c2a90-3b4d-4e5f-8a7b-9c0d1e2f3a4b","EpisodeCover":"https:\/\/img\/e120.png",)"
    R"("EpisodeDownloadingName":"Night Talk - Episode 120.bXAzZG93bmxvYWRpbmc=",)"
    R"("EpisodeMediaType":"bXAzZG93bmxvYWRpbmc=","EpisodeOriginName":"Episode 120","EpisodePubDate":"1 May 2024",)"
    R"("EpisodeUid":"e-120","EpisodeUrl":"https:\/\/media\/e120.mp3","PodcastOriginName":"Night Talk"},)"
    R"({"DownloadGuid":null,"EpisodeCover":null,"EpisodeDownloadingName":null,"EpisodeMediaType":null,)"
    R"("EpisodeOriginName":null,"EpisodePubDate":null,"EpisodeUid":null,"EpisodeUrl":null,"PodcastOriginName":null}])";

// The top level here is a list and not a record, so the text comes from WriteValue instead of the
// Write helper above. A failed write turns into "(failed)", which cannot equal a golden text and
// so fails the comparison instead of throwing.
QByteArray WrittenHistory()
{
    auto entry = std::make_shared<DownloadingItem>();
    entry->set_DownloadGuid(QStringLiteral("6f1c2a90-3b4d-4e5f-8a7b-9c0d1e2f3a4b"));
    entry->set_EpisodeCover(QStringLiteral("https://img/e120.png"));
    entry->set_EpisodeDownloadingName(QStringLiteral("Night Talk - Episode 120.bXAzZG93bmxvYWRpbmc="));
    entry->set_EpisodeMediaType(QStringLiteral("bXAzZG93bmxvYWRpbmc="));
    entry->set_EpisodeOriginName(QStringLiteral("Episode 120"));
    entry->set_EpisodePubDate(QStringLiteral("1 May 2024"));
    entry->set_EpisodeUid(QStringLiteral("e-120"));
    entry->set_EpisodeUrl(QStringLiteral("https://media/e120.mp3"));
    entry->set_PodcastOriginName(QStringLiteral("Night Talk"));
    auto history = Model::NewRecordList<DownloadingItem>();
    *history = {entry, std::make_shared<DownloadingItem>()};
    return Contracts::WriteValue(history).value_or("(failed)");
}

// ---- stations

const QByteArray kPlaying =
    R"({"Age":95,"Artist":"Nena","CoverURL":"https:\/\/img\/99.jpg","TYPE":null,"Title":"99 Luftballons",)"
    R"("age":95,"album":"99 Luftballons","albumArtist":null,"albumArtistUID":null,"albumUID":null,"artist":"Nena",)"
    R"("artistUID":"a-12","coverURL":"https:\/\/img\/99.jpg","duration":0,"fullTitle":null,"streamUID":"s-981",)"
    R"("title":"99 Luftballons","trackNr":0,"trackUID":null,"year":1983})";

// Differs from the fresh status in its id, revision, controller state and type, and in the
// recorder, which stands at 304. Player and downloader keep 200 and 400, which shows that the
// three indexes are written independently of each other.
const QByteArray kStationStatus =
    R"({"AdditionalId":"","ControllerId":"s-981","ControllerRevision":12,"ControllerStateIndex":103,)"
    R"("ControllerStateText":"CONTROLLER_STARTED","ControllerType":1,"DownloaderStateIndex":400,)"
    R"("DownloaderStateProgress":0,"DownloaderStateText":"","MediaType":0,"PlayerStateIndex":200,)"
    R"("PlayerStateText":"","RecorderStateIndex":304,"RecorderStateText":"RECORDER_RECORDING"})";

// The status is nested as a whole object. Members that StationEntry does not set show their
// defaults: logo and web are null, tags and streamType are 0, and hasPrerollAds is false. The
// slash in the genre is escaped like the ones in the addresses.
const QByteArray kStream =
    R"({"IsBlacklisted":1,"Status":)" + kStationStatus +
    R"(,"TYPE":"jData.broadcast.radio.Stream","bitrate":128,"country":"Germany","cutQuality":80,)"
    R"("flag":"https:\/\/img\/de.png","genreNames":["Pop","Rock\/Indie"],"hasPrerollAds":false,"isBlacklisted":1,)"
    R"("logo":null,"logoDominantColor":"#FF102030","logo_h":100,"logo_w":100,"name":"Radio Eins","perfectCuts":1,)"
    R"("ranking":3,"stationUID":"st-5","streamDisplayType":"MP3","streamType":0,"streamUID":"s-981","tags":0,)"
    R"("web":null})";

// The playing track is in the text twice, once under each spelling of the member, although
// StationEntry hands it over with a single call to set_currentlyPlaying. Whoever changes kPlaying
// changes both places, and that is intended to hold for the record as well.
const QByteArray kStationEntry =
    EntryText(2, 7, "jData.broadcast.radio.StreamListItem", 31, "Radio Eins") + R"(,"CurrentlyPlaying":)" +
    kPlaying + R"(,"currentlyPlaying":)" + kPlaying + R"(,"stream":)" + kStream + "}";

// Builds a station entry from the inside out: first the track, then the stream with its status,
// then the list entry that holds both. A new tree is made on each call, and the single entry case
// and the list case of the golden test each use their own.
std::shared_ptr<BroadcastRadioListItem> StationEntry()
{
    auto playing = std::make_shared<BroadcastCurrentPlaying>();
    // Some of these values go in through the upper-case setter and some through the lower-case
    // one, and the golden text has them under both names. set_Age(95) gives "Age":95 and "age":95,
    // and set_artist gives "Artist" and "artist" with the same name. Members that have only one
    // spelling, such as album and year, appear once.
    playing->set_Age(95);
    playing->set_artist(QStringLiteral("Nena"));
    playing->set_CoverURL(QStringLiteral("https://img/99.jpg"));
    playing->set_Title(QStringLiteral("99 Luftballons"));
    playing->set_album(QStringLiteral("99 Luftballons"));
    playing->set_artistUID(QStringLiteral("a-12"));
    playing->set_streamUID(QStringLiteral("s-981"));
    playing->set_year(1983);

    auto stream = std::make_shared<BroadcastRadioStream>();
    stream->set_isBlacklisted(1);
    // The stream already owns a status after construction, so it is filled in place and no
    // set_Status is needed. What is not touched here keeps the defaults of a fresh status.
    stream->Status()->set_ControllerId(QStringLiteral("s-981"));
    stream->Status()->set_ControllerRevision(12);
    stream->Status()->set_ControllerStateIndex(Common::ControllerState::STARTED);
    stream->Status()->set_ControllerStateText(QStringLiteral("CONTROLLER_STARTED"));
    stream->Status()->set_ControllerType(Common::ControllerType::RADIO);
    stream->Status()->set_RecorderStateIndex(Common::ShadowRecorderState::RECORDING);
    stream->Status()->set_RecorderStateText(QStringLiteral("RECORDER_RECORDING"));
    stream->set_TYPE(QStringLiteral("jData.broadcast.radio.Stream"));
    stream->set_bitrate(128);
    stream->set_country(QStringLiteral("Germany"));
    stream->set_cutQuality(80);
    stream->set_flag(QStringLiteral("https://img/de.png"));
    // The list of genres is null in a new stream, so it has to be created before the next line can
    // fill it through the pointer. Without this step the assignment would go through a null
    // pointer.
    stream->set_genreNames(Model::NewList<QString>());
    *stream->genreNames() = {QStringLiteral("Pop"), QStringLiteral("Rock/Indie")};
    stream->set_logoDominantColor(QStringLiteral("#FF102030"));
    stream->set_logo_h(100);
    stream->set_logo_w(100);
    stream->set_name(QStringLiteral("Radio Eins"));
    stream->set_perfectCuts(1);
    stream->set_ranking(3);
    stream->set_stationUID(QStringLiteral("st-5"));
    stream->set_streamDisplayType(QStringLiteral("MP3"));
    stream->set_streamUID(QStringLiteral("s-981"));

    auto entry = std::make_shared<BroadcastRadioListItem>();
    FillEntry(*entry, Common::BroadcastType::RADIO, Common::ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM,
              "jData.broadcast.radio.StreamListItem", 31, "Radio Eins");
    entry->set_currentlyPlaying(playing);
    entry->set_stream(stream);
    return entry;
}

// The members come in two runs, each sorted with capitals before small letters: Data to title
// first, then activeFavList to suitableForMassripping. The comparison is byte for byte, so a new
// member has to be put at its sorted place in the right run. Data is an empty list and not null,
// while breadcrumbs, which nobody sets, is null.
const QByteArray kStationList =
    R"({"Data":[],"IsFavorite":-1,"IsPinned":-1,"TYPE":"jData.broadcast.radio.FavoriteListView","basePath":null,)"
    R"("breadcrumbs":null,"isBackEnabled":false,"isFavorite":-1,"isNextEnabled":true,"isPinned":-1,)"
    R"("isPreviousEnabled":false,"query":"","resource":null,"revision":2,"title":"Favourites",)"
    R"("activeFavList":"fl-1","allStationsCount":40,"filteredStationsCount":12,)"
    R"("groups":[{"TYPE":"jData.broadcast.Group","itemID":3,"name":"Rock",)"
    R"("navigationURL":"broadcast\/radio\/group\/3"},null],"isDeleteFavListEnabled":true,)"
    R"("massrippingNavigationURL":"broadcast\/radio\/massripping",)"
    R"("massrippingTitle":"Record all","recordingStationsNavigationURL":null,"suitableForMassripping":true})";

// Fills a list view with one real group and one null group. The golden test reads the resulting
// text through three list view contracts, so a member added here has to be known to all three of
// them, or their rereads no longer give the same text.
QByteArray WrittenStationList()
{
    auto group = std::make_shared<BroadcastGroup>();
    group->set_TYPE(QStringLiteral("jData.broadcast.Group"));
    group->set_itemID(3);
    group->set_name(QStringLiteral("Rock"));
    group->set_navigationURL(QStringLiteral("broadcast/radio/group/3"));

    auto view = std::make_shared<BroadcastRadioListView>();
    view->set_TYPE(QStringLiteral("jData.broadcast.radio.FavoriteListView"));
    view->set_isNextEnabled(true);
    view->set_revision(2);
    view->set_title(QStringLiteral("Favourites"));
    view->set_activeFavList(QStringLiteral("fl-1"));
    view->set_allStationsCount(40);
    view->set_filteredStationsCount(12);
    // As with the genres, groups is null until a list is set. The null put into it next is kept as
    // an element and written as null, so the list still has two entries after a round trip.
    view->set_groups(Model::NewRecordList<BroadcastGroup>());
    *view->groups() = {group, nullptr};
    view->set_isDeleteFavListEnabled(true);
    view->set_massrippingNavigationURL(QStringLiteral("broadcast/radio/massripping"));
    view->set_massrippingTitle(QStringLiteral("Record all"));
    view->set_suitableForMassripping(true);
    return Write(view);
}

// ---- podcasts and episodes

QByteArray EpisodeText(const QByteArray &status)
{
    // The status is passed in as text because the same episode is embedded with a fresh status in
    // the podcast entry and with a playing one in the single episode view. The other members are
    // fixed and have to match what Episode sets.
    return R"({"Status":)" + status +
           R"(,"TYPE":"jData.broadcast.podcast.Episode","displayPubDate":"1 May 2024","episodeDescription":null,)"
           R"("episodeName":"Episode 120","episodeUID":"e-120","mediaType":"audio","podcastUID":"p-8"})";
}

// The status is taken over by the episode and replaces the one its constructor made. The
// description is not set on purpose of the text: EpisodeText expects null for it.
std::shared_ptr<BroadcastPodcastEpisode> Episode(std::shared_ptr<ControllerStatus> status)
{
    auto episode = std::make_shared<BroadcastPodcastEpisode>();
    episode->set_Status(std::move(status));
    episode->set_TYPE(QStringLiteral("jData.broadcast.podcast.Episode"));
    episode->set_displayPubDate(QStringLiteral("1 May 2024"));
    episode->set_episodeName(QStringLiteral("Episode 120"));
    episode->set_episodeUID(QStringLiteral("e-120"));
    episode->set_mediaType(QStringLiteral("audio"));
    episode->set_podcastUID(QStringLiteral("p-8"));
    return episode;
}

// Shows that unset members of a podcast do not all look alike: podcastDescription is an empty
// string, web is null, and the logo's height and width are 0. The status is the untouched one from
// the constructor.
const QByteArray kPodcast =
    R"({"Status":)" + kFreshStatus +
    R"(,"TYPE":"jData.broadcast.podcast.Podcast","author":"A. Host","episodeCount":120,"language":"en",)"
    R"("logo":"https:\/\/img\/p8.png","logo_h":0,"logo_w":0,"mediaType":"audio","podcastDescription":"",)"
    R"("podcastName":"Night Talk","podcastUID":"p-8","web":null})";

// Builds the podcast that kPodcast describes. The podcast entry and the single episode view each
// get a copy of their own from a separate call, so the two golden texts share the wording but no
// record.
std::shared_ptr<BroadcastPodcastPodcast> NightTalk()
{
    auto podcast = std::make_shared<BroadcastPodcastPodcast>();
    podcast->set_TYPE(QStringLiteral("jData.broadcast.podcast.Podcast"));
    podcast->set_author(QStringLiteral("A. Host"));
    podcast->set_episodeCount(120);
    podcast->set_language(QStringLiteral("en"));
    podcast->set_logo(QStringLiteral("https://img/p8.png"));
    podcast->set_mediaType(QStringLiteral("audio"));
    podcast->set_podcastName(QStringLiteral("Night Talk"));
    podcast->set_podcastUID(QStringLiteral("p-8"));
    return podcast;
}

// Combines the shared entry part with three pieces that are tested in other places as well: an
// episode with a fresh status, the podcast, and two plain members. A failure only in this case
// therefore points to the entry's own members or their order.
const QByteArray kPodcastEntry =
    EntryText(3, 11, "jData.broadcast.podcast.PodcastListItem", 8, "Night Talk") +
    R"(,"isDragSource":true,"isSubscribed":1,"latestEpisode":)" + EpisodeText(kFreshStatus) + R"(,"podcast":)" +
    kPodcast + "}";

// The numbers given to EntryText have to be those of the enum values used here: PODCAST is written
// as 3 and BROADCAST_PODCAST_PODCAST_LIST_ITEM as 11. The latest episode gets a new
// ControllerStatus, which matches the fresh status in the text.
QByteArray WrittenPodcastEntry()
{
    auto entry = std::make_shared<BroadcastPodcastPodcastListItem>();
    FillEntry(*entry, Common::BroadcastType::PODCAST, Common::ItemType::BROADCAST_PODCAST_PODCAST_LIST_ITEM,
              "jData.broadcast.podcast.PodcastListItem", 8, "Night Talk");
    entry->set_isDragSource(true);
    entry->set_isSubscribed(1);
    entry->set_latestEpisode(Episode(std::make_shared<ControllerStatus>()));
    entry->set_podcast(NightTalk());
    return Write(entry);
}

// The view's own members come first and data follows as the last one, which is why the text ends
// in two closing braces: one for the data and one for the view. In data, IsFavorite and itemID
// belong to the leading run, and episode, isSubscribed and podcast to the second.
const QByteArray kSingleEpisode =
    R"({"TYPE":"jData.broadcast.podcast.SingleEpisodeView","basePath":null,"isBackEnabled":true,)"
    R"("isNextEnabled":false,"isPreviousEnabled":false,"resource":null,"revision":1,)"
    R"("data":{"IsFavorite":0,"IsPinned":-1,"TYPE":null,"isFavorite":0,"isPinned":-1,"itemID":120,)"
    R"("navigationURL":"broadcast\/podcast\/episode\/120","episode":)" +
    EpisodeText(kEpisodeStatus) + R"(,"isSubscribed":1,"podcast":)" + kPodcast + "}}";

QByteArray WrittenSingleEpisode()
{
    auto data = std::make_shared<BroadcastPodcastSingleEpisodeViewData>();
    // The default is -1, so 0 proves that a set value is written and not mistaken for an unset
    // one. The pinned state keeps its -1 for comparison.
    data->set_IsFavorite(0);
    data->set_itemID(120);
    data->set_navigationURL(QStringLiteral("broadcast/podcast/episode/120"));
    data->set_episode(Episode(EpisodeStatus()));
    data->set_isSubscribed(1);
    data->set_podcast(NightTalk());

    auto view = std::make_shared<BroadcastPodcastSingleEpisodeView>();
    view->set_TYPE(QStringLiteral("jData.broadcast.podcast.SingleEpisodeView"));
    view->set_isBackEnabled(true);
    view->set_revision(1);
    view->set_data(data);
    return Write(view);
}

// Each case is checked in two separate directions: the built record must give the golden text, and
// the golden text must survive a read and a write. The second check starts from the constant and
// not from the written text, so a mistake in a builder does not hide or cause a failure in
// reading.
TEST(StationRecords, GoldenTextsWrittenAndReadBack)
{
    struct Case {
        std::vector<const char *> contracts; // every contract that reads the text to the same text
        // A function and not a finished text, so the record is built inside the loop, where the
        // trace already names the case.
        std::function<QByteArray()> write;
        QByteArray golden;
    };
    const std::vector<Case> cases = {
        {{"ControllerStatus"}, [] { return Write(EpisodeStatus()); }, kEpisodeStatus},
        {{"ArrayOfDownloadingItem"}, WrittenHistory, kHistory},
        {{"BroadcastRadioListItem"}, [] { return Write(StationEntry()); }, kStationEntry},
        {{"ArrayOfBroadcastRadioListItem"},
         [] {
             // The null behind the station checks that a list of records can hold an empty place
             // and that it is written as null, both on the way out and after reading back.
             auto list = Model::NewRecordList<BroadcastRadioListItem>();
             *list = {StationEntry(), nullptr};
             return Contracts::WriteValue(list).value_or("(failed)");
         },
         "[" + kStationEntry + ",null]"},
        {{"BroadcastRadioListView", "BroadcastRadioSimpleListView", "BroadcastRadioTrackHistoryListView"},
         WrittenStationList, kStationList},
        {{"BroadcastPodcastPodcastListItem"}, WrittenPodcastEntry, kPodcastEntry},
        {{"BroadcastPodcastSingleEpisodeView"}, WrittenSingleEpisode, kSingleEpisode},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contracts.front());
        EXPECT_EQ(c.write().toStdString(), c.golden.toStdString());
        // The list view text is run through its three contracts here, while the other cases name
        // just one. The contract is added to the message because the trace shows only the first
        // name.
        for (const char *contract : c.contracts)
            EXPECT_EQ(Reread(contract, c.golden).toStdString(), c.golden.toStdString()) << contract;
    }
}

// Reading "{}" sets no member, so what is written back shows what the constructors left behind.
// This fixes for each member whether its default is null, an empty string, 0 or -1, which the
// pages and the stored texts can tell apart.
TEST(StationRecords, DefaultsOfAnEmptyObject)
{
    // what "{}" writes back, member by member: the constructors' values
    struct Case {
        const char *contract;
        // Pieces that must occur somewhere in the written text. Members that stand next to each
        // other in one piece also have their order checked, while anything between two pieces is
        // left open. A piece that contains a whole kFreshStatus pins the complete default status.
        std::vector<QByteArray> written;
    };
    // Similar records differ here, so a default can't be carried over from one row to another. A
    // station list item has null for its current track, but the data of a single station starts
    // with an empty track, written under both spellings. TYPE is null in a stream and the number 0
    // in MediaTrackTags.
    const std::vector<Case> cases = {
        {"ControllerStatus", {kFreshStatus}},
        {"BroadcastRadioStream",
         {R"({"IsBlacklisted":0,"Status":)" + kFreshStatus + R"(,"TYPE":null,)", R"("genreNames":null,)",
          R"("isBlacklisted":0,)", R"("web":null})"}},
        {"BroadcastRadioStreamExtended", {R"("Status":)" + kFreshStatus, R"(,"web":null,"webContent":null})"}},
        {"BroadcastCurrentPlaying",
         {R"({"Age":0,"Artist":"","CoverURL":"","TYPE":null,"Title":"","age":0,"album":null,)",
          R"("artist":"","artistUID":null,"coverURL":"","duration":0,"fullTitle":null,)", R"("title":"",)"}},
        {"BroadcastRadioListItem", {R"("text":"","CurrentlyPlaying":null,"currentlyPlaying":null,"stream":null})"}},
        {"BroadcastRadioSingleStationEntity", {R"("revision":0,"data":null})"}},
        {"BroadcastRadioSingleStationEntityData",
         {R"({"IsFavorite":-1,"IsPinned":-1,)", R"("CurrentlyPlaying":{"Age":0,"Artist":"",)",
          R"("currentlyPlaying":{"Age":0,"Artist":"",)", R"("stream":null})"}},
        {"BroadcastRadioStreamInfo",
         {R"({"CanRecordApart":false,"CanRecordContinue":false,"IsRecording":false,"RadiostationInfo":null,)"
          R"("StreamUid":null,"XmppInfo":null})"}},
        {"BroadcastRadioTrackHistoryListItem", {R"("text":"","time":null,"track":null,"trackOccurrenceUID":null})"}},
        {"MediaTrackTags", {R"({"TYPE":0,"album":null,)", R"("duration":null,"title":null,"trackNr":0,)"}},
        {"BroadcastRadioSimpleListView",
         {R"({"Data":[],)", R"("title":"","activeFavList":null,"allStationsCount":0,"filteredStationsCount":0,)"
                            R"("groups":null,"isDeleteFavListEnabled":false,)",
          R"("suitableForMassripping":false})"}},
        {"BroadcastPodcastPodcast",
         {R"({"Status":)" + kFreshStatus +
          R"(,"TYPE":null,"author":"","episodeCount":0,"language":"","logo":null,"logo_h":0,"logo_w":0,)"
          R"("mediaType":"","podcastDescription":"","podcastName":"","podcastUID":"","web":null})"}},
        {"BroadcastPodcastListView", {R"({"Data":[],)", R"("groups":null,)"}},
        {"BroadcastPodcastPodcastListItem",
         {R"("text":"","isDragSource":false,"isSubscribed":0,"latestEpisode":null,"podcast":null})"}},
        {"BroadcastPodcastSinglePodcastView", {R"({"TYPE":null,)", R"("data":null})"}},
        {"BroadcastPodcastSinglePodcastViewData",
         {R"({"IsFavorite":-1,"IsPinned":-1,)", R"("isSubscribed":0,"latestEpisode":null,"podcast":null})"}},
        {"BroadcastPodcastEpisode",
         {R"({"Status":)" + kFreshStatus +
          R"(,"TYPE":null,"displayPubDate":null,"episodeDescription":null,"episodeName":null,"episodeUID":null,)"
          R"("mediaType":null,"podcastUID":null})"}},
        {"BroadcastPodcastEpisodeListItem",
         {R"("text":"","episode":null,"isDragSource":false,"isSubscribed":0,"podcast":null})"}},
        {"BroadcastPodcastEpisodeDetailListItem",
         {R"("text":"","episode":null,"isDragSource":false,"isSubscribed":0})"}},
        {"BroadcastEpisodeListView", {R"({"Data":[],)", R"("groups":null,)"}},
        {"BroadcastPodcastSingleEpisodeViewData",
         {R"({"IsFavorite":-1,"IsPinned":-1,)", R"("isFavorite":-1,"isPinned":-1,)",
          R"("episode":null,"isSubscribed":0,"podcast":null})"}},
        {"BroadcastPodcastEpisodeDownload",
         {R"({"BroadcastGroupType":0,)", R"("text":"","author":null,)", R"("web":null})"}},
        {"BroadcastEpisodeDownload", {R"({"TYPE":null,"author":null,)", R"("web":null})"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contract);
        // If the read is refused, this holds the "failed: " text. None of the pieces is in it, so
        // the checks below fail and print the reader's message.
        const QByteArray written = Reread(c.contract, "{}");
        for (const QByteArray &part : c.written)
            EXPECT_TRUE(written.contains(part)) << part.toStdString() << "\n  not in " << written.toStdString();
    }
}

// These records are constructed directly instead of being read through a contract. isNull is
// stricter than isEmpty: an empty but non-null string would fail, so the checks keep null and ""
// apart. The progress text starts as "0 %" with a space before the sign.
TEST(StationRecords, DefaultsOfTheRecordsOffTheWire)
{
    EXPECT_EQ(BroadcastPodcastDownloadProgress().DownloadingProgressString(), QStringLiteral("0 %"));
    EXPECT_EQ(BroadcastRadioBlackListView().Data()->size(), 0);
    EXPECT_EQ(BroadcastRadioBlackListView().groups(), nullptr);
    EXPECT_EQ(BroadcastPodcastDetailEpisodeItem().percent(), nullptr);
    EXPECT_EQ(BroadcastPodcastDetailEpisodeItem().isPinned(), -1);
    EXPECT_FALSE(BroadcastRadioRecordItem().canRecordApart());
    EXPECT_TRUE(LaunchParameters().TileId().isNull());
    EXPECT_TRUE(ID3TagsItem().CoverURL().isNull());
}

// Reads the text as R and hands back the record's property `name` as QML sees it.
template <class R>
QVariant ReadProperty(const QByteArray &text, const char *name)
{
    // The record lives only until this function returns. Callers therefore compare an
    // object-valued result with null and don't follow the pointer. A refused text gives the string
    // "(failed)" in place of the property.
    const auto read = Contracts::Read<R>(text);
    return read ? read.value->property(name) : QVariant(QStringLiteral("(failed)"));
}

using PropertyReader = QVariant (*)(const QByteArray &, const char *);

TEST(StationRecords, StatusAbsentNullOrGiven)
{
    // absent keeps the constructor's record, null clears it, an object replaces it
    struct Case {
        // A plain function pointer lets readers for different record types stand in one table,
        // since each instance of ReadProperty has the same signature.
        PropertyReader read;
        const char *member;
    };
    const std::vector<Case> cases = {
        {ReadProperty<BroadcastRadioStream>, "Status"},
        {ReadProperty<BroadcastRadioStreamExtended>, "Status"},
        {ReadProperty<BroadcastPodcastPodcast>, "Status"},
        {ReadProperty<BroadcastPodcastEpisode>, "Status"},
        {ReadProperty<BroadcastRadioSingleStationEntityData>, "currentlyPlaying"},
        {ReadProperty<BroadcastRadioSingleStationEntityData>, "CurrentlyPlaying"},
    };
    // The member name alone repeats across the cases, so the index is what identifies a failing
    // row.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i << " " << c.member);
        // Needed as a QByteArray for the concatenation below, because two plain character pointers
        // can't be joined with +.
        const QByteArray name = QByteArray(c.member);
        // An absent member must leave the constructor's record in place, so the property is not
        // null. This is where these members differ from those in PresenceTests, which stay null
        // for "{}".
        EXPECT_NE(c.read("{}", c.member).value<QObject *>(), nullptr);
        EXPECT_EQ(c.read(R"({")" + name + R"(":null})", c.member).value<QObject *>(), nullptr);
    }

    // a given status starts from the defaults too, and a null one is written as null
    EXPECT_TRUE(Reread("BroadcastRadioStream", R"({"Status":{"ControllerId":"s-1"}})")
                    .contains(QByteArray(kFreshStatus).replace(R"("ControllerId":"")", R"("ControllerId":"s-1")")));
    // A null is accepted for a status, unlike for the numbers in the next test, and it has to be
    // kept: writing a default status in its place would change the text on a round trip.
    EXPECT_TRUE(Reread("BroadcastPodcastEpisode", R"({"Status":null})").startsWith(R"({"Status":null,)"));
}

// Numbers, enum values and booleans have no way to hold null, so a null for one of them makes the
// read fail instead of quietly turning into 0 or false. Both spellings of a doubled member are
// covered by example: IsBlacklisted in capitals and age in small letters.
TEST(StationRecords, NullForAValueMemberFails)
{
    struct Case {
        const char *contract;
        QByteArray text;
    };
    const std::vector<Case> cases = {
        {"ControllerStatus", R"({"ControllerRevision":null})"},
        {"ControllerStatus", R"({"PlayerStateIndex":null})"},
        {"ControllerStatus", R"({"MediaType":null})"},
        {"BroadcastRadioStream", R"({"hasPrerollAds":null})"},
        {"BroadcastRadioStream", R"({"IsBlacklisted":null})"},
        {"BroadcastCurrentPlaying", R"({"age":null})"},
        {"MediaTrackTags", R"({"TYPE":null})"},
        {"BroadcastRadioStreamInfo", R"({"IsRecording":null})"},
        {"BroadcastRadioListView", R"({"allStationsCount":null})"},
        {"BroadcastRadioTrackHistoryListView", R"({"isDeleteFavListEnabled":null})"},
        {"BroadcastPodcastPodcast", R"({"episodeCount":null})"},
        {"BroadcastPodcastPodcastListItem", R"({"isDragSource":null})"},
        {"BroadcastPodcastSinglePodcastViewData", R"({"isSubscribed":null})"},
        {"BroadcastEpisodeListView", R"({"suitableForMassripping":null})"},
        {"BroadcastPodcastEpisodeDetailListItem", R"({"isSubscribed":null})"},
        // deep inside: the whole read fails
        {"BroadcastRadioListItem", R"({"text":null,"stream":{"Status":{"DownloaderStateProgress":null}}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Declared inside the loop so that the kind checked below can't be left over from the case
        // before.
        Contracts::ReadError error;
        EXPECT_FALSE(Contracts::FindContract(c.contract)->reread(c.text, &error).has_value());
        // That the read failed is not enough: the kind shows it was refused for the null, and not
        // for an unknown contract member or broken JSON in the case's own text.
        EXPECT_EQ(error.kind, Contracts::ReadErrorKind::NullValue) << error.message.toStdString();
    }
}

// The presence properties tell QML whether a nested record is there. Each row pairs such a
// property with the member it watches, and both are given by name because they are read through
// the meta-object.
TEST(StationRecords, PresenceTests)
{
    struct Case {
        PropertyReader read;
        const char *presence;
        const char *member;
    };
    // IsCurrentlyPlayingExist is listed twice because the track can arrive under either spelling,
    // and each alone has to make the property true.
    const std::vector<Case> cases = {
        {ReadProperty<BroadcastRadioListItem>, "IsStreamExist", "stream"},
        {ReadProperty<BroadcastRadioListItem>, "IsCurrentlyPlayingExist", "currentlyPlaying"},
        {ReadProperty<BroadcastRadioListItem>, "IsCurrentlyPlayingExist", "CurrentlyPlaying"},
        {ReadProperty<BroadcastRadioSingleStationEntity>, "IsDataPresent", "data"},
        {ReadProperty<BroadcastPodcastPodcastListItem>, "IsLatestEpisodeExist", "latestEpisode"},
        {ReadProperty<BroadcastPodcastPodcastListItem>, "IsPodcastExist", "podcast"},
        {ReadProperty<BroadcastPodcastSinglePodcastView>, "IsDataPresent", "data"},
        {ReadProperty<BroadcastPodcastSinglePodcastViewData>, "IsPodcastPartPresent", "podcast"},
        {ReadProperty<BroadcastPodcastSinglePodcastViewData>, "IsLatestEpisodePartPresent", "latestEpisode"},
        {ReadProperty<BroadcastPodcastEpisodeListItem>, "IsEpisodeExist", "episode"},
        {ReadProperty<BroadcastPodcastEpisodeListItem>, "IsPodcastExist", "podcast"},
        {ReadProperty<BroadcastPodcastSingleEpisodeView>, "IsDataPresent", "data"},
        {ReadProperty<BroadcastPodcastSingleEpisodeViewData>, "IsEpisodePartPresent", "episode"},
        {ReadProperty<BroadcastPodcastSingleEpisodeViewData>, "IsPodcastPartPresent", "podcast"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i << " " << c.presence);
        const QByteArray member = QByteArray(c.member);
        EXPECT_EQ(c.read("{}", c.presence), QVariant(false));
        // An empty object counts as present. It creates a record with default values, so the
        // property asks only whether the record exists and not whether it has any content.
        EXPECT_EQ(c.read(R"({")" + member + R"(":{}})", c.presence), QVariant(true));
    }
}

// Pins which index values count as being in progress. Playing covers 201 to 203, recording 301,
// 303 and 304, waiting only 303, and downloading only 401. In the row 203, 303, 403 the recorder
// is both recording and waiting, while the downloader no longer counts as downloading.
TEST(StationRecords, StateTestsOfTheControllerStatus)
{
    struct Case {
        // Plain numbers, so a row can run through the three ranges side by side. The ranges differ
        // in length: the player stops at 204, the recorder at 305 and the downloader at 406, and a
        // range that has run out goes back to its first value.
        int player, recorder, downloader;
        bool playing, recording, waiting, downloading;
    };
    const std::vector<Case> cases = {
        {200, 300, 400, false, false, false, false},
        {201, 301, 401, true, true, false, true},
        {202, 302, 402, true, false, false, false},
        {203, 303, 403, true, true, true, false},
        {204, 304, 404, false, true, false, false},
        {200, 305, 405, false, false, false, false},
        {200, 300, 406, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.recorder << " " << c.downloader);
        ControllerStatus status;
        status.set_PlayerStateIndex(Common::ShadowPlayerState(c.player));
        status.set_RecorderStateIndex(Common::ShadowRecorderState(c.recorder));
        status.set_DownloaderStateIndex(Common::ShadowDownloaderState(c.downloader));
        EXPECT_EQ(status.IsPlayingInProgress(), c.playing);
        EXPECT_EQ(status.IsRecordingInProgress(), c.recording);
        EXPECT_EQ(status.IsRecordingInWait(), c.waiting);
        EXPECT_EQ(status.IsDownloadingInProgress(), c.downloading);
    }
}

// Returns the record as its base type, so that makers for all the record types fit the one
// function type used in the table below.
template <class R>
std::shared_ptr<Model::Record> Make()
{
    return std::make_shared<R>();
}

// The expected names are complete sets: a setter that starts to raise fails the test just as one
// that stops does. An empty set states that none of the record's writable properties raises the
// signal.
TEST(StationRecords, WhichSettersNotifyThroughWhichSignal)
{
    using Names = std::set<std::string>;
    // Only the capitalised names are listed. If the lower-case twin of one of them can be written
    // as well, it has to stay silent, or it would turn up in the collected set under its own name.
    const Names kBaseItem = {"IsFavorite", "IsLeftRailExist", "IsPinned"};
    // Data, the entries, QML only reads: its setter is checked below. The pages bind the title.
    const Names kListView = {"IsFavorite", "IsPinned", "title"};
    const Names kSingleViewData = {"IsFavorite", "IsPinned"};
    struct Case {
        const char *record;
        std::function<std::shared_ptr<Model::Record>()> make;
        Names raising;             // through PropertyChanged, with the property's name
        // Empty by default, so rows without this signal can leave it out. Only the data of a
        // single station names a property here.
        Names raisingForSingleView = {}; // through PropertyChangedForSingleView
    };
    const std::vector<Case> cases = {
        {"ControllerStatus", Make<ControllerStatus>,
         {"ControllerStateIndex", "ControllerStateText", "PlayerStateIndex", "PlayerStateText", "RecorderStateIndex",
          "RecorderStateText", "DownloaderStateIndex", "DownloaderStateText", "DownloaderStateProgress", "MediaType",
          "ControllerType"}},
        {"DownloadingItem", Make<DownloadingItem>, {}},
        {"LaunchParameters", Make<LaunchParameters>, {}},
        {"ID3TagsItem", Make<ID3TagsItem>, {}},
        {"BroadcastRadioStream", Make<BroadcastRadioStream>, {"IsBlacklisted", "Status"}},
        {"BroadcastRadioStreamExtended", Make<BroadcastRadioStreamExtended>, {"IsBlacklisted", "Status"}},
        {"BroadcastCurrentPlaying", Make<BroadcastCurrentPlaying>, {"Age", "Artist", "CoverURL", "Title"}},
        {"BroadcastRadioListItem", Make<BroadcastRadioListItem>, {"IsFavorite", "IsLeftRailExist", "IsPinned",
                                                                  "CurrentlyPlaying"}},
        {"BroadcastRadioTrackHistoryListItem", Make<BroadcastRadioTrackHistoryListItem>, kBaseItem},
        {"MediaTrackTags", Make<MediaTrackTags>, {}},
        {"BroadcastRadioSingleStationEntity", Make<BroadcastRadioSingleStationEntity>, {}},
        {"BroadcastRadioSingleStationEntityData", Make<BroadcastRadioSingleStationEntityData>, kSingleViewData,
         {"CurrentlyPlaying"}},
        {"BroadcastRadioStreamInfo", Make<BroadcastRadioStreamInfo>, {}},
        {"BroadcastRadioRecordItem", Make<BroadcastRadioRecordItem>, {}},
        {"BroadcastRadioListView", Make<BroadcastRadioListView>, kListView},
        {"BroadcastRadioSimpleListView", Make<BroadcastRadioSimpleListView>, kListView},
        {"BroadcastRadioTrackHistoryListView", Make<BroadcastRadioTrackHistoryListView>, kListView},
        {"BroadcastRadioBlackListView", Make<BroadcastRadioBlackListView>, kListView},
        {"BroadcastPodcastPodcast", Make<BroadcastPodcastPodcast>, {"Status"}},
        {"BroadcastPodcastListView", Make<BroadcastPodcastListView>, kListView},
        {"BroadcastPodcastPodcastListItem", Make<BroadcastPodcastPodcastListItem>, kBaseItem},
        {"BroadcastPodcastSinglePodcastView", Make<BroadcastPodcastSinglePodcastView>, {}},
        {"BroadcastPodcastSinglePodcastViewData", Make<BroadcastPodcastSinglePodcastViewData>, kSingleViewData},
        {"BroadcastPodcastDownloadProgress", Make<BroadcastPodcastDownloadProgress>, {"DownloadingProgressString"}},
        {"BroadcastPodcastDetailEpisodeItem", Make<BroadcastPodcastDetailEpisodeItem>, kBaseItem},
        {"BroadcastPodcastEpisode", Make<BroadcastPodcastEpisode>, {"Status"}},
        {"BroadcastPodcastEpisodeListItem", Make<BroadcastPodcastEpisodeListItem>, kBaseItem},
        {"BroadcastPodcastEpisodeDetailListItem", Make<BroadcastPodcastEpisodeDetailListItem>, kBaseItem},
        {"BroadcastEpisodeListView", Make<BroadcastEpisodeListView>, kListView},
        {"BroadcastPodcastSingleEpisodeView", Make<BroadcastPodcastSingleEpisodeView>, {}},
        {"BroadcastPodcastSingleEpisodeViewData", Make<BroadcastPodcastSingleEpisodeViewData>, kSingleViewData},
        {"BroadcastPodcastEpisodeDownload", Make<BroadcastPodcastEpisodeDownload>, kBaseItem},
        {"BroadcastEpisodeDownload", Make<BroadcastEpisodeDownload>, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        const std::shared_ptr<Model::Record> record = c.make();
        const QMetaObject *meta = record->metaObject();
        // Ties the label to the type given to Make, so a row can't name one record and test
        // another. The leading colons make it the whole class name: without them, a longer name
        // with the same ending would pass too.
        EXPECT_TRUE(std::string_view(meta->className()).ends_with(std::string("::") + c.record));
        // Only some records have this signal, so it is looked up by its signature at run time. The
        // index is negative when the record lacks it, and then no spy is made.
        const int forSingleView = meta->indexOfSignal("PropertyChangedForSingleView(QString)");
        // The spies are attached after construction, so signals a constructor may raise are not
        // counted.
        QSignalSpy byName(record.get(), &Model::Record::PropertyChanged);
        std::unique_ptr<QSignalSpy> bySingleView;
        if (forSingleView >= 0)
            bySingleView = std::make_unique<QSignalSpy>(record.get(), meta->method(forSingleView));

        Names raised, raisedForSingleView;
        // every set raises, also a second one with the same value
        const auto collect = [](const QSignalSpy &spy, const char *name, Names &into) {
            // Silence is not an error at this point. The property is just left out of the set, and
            // the comparison at the end decides whether it should have been there.
            if (spy.isEmpty())
                return;
            // Two writes have to give exactly two signals. One signal would mean that the setter
            // skips equal values, and four that it raises twice for each write.
            EXPECT_EQ(spy.count(), 2) << name;
            for (const QList<QVariant> &signal : spy)
                EXPECT_EQ(signal[0].toString(), QString::fromLatin1(name));
            into.insert(name);
        };
        // Starts behind the properties of QObject itself, such as objectName, but includes those
        // inherited from the record base classes. That is why the list views and list items are
        // expected to report the shared names too.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Properties without a setter, such as the presence tests, have nothing to raise and
            // would make the write below fail.
            if (!property.isWritable())
                continue;
            // Both spies are emptied for each property, otherwise the count of two would include
            // signals from the properties before it.
            byName.clear();
            if (bySingleView)
                bySingleView->clear();
            // Writing back the value just read works for any property type, with no sample values
            // to keep. It also means that already the first write changes nothing, so a setter
            // that compares before raising would be seen as silent.
            const QVariant value = property.read(record.get());
            ASSERT_TRUE(property.write(record.get(), value)) << property.name();
            ASSERT_TRUE(property.write(record.get(), value)) << property.name();
            collect(byName, property.name(), raised);
            if (bySingleView)
                collect(*bySingleView, property.name(), raisedForSingleView);
        }
        EXPECT_EQ(raised, c.raising);
        EXPECT_EQ(raisedForSingleView, c.raisingForSingleView);
    }

    BroadcastListView view;
    QSignalSpy listChanged(&view, &Model::Record::PropertyChanged);
    // The list is handed back to the view it came from, so its content stays the same, and one
    // signal is still expected. The setter is called directly because the loop above reaches only
    // properties that can be written through the meta-object.
    view.set_Data(view.Data());
    // Stops the test when the count is wrong, since the next line reads the first recorded signal
    // and needs it to exist.
    ASSERT_EQ(listChanged.count(), 1);
    EXPECT_EQ(listChanged[0][0].toString(), QStringLiteral("Data"));
}

} // namespace
