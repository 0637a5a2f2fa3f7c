// The contract table against the records: member names and their order per contract, the written
// form of a fresh record, and the Q_PROPERTYs that moc generated from the same rows.

#include "model/contracts/ContractTable.h"

#include <QMetaProperty>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Wavoret::Contracts;

namespace {

using Names = std::vector<std::string>;

// Puts the names of second behind those of first, so a derived contract reads as its base followed
// by its own members. Nothing is sorted or made unique, since the tests compare the order as it
// stands. first is taken by value, which leaves a shared list such as kBaseItem unchanged when it
// is the left operand.
Names operator+(Names first, const Names &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// These 16 names come first in each contract built on this list, so a name added here moves into
// all of them. Case matters: IsFavorite and isFavorite are two separate members, and capitals sort
// before small letters.
const Names kBaseItem = {"BroadcastGroupType", "IsFavorite", "IsLeftRailExist", "IsPinned", "ItemType", "TYPE",
                         "customStyle", "groupID", "headerGroupType", "isFavorite", "isPinned", "itemID",
                         "itemPositionInArray", "navigationTargetArea", "navigationURL", "text"};
// A view with members of its own writes them after title, even where they would sort earlier:
// Artists of GlobalSearchListView is member 16 and does not stand before Data.
const Names kListView = {"Data", "IsFavorite", "IsPinned", "TYPE", "basePath", "breadcrumbs", "isBackEnabled",
                         "isFavorite", "isNextEnabled", "isPinned", "isPreviousEnabled", "query", "resource",
                         "revision", "title"};
// 16 base names and 8 more make 24, with UID behind text. Constants in one source file are
// initialised from top to bottom, so kBaseItem has to stay above this line, or a vector that is
// not yet built would be copied.
const Names kLabelItem = kBaseItem + Names{"UID", "color", "count", "h", "isDragSource", "logo",
                                           "navigationTargetType", "w"};
const Names kSingleView = {"TYPE", "basePath", "isBackEnabled", "isNextEnabled", "isPreviousEnabled", "resource",
                           "revision"};
const Names kBaseEvent = {"EventType", "TYPE", "functionality", "livingobject", "resource", "revision"};
// Six base names and nine for both ends of a track, 15 together; the begin and end events add one
// position each. The realignment event starts from kBaseEvent instead, since it has no
// fingerprintCutting, silenceDetection, status or tagstring.
const Names kEndBegin = kBaseEvent + Names{"command", "fingerprintCutting", "silenceDetection", "songID", "status",
                                           "streamUID", "tagstring", "trackOccurrenceUID", "trackTags"};
const Names kMediaArtist = kBaseItem + Names{"albumsNavigationUrl", "artist", "artistUID", "coverUrl", "importance",
                                             "isPreferred", "similarArtistsNavigationUrl", "tracksNavigationUrl",
                                             "twitterUserName"};

const Names kErrorResponse = {"description", "erroraction", "errorno", "type"};

const Names kSingleViewData = {"IsFavorite", "IsPinned", "TYPE", "isFavorite", "isPinned", "itemID",
                               "navigationURL"};
const Names kStream = {"IsBlacklisted", "Status", "TYPE", "bitrate", "country", "cutQuality", "flag", "genreNames",
                       "hasPrerollAds", "isBlacklisted", "logo", "logoDominantColor", "logo_h", "logo_w", "name",
                       "perfectCuts", "ranking", "stationUID", "streamDisplayType", "streamType", "streamUID",
                       "tags", "web"};
// The row of BroadcastFavoritesListView spells out the same nine extra names, so a change that
// concerns both has to be made in both places.
const Names kStationListView = kListView + Names{"activeFavList", "allStationsCount", "filteredStationsCount",
                                                 "groups", "isDeleteFavListEnabled", "massrippingNavigationURL",
                                                 "massrippingTitle", "recordingStationsNavigationURL",
                                                 "suitableForMassripping"};
// TYPE is left out because its two users place it differently. BroadcastPodcastEpisodeDownload
// gets it inside kBaseItem and has 16 + 11 = 27 names, BroadcastEpisodeDownload puts it in front
// and has 12. With TYPE in this list the first would expect it twice.
const Names kEpisodeDownload = {"author", "displayPubDate", "episodeDescription", "episodeName", "episodeUID",
                                "logo", "mediaType", "podcastName", "podcastUID", "url", "web"};

// One expected record: the name it is looked up by, which is also the last part of its C++ class
// name, and its members in written order.
struct ContractCase {
    std::string contract;
    Names members;
};

// The expectations are spelt out here and not taken from the table, so a member renamed, added,
// dropped or moved there fails the tests. Rows must not be sorted, as their order is part of the
// check. A contract without a row is passed over by the two tests that walk this list.
const std::vector<ContractCase> kRecordContracts = {
    {"BroadcastBaseItem", kBaseItem},
    {"BroadcastListView", kListView},
    {"BroadcastFavoritesListView",
     kListView + Names{"activeFavList", "allStationsCount", "filteredStationsCount", "groups",
                       "isDeleteFavListEnabled", "massrippingNavigationURL", "massrippingTitle",
                       "recordingStationsNavigationURL", "suitableForMassripping"}},
    {"BroadcastMixedListView", kListView},
    {"BroadcastBreadcrumb", {"TYPE", "count", "h", "isDragSource", "itemID", "logo", "navigationURL", "text", "w"}},
    {"BroadcastGroup", {"TYPE", "itemID", "name", "navigationURL"}},
    {"BroadcastSingleView",
     {"TYPE", "basePath", "isBackEnabled", "isNextEnabled", "isPreviousEnabled", "resource", "revision"}},
    {"BroadcastSingleViewData",
     {"IsFavorite", "IsPinned", "TYPE", "isFavorite", "isPinned", "itemID", "navigationURL"}},
    {"BroadcastLabelItem", kLabelItem},
    {"BroadcastPinnedItem", kLabelItem},
    {"BroadcastPodcastCategoryItem", kLabelItem},
    {"BroadcastPodcastLanguageItem", kLabelItem},
    {"BroadcastFavListItem", kLabelItem + Names{"favListUID"}},
    {"BroadcastRadioCountryItem", kLabelItem + Names{"countryUID"}},
    {"BroadcastRadioGenreItem", kLabelItem + Names{"genreUID"}},
    {"BroadcastRadioArtistItem", kLabelItem + Names{"artistUID"}},
    {"BroadcastRadioStreamInfo",
     {"CanRecordApart", "CanRecordContinue", "IsRecording", "RadiostationInfo", "StreamUid", "XmppInfo"}},
    {"BroadcastRadioListItem", kBaseItem + Names{"CurrentlyPlaying", "currentlyPlaying", "stream"}},
    {"BroadcastCurrentPlaying",
     {"Age", "Artist", "CoverURL", "TYPE", "Title", "age", "album", "albumArtist", "albumArtistUID", "albumUID",
      "artist", "artistUID", "coverURL", "duration", "fullTitle", "streamUID", "title", "trackNr", "trackUID",
      "year"}},
    {"BroadcastRadioStream", kStream},
    {"BroadcastRadioStreamExtended", kStream + Names{"webContent"}},
    {"BroadcastRadioSingleStationEntity", kSingleView + Names{"data"}},
    {"BroadcastRadioSingleStationEntityData",
     kSingleViewData + Names{"CurrentlyPlaying", "currentlyPlaying", "stream"}},
    {"BroadcastRadioTrackHistoryListItem", kBaseItem + Names{"time", "track", "trackOccurrenceUID"}},
    {"MediaTrackTags",
     {"TYPE", "album", "albumArtist", "albumArtistUID", "albumUID", "artist", "artistUID", "coverURL", "duration",
      "title", "trackNr", "trackUID", "year"}},
    {"BroadcastRadioListView", kStationListView},
    {"BroadcastRadioSimpleListView", kStationListView},
    {"BroadcastRadioTrackHistoryListView", kStationListView},
    {"BroadcastPodcastListView", kStationListView},
    {"BroadcastPodcastSinglePodcastView", kSingleView + Names{"data"}},
    {"BroadcastPodcastSinglePodcastViewData", kSingleViewData + Names{"isSubscribed", "latestEpisode", "podcast"}},
    {"BroadcastPodcastPodcast",
     {"Status", "TYPE", "author", "episodeCount", "language", "logo", "logo_h", "logo_w", "mediaType",
      "podcastDescription", "podcastName", "podcastUID", "web"}},
    {"BroadcastPodcastPodcastListItem", kBaseItem + Names{"isDragSource", "isSubscribed", "latestEpisode", "podcast"}},
    {"BroadcastPodcastEpisode",
     {"Status", "TYPE", "displayPubDate", "episodeDescription", "episodeName", "episodeUID", "mediaType",
      "podcastUID"}},
    {"BroadcastPodcastEpisodeListItem", kBaseItem + Names{"episode", "isDragSource", "isSubscribed", "podcast"}},
    {"BroadcastPodcastEpisodeDetailListItem", kBaseItem + Names{"episode", "isDragSource", "isSubscribed"}},
    {"BroadcastEpisodeListView", kStationListView},
    {"BroadcastPodcastSingleEpisodeView", kSingleView + Names{"data"}},
    {"BroadcastPodcastSingleEpisodeViewData", kSingleViewData + Names{"episode", "isSubscribed", "podcast"}},
    {"BroadcastPodcastEpisodeDownload", kBaseItem + kEpisodeDownload},
    {"BroadcastEpisodeDownload", Names{"TYPE"} + kEpisodeDownload},
    {"ControllerStatus",
     {"AdditionalId", "ControllerId", "ControllerRevision", "ControllerStateIndex", "ControllerStateText",
      "ControllerType", "DownloaderStateIndex", "DownloaderStateProgress", "DownloaderStateText", "MediaType",
      "PlayerStateIndex", "PlayerStateText", "RecorderStateIndex", "RecorderStateText"}},
    {"DownloadingItem",
     {"DownloadGuid", "EpisodeCover", "EpisodeDownloadingName", "EpisodeMediaType", "EpisodeOriginName",
      "EpisodePubDate", "EpisodeUid", "EpisodeUrl", "PodcastOriginName"}},
    {"XmppBaseEvent", kBaseEvent},
    {"XmppEndBeginBase", kEndBegin},
    {"XmppTrackBeginEvent", kEndBegin + Names{"positionBegin"}},
    {"XmppTrackEndEvent", kEndBegin + Names{"positionEnd"}},
    {"XmppTrackRealignmentEvent",
     kBaseEvent + Names{"command", "cutQuality", "fingerprintQuality", "keep", "maybeIncomplete", "positionBegin",
                        "positionEnd", "silenceQuality", "songID", "streamUID", "trackOccurrenceUID", "trackTags"}},
    {"XmppPosition", {"TYPE", "bytecount", "bytecountLocal", "characteristicSequence", "sequenceOffset"}},
    {"XmppReplaceStreamListItemEvent", kBaseEvent + Names{"data"}},
    {"XmppReplaceBaseItemEvent", kBaseEvent},
    {"XmppReplaceFavListItemEvent", kBaseEvent + Names{"data"}},
    {"XmppRefreshBaseItemEvent", kBaseEvent},
    {"XmppInsertFavListItemEvent", kBaseEvent + Names{"data"}},
    {"XmppInsertBaseItemEvent", kBaseEvent},
    {"XmppDeleteFavListItemEvent", kBaseEvent + Names{"target"}},
    {"XmppDeleteBaseItemEvent", kBaseEvent + Names{"target"}},
    {"FavoritesFavlist", kBaseItem + Names{"countFavorites", "favlistUID", "isActive", "name"}},
    {"FavoritesFavlistResultSet", kListView},
    {"GlobalSearchListView", kListView + Names{"Artists", "Local"}},
    {"BroadcastDashboardListView", kListView + Names{"groups"}},
    {"BroadcastLocalFile",
     {"Status", "albumLogo", "albumName", "broadcastType", "cover", "dateCreated", "dateCreatedStringFormat",
      "displayName", "fileExtension", "fileLength", "fileTakenFromResource", "fileType", "fileUID", "fullName",
      "fullPath", "genre", "mediaType", "placeType", "streamDisplayType"}},
    {"BroadcastLocalSingleFileEntity", kSingleView + Names{"file"}},
    {"MediaArtist", kMediaArtist},
    {"MediaArtistExtended", kMediaArtist + Names{"webContent"}},
    {"WebContent",
     {"IsFacebookSourcePresents", "IsTwitterSourcePresents", "facebookUrl", "facebookWidgetUrl", "twitterUserName",
      "twitterWidgetUrl"}},
    {"Skin", {"isDefault", "key", "name", "requestedTheme"}},
    {"LanguageModel", {"iso6391", "name"}},
    {"ErrorResponseModel", kErrorResponse},
    {"SessionDataModel", kErrorResponse + Names{"facebook", "isSessionReal", "jid", "session_id", "timeout"}},
    {"FacebookData", {"name", "permanent", "uid"}},
    {"FacebookUpdateModel", kErrorResponse + Names{"wavoretlogin", "facebook", "password", "username"}},
    {"CaptchaDataModel", kErrorResponse + Names{"captcha_challenge", "captcha_url"}},
    {"GeoDataModel",
     {"area_code", "city", "continent_code", "country_code", "country_code3", "country_name", "dma_code",
      "isGeoDataReal", "latitude", "longitude", "postal_code", "region"}},
    {"DiscoveredServersModel", {"isServersReal", "server"}},
    {"StreamMirrors",
     {"TYPE", "bitrate", "fingerprintRecording", "fingerprintSecret", "mirrors", "name", "offsetFromTagChange",
      "postPad", "postSearchWindowSize", "prePad", "preSearchWindowSize", "silenceLength", "streamType",
      "streamUID", "tags"}},
    {"ClientInfo",
     {"Etail", "NotifierAutostart", "StoreID", "System", "TraySeesClient", "affiliateid", "wavoret_kind",
      "wavoret_version", "devices", "language", "machine_uuid", "partnerid", "reason", "user_uuid", "username",
      "view"}},
    {"Etail", {"EmailAddress", "FirstName", "LastName"}},
    {"ClientSystemInfo", {"Systemname", "Systemversion"}},
    {"ClientDeviceInfo", {"OS", "Vendor", "devicename"}},
    {"DialogInfo", {"AppAdInfo", "DashboardInfo", "FooterInfo"}},
    {"AppAdDialogInfo", {"DialogDescription"}},
    {"DashboardDialogInfo", {"DialogDescription"}},
    {"FooterDialogInfo", {"DialogDescription"}},
    {"DialogDescription", {"Custom", "General", "InAppPage"}},
    {"DescriptionGeneral", {"caption", "content", "dialogType", "modal"}},
    {"DescriptionCustom", {"pos", "size", "style"}},
    {"DescriptionInAppPage", {"height"}},
    {"Pos", {"dist_x", "dist_y", "type"}},
    {"Size", {"dimension_x", "dimension_y", "type"}},
};

// Gives the top-level member names of a JSON text in the order they stand, which RapidJSON keeps,
// repeated names included. Text that does not parse leaves the document null, so it gives an empty
// result just as a list or a number does. No expected row is empty, so that shows as a mismatch
// and cannot pass.
Names WrittenKeys(const QByteArray &json)
{
    rapidjson::Document document;
    document.Parse(json.constData(), size_t(json.size()));
    Names keys;
    if (document.IsObject()) {
        for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it)
            keys.emplace_back(it->name.GetString(), it->name.GetStringLength());
    }
    return keys;
}

// Checks two things against the same row: the member list of the table entry, and the keys that
// appear when an empty object is read and written again. The first can be right while the second
// is wrong, for instance when a member is left out of the writing. A failed ASSERT ends the whole
// test, a failed EXPECT goes on to the next contract.
TEST(ContractTable, RecordMembersInWireOrder)
{
    for (const ContractCase &expected : kRecordContracts) {
        SCOPED_TRACE(expected.contract);
        const ContractEntry *entry = FindContract(expected.contract);
        ASSERT_NE(entry, nullptr);
        // The table also holds lists and enumerations, such as ArrayOfint and ItemType, which have
        // no place in a comparison of members.
        ASSERT_EQ(entry->kind, ContractEntry::Kind::Record);

        Names table;
        for (const MemberOps &member : entry->members)
            table.emplace_back(member.name);
        EXPECT_EQ(table, expected.members);

        // every member is written, whatever its value
        const auto written = entry->reread("{}", nullptr);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(WrittenKeys(*written), expected.members);
    }
}

// insert returns false in second for a name that is already present. The walk is over the whole
// table, lists and enumerations included, and not just over the records listed above.
TEST(ContractTable, NamesAreUnique)
{
    // the name finds the first entry; a second would never be used
    std::set<std::string_view> names;
    for (const ContractEntry &entry : AllContracts())
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

// Walks the Qt properties of a class by index, inherited ones first, and matches the row as a
// subsequence. Other properties may stand in between, but the wire members have to come in written
// order and be complete.
TEST(ContractTable, WireMembersAreTheRecordsProperties)
{
    for (const ContractCase &expected : kRecordContracts) {
        SCOPED_TRACE(expected.contract);
        const QMetaObject *meta = FindContract(expected.contract)->metaObject;
        ASSERT_NE(meta, nullptr);
        // The :: in front asks for the whole class name. Without it the row DialogInfo would also
        // accept a class named AppAdDialogInfo, which has the same ending.
        EXPECT_TRUE(std::string_view(meta->className()).ends_with("::" + expected.contract)) << meta->className();

        const std::set<std::string> wire(expected.members.begin(), expected.members.end());
        // Index of the wire member that is due. For Skin, a property outside the row leaves it at
        // 0, isDefault makes it 1, and key, name and requestedTheme bring it to 4. If key came
        // before isDefault, key would be reported as out of order and next would stop at 1, since
        // key does not come again.
        size_t next = 0;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const std::string name = meta->property(i).name();
            if (next < expected.members.size() && name == expected.members[next])
                ++next;
            else
                EXPECT_FALSE(wire.contains(name)) << name << " out of order";
        }
        // googletest builds the message on failure only. next cannot exceed the size, so on
        // failure it is smaller and members[next] is a valid index.
        EXPECT_EQ(next, expected.members.size()) << "missing from the properties: " << expected.members[next];
    }
}

TEST(ContractTable, ListsAndEnumerationsReadAndWriteTheirValues)
{
    struct Case {
        std::string contract;
        QByteArray text;
        // An empty text means that the read has to fail. It cannot be mistaken for a result, as no
        // JSON value is written as nothing.
        QByteArray written;
    };
    // A slash is written as \/, so "b/c" comes back longer than it went in. The two anyType rows
    // differ just in the {} of the nested list, and that object makes the read fail. In the
    // BroadcastGroup row the null element stays in its place, while the other is filled up with
    // itemID 0 and null texts. A null list is accepted, a null enumeration is not.
    const std::vector<Case> cases = {
        {"ArrayOfint", "[1,-2,2147483647]", "[1,-2,2147483647]"},
        {"ArrayOfstring", R"(["a",null,"b/c"])", R"(["a",null,"b\/c"])"},
        {"ArrayOfanyType", R"(["x",-1,true,null,[2.5,{}]])", ""},
        {"ArrayOfanyType", R"(["x",-1,true,null,[2.5]])", R"(["x",-1,true,null,[2.5]])"},
        {"ArrayOfBroadcastGroup", R"([null,{"name":"n"}])",
         R"([null,{"TYPE":null,"itemID":0,"name":"n","navigationURL":null}])"},
        {"ArrayOfBroadcastBaseItem", "null", "null"},
        {"ArrayOfBroadcastBreadcrumb", "[]", "[]"},
        {"ArrayOfBroadcastRadioListItem", "[null]", "[null]"},
        {"ArrayOfDownloadingItem", "[]", "[]"},
        // a number that names no member passes unchanged
        {"ControllerState", "0", "0"},
        {"ShadowRecorderState", "305", "305"},
        {"XmppEventType", "-7", "-7"},
        {"ItemType", "null", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contract + " " + c.text.toStdString());
        const ContractEntry *entry = FindContract(c.contract);
        ASSERT_NE(entry, nullptr);
        const auto written = entry->reread(c.text, nullptr);
        // value_or turns a failed reread into a text that no row expects, so it shows as an
        // ordinary mismatch and the empty optional is not dereferenced.
        if (c.written.isEmpty())
            EXPECT_FALSE(written.has_value());
        else
            EXPECT_EQ(written.value_or("(failed)"), c.written);
    }
}

} // namespace
