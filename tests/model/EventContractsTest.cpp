// Server events, favourite lists, the search and dashboard answers, local files, artists and web
// content: golden texts, the events as the service sends them, defaults, nulls and the notifying members.

#include "model/contracts/ContractTable.h"
#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/enums/ApplicationEnums.h"
#include "model/events/XmppDeleteFavListItemEvent.h"
#include "model/events/XmppEventKinds.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"
#include "model/events/XmppTrackBeginEvent.h"
#include "model/events/XmppTrackEndEvent.h"
#include "model/events/XmppTrackRealignmentEvent.h"
#include "model/favlists/FavoritesFavlist.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/media/MediaArtistExtended.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace Wavoret;
using namespace Wavoret::Types::Xmpp;
using Contracts::FindContract;
using Contracts::ReadError;
using Contracts::ReadErrorKind;
using Types::Base::BroadcastBaseItem;
using Types::Favlists::FavoritesFavlist;
using Types::GlobalSearch::GlobalSearchListView;
using Types::Local::BroadcastLocalFile;
using Types::Local::BroadcastLocalListItem;
using Types::Local::BroadcastLocalSingleFileEntity;
using Types::StaticInfo::WebContent;

namespace {

// Reads text by the named contract and writes the result again. A failure comes back as text that
// starts with "failed: " and carries the reader's message, so a comparison with the expected JSON
// shows the reason. The name has to be in the table, as the entry is used straight away.
QByteArray Reread(const char *contract, const QByteArray &text)
{
    ReadError error;
    const auto written = FindContract(contract)->reread(text, &error);
    return written ? *written : "failed: " + error.message.toUtf8();
}

// Writes a default-constructed record. DefaultsFromAnEmptyObject uses these texts as the start of
// longer ones, so the defaults of a base record need not be spelt out again for each record that
// extends it.
template <class R>
QByteArray Fresh()
{
    return Contracts::Write(R()).value_or("(failed)");
}

// Compared byte for byte, so order, spacing and escapes count: the six base event members come
// first, there are no blanks between tokens, and / is written as \/. The bytecountLocal of
// 5000000000 is more than 32 bits can hold.
const QByteArray kRealignment =
    R"({"EventType":4,"TYPE":3,"functionality":null,"livingobject":"stream","resource":null,"revision":42,)"
    R"("command":"cut","cutQuality":"good","fingerprintQuality":"high","keep":1,"maybeIncomplete":true,)"
    R"("positionBegin":{"TYPE":2,"bytecount":0,"bytecountLocal":0,"characteristicSequence":"q+\/w8A==",)"
    R"("sequenceOffset":17},"positionEnd":{"TYPE":2,"bytecount":0,"bytecountLocal":5000000000,)"
    R"("characteristicSequence":null,"sequenceOffset":0},"silenceQuality":"low","songID":"song-81",)"
    R"("streamUID":"s12","trackOccurrenceUID":"occ-5","trackTags":{"TYPE":0,"album":"Blue","albumArtist":null,)"
    R"("albumArtistUID":null,"albumUID":null,"artist":"Mina","artistUID":"a-3",)"
    R"("coverURL":"https:\/\/cdn\/blue.jpg","duration":"215","title":"Night \"Train\"","trackNr":3,)"
    R"("trackUID":"t-9","year":1999}})";

// Builds the record behind kRealignment and sets just what differs from the defaults.
// functionality and resource, for example, are left alone and have to appear as null. The event
// type is written as its number, the 4 in the golden text.
QByteArray WrittenRealignment()
{
    XmppTrackRealignmentEvent event;
    event.set_EventType(Common::XmppEventType::REALIGNMENT_EVENT);
    event.set_TYPE(3);
    event.set_livingobject(QStringLiteral("stream"));
    event.set_revision(42);
    event.set_command(QStringLiteral("cut"));
    event.set_cutQuality(QStringLiteral("good"));
    event.set_fingerprintQuality(QStringLiteral("high"));
    event.set_keep(1);
    event.set_maybeIncomplete(true);
    // Both positions start out null, so a record has to be put in place before positionBegin() and
    // positionEnd() can be used to fill it.
    event.set_positionBegin(std::make_shared<XmppPosition>());
    event.positionBegin()->set_TYPE(2);
    event.positionBegin()->set_characteristicSequence(QStringLiteral("q+/w8A=="));
    event.positionBegin()->set_sequenceOffset(17);
    event.set_positionEnd(std::make_shared<XmppPosition>());
    event.positionEnd()->set_TYPE(2);
    event.positionEnd()->set_bytecountLocal(5000000000);
    event.set_silenceQuality(QStringLiteral("low"));
    event.set_songID(QStringLiteral("song-81"));
    event.set_streamUID(QStringLiteral("s12"));
    event.set_trackOccurrenceUID(QStringLiteral("occ-5"));
    auto tags = std::make_shared<Types::Media::MediaTrackTags>();
    tags->set_album(QStringLiteral("Blue"));
    tags->set_artist(QStringLiteral("Mina"));
    tags->set_artistUID(QStringLiteral("a-3"));
    tags->set_coverURL(QStringLiteral("https://cdn/blue.jpg"));
    tags->set_duration(QStringLiteral("215"));
    tags->set_title(QStringLiteral("Night \"Train\""));
    tags->set_trackNr(3);
    tags->set_trackUID(QStringLiteral("t-9"));
    tags->set_year(1999);
    event.set_trackTags(tags);
    return Contracts::Write(event).value_or("(failed)");
}

// 7 and 14 are the numbers of BroadcastType::ARTIST and ItemType::MEDIA_ARTIST, which
// WrittenGlobalSearch sets. TYPE holds a text here, while the events hold a number under that
// name. The favourite and pinned members default to -1 in both spellings, and customStyle to an
// empty text, not null.
const QByteArray kSearchItem =
    R"({"BroadcastGroupType":7,"IsFavorite":-1,"IsLeftRailExist":false,"IsPinned":-1,"ItemType":14,)"
    R"("TYPE":"jData.media.Artist","customStyle":"","groupID":0,"headerGroupType":0,"isFavorite":-1,)"
    R"("isPinned":-1,"itemID":31,"itemPositionInArray":0,"navigationTargetArea":null,)"
    R"("navigationURL":"media\/artist\/31","text":"Mina"})";

// kSearchItem is spliced in during start-up and so has to be defined above. The text keeps three
// cases apart: Data is an empty list, Artists has a null element, and Local is itself null.
const QByteArray kGlobalSearch =
    R"({"Data":[],"IsFavorite":-1,"IsPinned":-1,"TYPE":"jData.globalsearch.ListView","basePath":null,)"
    R"("breadcrumbs":null,"isBackEnabled":true,"isFavorite":-1,"isNextEnabled":false,"isPinned":-1,)"
    R"("isPreviousEnabled":false,"query":"mina","resource":"globalsearch","revision":0,"title":"Search",)"
    R"("Artists":[)" + kSearchItem + R"(,null],"Local":null})";

// The artists are assigned through the pointer into the list that a new view already owns, while
// Local is replaced as a whole. Without set_local(nullptr) the text would end in "Local":[], the
// default.
QByteArray WrittenGlobalSearch()
{
    GlobalSearchListView view;
    view.set_TYPE(QStringLiteral("jData.globalsearch.ListView"));
    view.set_isBackEnabled(true);
    view.set_query(QStringLiteral("mina"));
    view.set_resource(QStringLiteral("globalsearch"));
    view.set_title(QStringLiteral("Search"));
    auto artist = std::make_shared<BroadcastBaseItem>();
    artist->set_BroadcastGroupType(Common::BroadcastType::ARTIST);
    artist->set_ItemType(Common::ItemType::MEDIA_ARTIST);
    artist->set_TYPE(QStringLiteral("jData.media.Artist"));
    artist->set_itemID(31);
    artist->set_navigationURL(QStringLiteral("media/artist/31"));
    artist->set_text(QStringLiteral("Mina"));
    *view.artists() = {artist, nullptr};
    view.set_local(nullptr);
    return Contracts::Write(view).value_or("(failed)");
}

// Text of the status nested in the local file. As it comes from the writer, the golden text below
// fixes the members of the file and where the status stands, but not what a ControllerStatus looks
// like.
QByteArray LocalStatusText()
{
    Types::LivingItems::ControllerStatus status;
    status.set_ControllerId(QStringLiteral("Mina - Night Train"));
    return Contracts::Write(status).value_or("(failed)");
}

// The date holds milliseconds since 1970 in UTC, with the offset behind them: 1700000000000 is
// 2023-11-14 22:13:20 UTC, and one hour east of that is the 23:13 in dateCreatedStringFormat.
// fileType 1 is LocalFileType::RADIO_CUT.
QByteArray LocalFileEntityText()
{
    return R"({"TYPE":null,"basePath":null,"isBackEnabled":false,"isNextEnabled":false,"isPreviousEnabled":false,)"
           R"("resource":"local","revision":0,"file":{"Status":)" +
           LocalStatusText() +
           R"(,"albumLogo":null,"albumName":null,"broadcastType":"radio","cover":null,)"
           R"("dateCreated":"\/Date(1700000000000+0100)\/","dateCreatedStringFormat":"2023\/11\/14 23:13",)"
           R"("displayName":"Night Train","fileExtension":".mp3","fileLength":"03:35",)"
           R"("fileTakenFromResource":"Radio Blue","fileType":1,"fileUID":"Mina - Night Train",)"
           R"("fullName":"Mina - Night Train.mp3","fullPath":"\/music\/Wavoret Recorded Music\/Mina - Night Train.mp3",)"
           R"("genre":null,"mediaType":"audio","placeType":"individual","streamDisplayType":"MP3"}})";
}

QByteArray WrittenLocalFileEntity()
{
    BroadcastLocalSingleFileEntity entity;
    entity.set_resource(QStringLiteral("local"));
    // A new entity already owns a file, and the file a status, so both are changed in place and
    // nothing has to be assigned first.
    BroadcastLocalFile &file = *entity.file();
    file.Status()->set_ControllerId(QStringLiteral("Mina - Night Train"));
    file.set_broadcastType(QStringLiteral("radio"));
    // QTimeZone takes seconds east of UTC, so 3600 is written as +0100. The offset does not shift
    // the milliseconds.
    file.set_dateCreated(QDateTime::fromMSecsSinceEpoch(1700000000000, QTimeZone(3600)));
    file.set_dateCreatedStringFormat(QStringLiteral("2023/11/14 23:13"));
    file.set_displayName(QStringLiteral("Night Train"));
    file.set_fileExtension(QStringLiteral(".mp3"));
    file.set_fileLength(QStringLiteral("03:35"));
    file.set_fileTakenFromResource(QStringLiteral("Radio Blue"));
    file.set_fileType(int(Common::LocalFileType::RADIO_CUT));
    file.set_fileUID(QStringLiteral("Mina - Night Train"));
    file.set_fullName(QStringLiteral("Mina - Night Train.mp3"));
    file.set_fullPath(QStringLiteral("/music/Wavoret Recorded Music/Mina - Night Train.mp3"));
    file.set_mediaType(QStringLiteral("audio"));
    file.set_placeType(QStringLiteral("individual"));
    file.set_streamDisplayType(QStringLiteral("MP3"));
    return Contracts::Write(entity).value_or("(failed)");
}

// Each golden text is checked both ways. Writing a record built in code catches wrong keys, order
// and escapes. Rereading the golden text catches a member that is written but not read, since it
// would fall back to its default.
TEST(EventContracts, GoldenTextsWrittenAndReadBack)
{
    struct Case {
        const char *contract;
        std::function<QByteArray()> write;
        QByteArray golden;
    };
    const std::vector<Case> cases = {
        {"XmppTrackRealignmentEvent", WrittenRealignment, kRealignment},
        {"GlobalSearchListView", WrittenGlobalSearch, kGlobalSearch},
        {"BroadcastLocalSingleFileEntity", WrittenLocalFileEntity, LocalFileEntityText()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contract);
        EXPECT_EQ(c.write(), c.golden);
        EXPECT_EQ(Reread(c.contract, c.golden), c.golden);
    }
}

// An empty object leaves each member at its default, and writing the record again shows them.
// Records that extend another are expected as the base text followed by their own members.
TEST(EventContracts, DefaultsFromAnEmptyObject)
{
    // chopped(1) takes off the closing brace so that further members can follow, and each case
    // puts it back at its end. FavoritesFavlistResultSet adds nothing and is just listView and the
    // brace.
    const QByteArray baseItem = Fresh<BroadcastBaseItem>().chopped(1);
    const QByteArray listView = Fresh<Types::Base::BroadcastListView>().chopped(1);
    const QByteArray baseEvent =
        R"({"EventType":0,"TYPE":0,"functionality":null,"livingobject":null,"resource":null,"revision":0)";
    // Keeps its closing brace, since it also stands nested in the single file entity. The default
    // date is 0001-01-01 00:00 UTC, 62135596800000 ms before 1970, written without an offset.
    // Status is a default record and not null.
    const QByteArray localFile =
        R"({"Status":)" + Fresh<Types::LivingItems::ControllerStatus>() +
        R"(,"albumLogo":null,"albumName":null,"broadcastType":null,"cover":null,)"
        R"("dateCreated":"\/Date(-62135596800000)\/","dateCreatedStringFormat":null,"displayName":null,)"
        R"("fileExtension":null,"fileLength":null,"fileTakenFromResource":null,"fileType":0,"fileUID":null,)"
        R"("fullName":null,"fullPath":null,"genre":null,"mediaType":null,"placeType":null,"streamDisplayType":null})";
    const QByteArray artist =
        baseItem + R"(,"albumsNavigationUrl":null,"artist":null,"artistUID":null,"coverUrl":null,"importance":0,)"
                   R"("isPreferred":false,"similarArtistsNavigationUrl":null,"tracksNavigationUrl":null,)"
                   R"("twitterUserName":null)";
    const QByteArray endBegin = baseEvent + R"(,"command":null,"fingerprintCutting":0,"silenceDetection":0,)"
                                            R"("songID":null,"status":null,"streamUID":null,"tagstring":null,)"
                                            R"("trackOccurrenceUID":null,"trackTags":null)";
    struct Case {
        const char *contract;
        QByteArray written;
    };
    // Like members can have different defaults. The name of a FavoritesFavlist is an empty text
    // where the artist of a MediaArtist is null, and the two search lists start empty where the
    // groups of the dashboard start as null.
    const std::vector<Case> cases = {
        {"XmppBaseEvent", baseEvent + "}"},
        {"XmppTrackBeginEvent", endBegin + R"(,"positionBegin":null})"},
        {"XmppTrackRealignmentEvent",
         baseEvent + R"(,"command":null,"cutQuality":null,"fingerprintQuality":null,"keep":0,)"
                     R"("maybeIncomplete":false,"positionBegin":null,"positionEnd":null,"silenceQuality":null,)"
                     R"("songID":null,"streamUID":null,"trackOccurrenceUID":null,"trackTags":null})"},
        {"XmppPosition", R"({"TYPE":0,"bytecount":0,"bytecountLocal":0,"characteristicSequence":null,"sequenceOffset":0})"},
        {"XmppReplaceStreamListItemEvent", baseEvent + R"(,"data":null})"},
        {"XmppRefreshBaseItemEvent", baseEvent + "}"},
        {"XmppDeleteFavListItemEvent", baseEvent + R"(,"target":null})"},
        {"FavoritesFavlist", baseItem + R"(,"countFavorites":0,"favlistUID":"","isActive":false,"name":""})"},
        {"FavoritesFavlistResultSet", listView + "}"},
        {"GlobalSearchListView", listView + R"(,"Artists":[],"Local":[]})"},
        {"BroadcastDashboardListView", listView + R"(,"groups":null})"},
        {"BroadcastLocalFile", localFile},
        {"BroadcastLocalSingleFileEntity", Fresh<Types::Base::BroadcastSingleView>().chopped(1) + R"(,"file":)" +
                                               localFile + "}"},
        {"MediaArtistExtended", artist + R"(,"webContent":null})"},
        {"WebContent", R"({"IsFacebookSourcePresents":false,"IsTwitterSourcePresents":false,"facebookUrl":null,)"
                       R"("facebookWidgetUrl":null,"twitterUserName":null,"twitterWidgetUrl":null})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contract);
        EXPECT_EQ(Reread(c.contract, "{}"), c.written);
    }

    // what the text cannot show: every record gets lists and records of its own
    const auto search = Contracts::Read<GlobalSearchListView>("{}").value;
    // These compare pointers, not contents. Two members that shared one empty list would both be
    // written as [], yet filling Artists would then fill Local too.
    EXPECT_NE(search->Artists(), search->Local());
    EXPECT_NE(search->Artists(), search->Data());
    const BroadcastLocalListItem first;
    const BroadcastLocalListItem second;
    ASSERT_NE(first.file(), nullptr);
    EXPECT_NE(first.file(), second.file());
    EXPECT_NE(first.file()->Status(), second.file()->Status());
    EXPECT_EQ(first.file()->dateCreated().date(), QDate(1, 1, 1));
}

// Numbers, truth values, enumerations and the date refuse null. One refused value fails the whole
// read, also from inside a nested record or a list: target may be null, but [12,null] may not be
// read.
TEST(EventContracts, NullsStoreOrFail)
{
    struct Case {
        const char *contract;
        QByteArray text;
        QByteArray written; // empty: the read fails with the null-value error
    };
    const std::vector<Case> cases = {
        {"FavoritesFavlist", R"({"countFavorites":null})", ""},
        {"FavoritesFavlist", R"({"isActive":null})", ""},
        {"MediaArtist", R"({"isPreferred":null})", ""},
        {"MediaArtist", R"({"importance":null})", ""},
        {"BroadcastLocalFile", R"({"fileType":null})", ""},
        {"BroadcastLocalFile", R"({"dateCreated":null})", ""},
        {"XmppPosition", R"({"bytecount":null})", ""},
        {"XmppPosition", R"({"bytecountLocal":null})", ""},
        {"XmppBaseEvent", R"({"EventType":null})", ""},
        {"XmppTrackRealignmentEvent", R"({"maybeIncomplete":null})", ""},
        {"XmppDeleteFavListItemEvent", R"({"target":[12,null]})", ""},
        {"XmppTrackEndEvent", R"({"positionEnd":{"sequenceOffset":null}})", ""},
        // texts, records and lists take null
        {"FavoritesFavlist", R"({"name":null})", R"("name":null)"},
        {"GlobalSearchListView", R"({"Local":null})", R"("Local":null)"},
        {"BroadcastLocalSingleFileEntity", R"({"file":null})", R"("file":null)"},
        {"BroadcastLocalFile", R"({"Status":null})", R"("Status":null)"},
        {"XmppDeleteFavListItemEvent", R"({"target":null})", R"("target":null)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ReadError error;
        const auto written = FindContract(c.contract)->reread(c.text, &error);
        if (c.written.isEmpty()) {
            EXPECT_FALSE(written.has_value());
            // The kind is checked along with the failure, because a value of the wrong type would
            // be refused too, but as WrongJsonType.
            EXPECT_EQ(error.kind, ReadErrorKind::NullValue) << error.message.toStdString();
        } else {
            ASSERT_TRUE(written.has_value()) << error.message.toStdString();
            EXPECT_TRUE(written->contains(c.written)) << written->toStdString();
        }
    }
}

// 2147483648 is 2^31, one more than a signed 32-bit number holds, and 9223372036854775807 is 2^63
// - 1, the largest signed 64-bit one. The second would not survive a detour through a double,
// which rounds it up to 2^63.
TEST(EventContracts, StreamPositionsAreSixtyFourBit)
{
    const std::vector<QByteArray> positions = {
        R"({"TYPE":0,"bytecount":2147483648,"bytecountLocal":2147483648,"characteristicSequence":null,"sequenceOffset":0})",
        R"({"TYPE":0,"bytecount":9223372036854775807,"bytecountLocal":-1,"characteristicSequence":null,"sequenceOffset":0})",
    };
    for (const QByteArray &text : positions)
        EXPECT_EQ(Reread("XmppPosition", text), text);

    const auto read = Contracts::Read<XmppPosition>(R"({"bytecount":6000000000,"bytecountLocal":4294967296})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value->bytecount(), 6000000000);
    // The low 32 bits of 2^32 are all zero, so a value cut to 32 bits would read as 0. The cast
    // comes before the shift because shifting a 32-bit int by 32 is undefined.
    EXPECT_EQ(read.value->bytecountLocal(), qint64(1) << 32);

    ReadError error;
    // This is 2^63, one past the largest value. The read has to fail and must not wrap to a
    // negative number.
    EXPECT_FALSE(FindContract("XmppPosition")->reread(R"({"bytecount":9223372036854775808})", &error));
    EXPECT_EQ(error.kind, ReadErrorKind::WrongJsonType);
}

// The kind's text selects the entry and, for list events, the functionality does so too. Track
// kinds are found with none, broadcast or x alike. For ReplaceItems the functionality picks the
// record, for RefreshList both values lead to the same one, and inserts and deletes are found for
// favorites only. Favorites with a capital and a value still in quotes both miss, so a caller has
// to pass the bare, exact text.
TEST(EventContracts, EventKinds)
{
    struct Case {
        const char *kind;
        QString functionality;
        const char *contract; // null: no record
        Common::XmppEventType type = Common::XmppEventType::UNKNOWN_EVENT;
    };
    using enum Common::XmppEventType;
    const std::vector<Case> cases = {
        {"jData.events.TrackBeginShoutcast", {}, "XmppTrackBeginEvent", BEGIN_EVENT},
        {"jData.events.TrackEndShoutcast", QStringLiteral("broadcast"), "XmppTrackEndEvent", END_EVENT},
        {"jData.events.TrackShoutcastRealignment", QStringLiteral("x"), "XmppTrackRealignmentEvent",
         REALIGNMENT_EVENT},
        {"jData.events.List.RefreshList", QStringLiteral("broadcast"), "XmppRefreshBaseItemEvent", REFRESH_EVENT},
        {"jData.events.List.RefreshList", QStringLiteral("favorites"), "XmppRefreshBaseItemEvent", REFRESH_EVENT},
        {"jData.events.List.ReplaceItems", QStringLiteral("broadcast"), "XmppReplaceStreamListItemEvent",
         REPLACE_STREAM_EVENT},
        {"jData.events.List.ReplaceItems", QStringLiteral("favorites"), "XmppReplaceFavListItemEvent",
         REPLACE_FAVLIST_EVENT},
        {"jData.events.List.InsertItems", QStringLiteral("favorites"), "XmppInsertFavListItemEvent",
         INSERT_FAVLIST_EVENT},
        {"jData.events.List.DeleteItems", QStringLiteral("favorites"), "XmppDeleteFavListItemEvent",
         DELETE_FAVLIST_EVENT},
        {"jData.events.List.InsertItems", QStringLiteral("broadcast"), nullptr},
        {"jData.events.List.DeleteItems", QStringLiteral("broadcast"), nullptr},
        {"jData.events.List.RefreshList", {}, nullptr},
        {"jData.events.List.ReplaceItems", QStringLiteral("Favorites"), nullptr},
        {"jData.events.List.ReplaceItems", QStringLiteral("\"favorites\""), nullptr},
        {"jData.events.TrackBegin", {}, nullptr},
        {"", {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.functionality.toStdString());
        const QString kind = QString::fromLatin1(c.kind);
        const XmppEventKind *found = FindXmppEventKind(kind, c.functionality);
        if (!c.contract) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->contract, c.contract);
        EXPECT_EQ(found->eventType, c.type);
        const auto read = found->read(R"({"revision":17})");
        ASSERT_TRUE(read);
        // The read function has one return type for all kinds, so the virtual metaObject() is
        // asked for the class that was really made.
        EXPECT_TRUE(std::string_view(read.value->metaObject()->className()).ends_with(std::string("::") + c.contract));
        EXPECT_EQ(read.value->revision(), 17);
    }
}

// Takes the way of a received event: kind and functionality find the entry, its read function
// makes the record, and the cast brings it to the class the test expects. The result is null when
// no entry is found or the record is of another class, so callers check it before use.
template <class R>
std::shared_ptr<R> ReadEvent(const char *kind, const char *functionality, const QByteArray &text)
{
    const XmppEventKind *found = FindXmppEventKind(QString::fromLatin1(kind), QString::fromLatin1(functionality));
    // An ASSERT macro returns without a value and cannot stand in a function that returns one, so
    // the failure is added by hand and followed by a return.
    if (!found) {
        ADD_FAILURE() << "no record for " << kind;
        return nullptr;
    }
    auto read = found->read(text);
    EXPECT_FALSE(read.error) << read.error->message.toStdString();
    return std::dynamic_pointer_cast<R>(read.value);
}

// Unlike the golden texts, these have their members in another order, leave some out and contain
// one the record does not know. Reading goes by name, so order does not matter, and the unknown
// member is skipped together with the object nested in it.
TEST(EventContracts, TrackEventsAsTheServiceSendsThem)
{
    const auto begin = ReadEvent<XmppTrackBeginEvent>("jData.events.TrackBeginShoutcast", "",
        R"({"TYPE":1,"EventType":9,"revision":17,"command":"begin","fingerprintCutting":1,"songID":"song-81",)"
        R"("streamUID":"s12","tagstring":"Mina - Night Train","trackTags":{"artist":"Mina","title":"Night Train"},)"
        R"("positionBegin":{"TYPE":2,"bytecount":3000000000,"bytecountLocal":120,)"
        R"("characteristicSequence":"q+\/w8A==","sequenceOffset":4},"unknown":{"a":[1]}})");
    ASSERT_NE(begin, nullptr);
    // the parser stamps the kind's type and the message's number; the record keeps what the text held
    EXPECT_EQ(begin->EventType(), Common::XmppEventType(9));
    EXPECT_EQ(begin->revision(), 17);
    EXPECT_EQ(begin->songID(), QStringLiteral("song-81"));
    EXPECT_EQ(begin->tagstring(), QStringLiteral("Mina - Night Train"));
    EXPECT_EQ(begin->trackTags()->title(), QStringLiteral("Night Train"));
    ASSERT_NE(begin->positionBegin(), nullptr);
    EXPECT_EQ(begin->positionBegin()->bytecount(), 3000000000);
    EXPECT_EQ(begin->positionBegin()->characteristicSequence(), QStringLiteral("q+/w8A=="));

    const auto end = ReadEvent<XmppTrackEndEvent>("jData.events.TrackEndShoutcast", "",
        R"({"TYPE":2,"songID":"song-81","streamUID":"s12","silenceDetection":1,)"
        R"("positionEnd":{"bytecount":3008000000,"bytecountLocal":8000000}})");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->positionEnd()->bytecount(), 3008000000);
    EXPECT_EQ(end->positionEnd()->bytecountLocal(), 8000000);
    // The text has no trackTags, so the member stays null. Code that handles track events has to
    // check it before use.
    EXPECT_EQ(end->trackTags(), nullptr);

    const auto realignment = ReadEvent<XmppTrackRealignmentEvent>("jData.events.TrackShoutcastRealignment", "",
        R"({"TYPE":3,"songID":"song-81","streamUID":"s12","keep":1,"maybeIncomplete":false,)"
        R"("positionBegin":{"bytecount":0,"characteristicSequence":""},)"
        R"("positionEnd":{"bytecount":0,"bytecountLocal":180000},"trackTags":{"artist":"Mina"}})");
    ASSERT_NE(realignment, nullptr);
    EXPECT_EQ(realignment->positionBegin()->bytecount(), 0);
    EXPECT_TRUE(realignment->positionBegin()->characteristicSequence().isEmpty());
    EXPECT_EQ(realignment->positionEnd()->bytecountLocal(), 180000);
    EXPECT_EQ(realignment->trackTags()->artist(), QStringLiteral("Mina"));
}

TEST(EventContracts, ListEventsAsTheServiceSendsThem)
{
    const auto replace = ReadEvent<XmppReplace::XmppReplaceStreamListItemEvent>(
        "jData.events.List.ReplaceItems", "broadcast",
        R"({"TYPE":5,"functionality":"broadcast","resource":"radio","revision":8,"data":[)"
        R"({"TYPE":"jData.broadcast.radio.StreamListItem","itemID":7,"IsFavorite":1,)"
        R"("currentlyPlaying":{"Title":"Night Train","artist":"Mina","Age":12},)"
        R"("stream":{"streamUID":"s12","logo":"img\/s12.png","name":"Radio Blue"}},null,{"itemID":8}]})");
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->resource(), QStringLiteral("radio"));
    ASSERT_NE(replace->data(), nullptr);
    // A null element counts, so the list keeps the positions of the text: a station, null, and a
    // record with just an itemID.
    ASSERT_EQ(replace->data()->size(), 3);
    const auto &station = replace->data()->at(0);
    // The class of an item follows from the event record and not from the TYPE text inside the
    // item, which says StreamListItem here.
    EXPECT_STREQ(station->metaObject()->className(), "Wavoret::Types::Radio::BroadcastRadioListItem");
    // The text gives IsFavorite with a capital and the value is read through isFavorite(), so both
    // names lead to one value. In the same way currentlyPlaying in the text is read through
    // CurrentlyPlaying() below.
    EXPECT_EQ(station->isFavorite(), 1);
    // A station may come without a stream, as the third element does, so this is asked before
    // stream() is used.
    ASSERT_TRUE(station->IsStreamExist());
    EXPECT_EQ(station->stream()->streamUID(), QStringLiteral("s12"));
    EXPECT_EQ(station->stream()->logo(), QStringLiteral("img/s12.png"));
    ASSERT_TRUE(station->IsCurrentlyPlayingExist());
    EXPECT_EQ(station->CurrentlyPlaying()->Title(), QStringLiteral("Night Train"));
    EXPECT_EQ(station->CurrentlyPlaying()->Age(), 12);
    EXPECT_EQ(replace->data()->at(1), nullptr);
    EXPECT_FALSE(replace->data()->at(2)->IsStreamExist());

    const QByteArray deleteText = R"({"TYPE":4,"functionality":"favorites","resource":"favlists","target":[12,7]})";
    const auto remove =
        ReadEvent<XmppDelete::XmppDeleteFavListItemEvent>("jData.events.List.DeleteItems", "favorites", deleteText);
    ASSERT_NE(remove, nullptr);
    ASSERT_NE(remove->target(), nullptr);
    EXPECT_EQ(*remove->target(), QList<qint32>({12, 7}));
    // the six base members, then target
    EXPECT_EQ(Reread("XmppDeleteFavListItemEvent", deleteText),
              R"({"EventType":0,"TYPE":4,"functionality":"favorites","livingobject":null,"resource":"favlists",)"
              R"("revision":0,"target":[12,7]})");

    // the favourite-list events carry their lists through the list contract of FavoritesFavlist
    EXPECT_EQ(Reread("ArrayOfFavoritesFavlist", "[]"), "[]");
    const auto lists = Contracts::ReadValue<Model::RecordList<FavoritesFavlist>>(
        R"([{"favlistUID":"f1","name":"Rock","countFavorites":12,"isActive":true},{"favlistUID":"f2"}])");
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists.value->size(), 2);
    EXPECT_EQ(lists.value->at(0)->name(), QStringLiteral("Rock"));
    EXPECT_TRUE(lists.value->at(0)->isActive());
    EXPECT_EQ(lists.value->at(1)->favlistUID(), QStringLiteral("f2"));
    // Qt treats a null QString as equal to an empty one, so this line accepts both. That the
    // default is an empty text and not null is fixed by the FavoritesFavlist row in
    // DefaultsFromAnEmptyObject.
    EXPECT_EQ(lists.value->at(1)->name(), QStringLiteral(""));
}

// The setters named with a capital notify, those with a small letter store in silence, and both
// reach the same value: after set_local, Local() returns the new list. Of the four calls the spy
// sees two. set_Local sends its signal although files is already the value, so a signal does not
// prove a change.
TEST(EventContracts, NotifyingMembers)
{
    GlobalSearchListView search;
    QSignalSpy searchChanges(&search, &Model::Record::PropertyChanged);
    auto files = Model::NewRecordList<BroadcastBaseItem>();
    search.set_local(files);
    EXPECT_EQ(search.Local(), files);
    search.set_Local(files);
    search.set_Artists(nullptr);
    search.set_artists(files);
    // The indexing below needs both entries, so a wrong count has to end the test. The first
    // argument of the signal is the member's name.
    ASSERT_EQ(searchChanges.count(), 2);
    EXPECT_EQ(searchChanges[0][0].toString(), QStringLiteral("Local"));
    EXPECT_EQ(searchChanges[1][0].toString(), QStringLiteral("Artists"));

    BroadcastLocalFile file;
    QSignalSpy fileChanges(&file, &Model::Record::PropertyChanged);
    file.set_Status(nullptr);
    file.set_fileUID(QStringLiteral("x"));
    // Status notifies, also when it is set to null, and fileUID does not, so a view that shows
    // fileUID gets no signal to refresh on.
    ASSERT_EQ(fileChanges.count(), 1);
    EXPECT_EQ(fileChanges[0][0].toString(), QStringLiteral("Status"));
}

// The flags are worked out from the links. Facebook needs its address and its widget address,
// Twitter the user name and the widget address, and if one of the two is missing or empty the flag
// is false. The written text carries the value worked out, whatever the incoming text claimed.
TEST(EventContracts, WebContentFlagsFollowTheLinks)
{
    struct Case {
        const char *text;
        bool facebook;
        bool twitter;
    };
    const std::vector<Case> cases = {
        {"{}", false, false},
        {R"({"facebookUrl":"https:\/\/fb\/a","facebookWidgetUrl":""})", false, false},
        {R"({"facebookUrl":"https:\/\/fb\/a","facebookWidgetUrl":"https:\/\/fb\/w"})", true, false},
        {R"({"twitterUserName":"mina"})", false, false},
        {R"({"twitterUserName":"mina","twitterWidgetUrl":"https:\/\/tw\/w"})", false, true},
        // a flag in the text is no link
        {R"({"IsFacebookSourcePresents":true,"IsTwitterSourcePresents":true})", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Contracts::Read<WebContent>(c.text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.value->HasFacebookContent(), c.facebook);
        EXPECT_EQ(read.value->HasTwitterContent(), c.twitter);
        EXPECT_EQ(read.value->HasFacebookOrTwitterContent(), c.facebook || c.twitter);
        EXPECT_EQ(read.value->property("IsFacebookSourcePresents").toBool(), c.facebook);
        // The two flags are the first members written, so the start of the text is enough to check
        // them. A failed write gives an empty text, which cannot start with them.
        const QByteArray written = Contracts::Write(*read.value).value_or("");
        EXPECT_TRUE(written.startsWith(QByteArray(R"({"IsFacebookSourcePresents":)") +
                                       (c.facebook ? "true" : "false") + R"(,"IsTwitterSourcePresents":)" +
                                       (c.twitter ? "true" : "false")))
            << written.toStdString();
    }

    WebContent content;
    QSignalSpy changes(&content, &Model::Record::PropertyChanged);
    QSignalSpy forQml(&content, &WebContent::IsTwitterSourcePresentsChanged);
    // The setter sends both signals once each, yet the flag stays false because content has no
    // links. A listener has to read the value again and must not take the signal to mean true.
    content.set_IsTwitterSourcePresents(true);
    EXPECT_FALSE(content.IsTwitterSourcePresents());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("IsTwitterSourcePresents"));
    EXPECT_EQ(forQml.count(), 1);
}

} // namespace
