// How directory answers become records: the class of every view and entry by its type tag, the
// entries dropped, the position marks, the completed image addresses, and the empty answer for
// error records and answers that cannot be trusted as a whole.

#include "api/broadcast/BroadcastFactory.h"
#include "api/broadcast/BroadcastHelper.h"
#include "common/settings/ApplicationSettings.h"
#include "model/media/MediaTrackTags.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastFavoritesListView.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastMixedListView.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/episode/BroadcastEpisodeListView.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastLanguageItem.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioArtistItem.h"
#include "model/radio/BroadcastRadioCountryItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSimpleListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/radio/BroadcastRadioTrackHistoryListItem.h"
#include "model/radio/BroadcastRadioTrackHistoryListView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Wavoret::Testing {
namespace {

using Api::Broadcast::BroadcastFactory;
using Api::Broadcast::BroadcastHelper;
using Common::ItemPositionInArray;
using Common::Settings::ApplicationSettings;
using Types::Base::BroadcastAnswer;
using Types::Base::BroadcastBaseItem;
namespace Base = Types::Base;
namespace Radio = Types::Radio;
namespace Pod = Types::Podcast::Podcast;
namespace Epi = Types::Podcast::Episode;

const QString kServer = QStringLiteral("srv.example");

// A file that cannot be opened gives a null string. The callers have to notice that themselves, by
// checking the text or the list made from it, as a null text reads as the empty answer.
QString Fixture(const QString &name)
{
    QFile file(QStringLiteral(WAVORET_DIRECTORY_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The last argument names a view the caller asks for; left empty, the view is found from the
// answer's own type table.
std::shared_ptr<BroadcastAnswer> Answer(const QString &text, const QString &expected = {})
{
    return BroadcastFactory().GetBroadcastAnswer(text, kServer, false, false, expected);
}

// Every part has to be unset, the type included. TYPE is tested for null and not for emptiness, so
// an answer that was given an empty type name does not count as empty.
bool IsEmpty(const BroadcastAnswer &answer)
{
    return answer.TYPE().isNull() && !answer.BroadcastItem() && !answer.BroadcastListViewAnswer() &&
           !answer.BroadcastSingleViewAnswer() && answer.BroadcastStringAnswer().isNull();
}

// The layout style is a setting shared by the whole process and it changes how labels are read.
// The old value is put back by the destructor, so it returns even when a failed ASSERT leaves the
// test early and the next test starts from the same setting.
class LayoutScope {
public:
    // The initializer list runs before the body, so the old style is read before it is
    // overwritten.
    explicit LayoutScope(const QString &style) : saved(ApplicationSettings::LayoutStyle())
    {
        ApplicationSettings::SetLayoutStyle(style);
    }
    ~LayoutScope() { ApplicationSettings::SetLayoutStyle(saved); }

private:
    QString saved;
};

// The class each entry tag is read as, per area (labels as in the list layout).
const std::map<QString, const QMetaObject *> kRadioKinds{
    {"jData.broadcast.radio.StreamListItem", &Radio::BroadcastRadioListItem::staticMetaObject},
    {"jData.broadcast.radio.TrackHistoryListItem", &Radio::BroadcastRadioTrackHistoryListItem::staticMetaObject},
    {"jData.broadcast.Country", &Radio::BroadcastRadioCountryItem::staticMetaObject},
    {"jData.broadcast.Genre", &Radio::BroadcastRadioGenreItem::staticMetaObject},
    {"jData.broadcast.Artist", &Radio::BroadcastRadioArtistItem::staticMetaObject},
    {"jData.broadcast.PinnedItem", &Base::BroadcastPinnedItem::staticMetaObject},
    {"jData.broadcast.FavList", &Base::BroadcastFavListItem::staticMetaObject},
    {"jData.broadcast.Label", &Base::BroadcastLabelItem::staticMetaObject},
    {"jData.broadcast.podcast.Language", &Pod::BroadcastPodcastLanguageItem::staticMetaObject},
    {"jData.broadcast.podcast.Category", &Pod::BroadcastPodcastCategoryItem::staticMetaObject},
    {"jData.broadcast.podcast.PodcastListItem", &Pod::BroadcastPodcastPodcastListItem::staticMetaObject},
    {"jData.broadcast.podcast.EpisodeListItem", &Epi::BroadcastPodcastEpisodeListItem::staticMetaObject},
    {"jData.broadcast.podcast.EpisodeDetailListItem", &Epi::BroadcastPodcastEpisodeDetailListItem::staticMetaObject},
};

// One recorded answer with what it must become. The view is compared by the address of its meta
// object, which means the exact class: a class derived from the expected one does not match.
struct FixtureCase {
    const char *file;
    const char *expected; // asked for by name, as the bridge does for mixed lists
    const QMetaObject *view;
    const char *type; // only radio answers carry it
    Common::BroadcastType group; // UNKNOWN: per entry
    // Tells from the raw entry and its resolved type name whether the factory is expected to leave
    // the entry out.
    std::function<bool(const QJsonObject &entry, const QString &tag)> dropped;
};

bool Never(const QJsonObject &, const QString &) { return false; }

TEST(BroadcastFactoryTest, FixtureAnswersGiveTheirViewAndEveryEntryItsClass)
{
    // In the "SpacedTiles" layout a small label is read as a station entry, so the class table
    // above holds only while the style is "List".
    LayoutScope layout(QStringLiteral("List"));
    using Common::BroadcastType;
    // The recording view keeps station entries and drops the others, labels included.
    const auto notStream = [](const QJsonObject &, const QString &tag) {
        return tag != QLatin1String("jData.broadcast.radio.StreamListItem");
    };
    // On the dashboard the labels with these two styles are left out; labels with another style
    // stay.
    const auto homeLabel = [](const QJsonObject &entry, const QString &) {
        const QString style = entry.value(QLatin1String("customStyle")).toString();
        return style == QLatin1String("radiohome") || style == QLatin1String("podcasthome");
    };
    const FixtureCase cases[] = {
        {"radio_home.json", "", &Radio::BroadcastRadioListView::staticMetaObject, "jData.broadcast.radio.HomeListView", BroadcastType::RADIO, Never},
        {"radio_genre_jazz.json", "", &Radio::BroadcastRadioListView::staticMetaObject, "jData.broadcast.radio.BrowseListView", BroadcastType::RADIO, Never},
        {"radio_recording.json", "", &Radio::BroadcastRadioListView::staticMetaObject, "jData.broadcast.radio.RecordingListView", BroadcastType::RECORD, notStream},
        {"radio_artists.json", "", &Radio::BroadcastRadioSimpleListView::staticMetaObject, "jData.broadcast.radio.SimpleListView", BroadcastType::RADIO, Never},
        {"radio_track_history.json", "", &Radio::BroadcastRadioTrackHistoryListView::staticMetaObject, "jData.broadcast.radio.TrackHistoryView", BroadcastType::RADIO, Never},
        {"radio_favorites.json", "", &Base::BroadcastFavoritesListView::staticMetaObject, nullptr, BroadcastType::UNKNOWN, Never},
        {"radio_shows_and_podcasts.json", "mixedListView", &Base::BroadcastMixedListView::staticMetaObject, nullptr, BroadcastType::PODCAST, Never},
        {"podcast_home.json", "", &Pod::BroadcastPodcastListView::staticMetaObject, nullptr, BroadcastType::PODCAST, Never},
        {"episodes_pod-noise.json", "", &Epi::BroadcastEpisodeListView::staticMetaObject, nullptr, BroadcastType::EPISODE, Never},
        {"dashboard.json", "", &Types::Dashboard::BroadcastDashboardListView::staticMetaObject, nullptr, BroadcastType::DASHBOARD, homeLabel},
        {"search_podcast.json", "", &Types::GlobalSearch::GlobalSearchListView::staticMetaObject, nullptr, BroadcastType::PODCAST, Never},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.file);
        const QString text = Fixture(QString::fromLatin1(row.file));
        // Without this stop a missing fixture would look like an answer the factory had refused.
        ASSERT_FALSE(text.isEmpty());
        const auto answer = Answer(text, QString::fromLatin1(row.expected));
        const auto view = answer->BroadcastListViewAnswer();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->metaObject(), row.view);
        EXPECT_EQ(answer->TYPE(), row.type ? QString::fromLatin1(row.type) : QString());

        // The expected classes are worked out from the same text without the factory's help. An
        // entry's TYPE is a number that serves as a key of TYPES, and the name found there is the
        // key into the class table. So TYPE 20 could lead to
        // "jData.broadcast.radio.StreamListItem" and from there to BroadcastRadioListItem.
        const QJsonObject whole = QJsonDocument::fromJson(text.toUtf8()).object();
        const QJsonObject types = whole.value(QLatin1String("TYPES")).toObject();
        QList<const QMetaObject *> expected;
        for (const auto &value : whole.value(QLatin1String("data")).toArray()) {
            const QJsonObject entry = value.toObject();
            // JSON keys are strings while the entry's tag is a number, hence the conversion before
            // the lookup.
            const QString tag = types.value(QString::number(entry.value(QLatin1String("TYPE")).toInt())).toString();
            // The drop rule is asked first, so a dropped entry needs no place in the class table.
            // For a kept one at() throws on an unknown name, which fails the test: a new entry
            // kind in a fixture needs its line in kRadioKinds.
            if (!row.dropped(entry, tag))
                expected << kRadioKinds.at(tag);
        }
        QList<const QMetaObject *> read;
        for (const auto &item : *view->Data()) {
            read << item->metaObject();
            // UNKNOWN switches the check off for the favourites, whose entries bring their own
            // groups.
            if (row.group != BroadcastType::UNKNOWN) {
                EXPECT_EQ(item->BroadcastGroupType(), row.group);
            }
        }
        // The lists are compared in order, so an entry that is lost, added or moved fails here as
        // well as one of the wrong class.
        EXPECT_EQ(read, expected);
        // The two checks below take the first and last entry, which an empty list does not have.
        ASSERT_FALSE(view->Data()->isEmpty());
        // A single entry is both first and last and has a mark of its own, ALONE.
        EXPECT_EQ(view->Data()->first()->itemPositionInArray(), view->Data()->size() == 1 ? ItemPositionInArray::ALONE : ItemPositionInArray::FIRST);
        EXPECT_EQ(view->Data()->last()->itemPositionInArray(), view->Data()->size() == 1 ? ItemPositionInArray::ALONE : ItemPositionInArray::LAST);
    }
}

// A radio list around the given entries; tag 20 is a station entry, 27 a label.
QString RadioList(const QString &entries, const QString &view = QStringLiteral("jData.broadcast.radio.BrowseListView"))
{
    // The entries come as raw JSON text, already joined by commas, and go between the brackets of
    // "data". Both texts are put in by one arg() call, so a percent mark inside the first is not
    // taken for a place to fill. The breadcrumb's number 45 is not in TYPES, which does not spoil
    // the list as an unlisted entry number would.
    return QStringLiteral(R"({"TYPES":{"5":"%1","20":"jData.broadcast.radio.StreamListItem","27":"jData.broadcast.Label"},)"
                          R"("TYPE":5,"title":"t","breadcrumbs":[{"TYPE":45,"logo":"/x.png"}],"data":[%2]})")
        .arg(view, entries);
}

// One address without server or leading slash and one complete address: the first has to be
// completed, the second left alone.
const QString kStation = QStringLiteral(R"({"TYPE":20,"text":"s","stream":{"logo":"img/a.png","flag":"http://other/f.png"}})");
const QString kLabel = QStringLiteral(R"({"TYPE":27,"text":"l","customStyle":"","logo":"/l.png"})");
// Differs from the plain label in its style, which is what makes the tile layout read it as a
// station entry.
const QString kSmallLabel = QStringLiteral(R"({"TYPE":27,"text":"l","customStyle":"small"})");

TEST(BroadcastFactoryTest, AnswersThatCannotBeTrustedGiveTheEmptyAnswer)
{
    // The two spoiled lists begin with a good station, so an empty result shows that the good
    // entry is not kept by itself. In the row with "TYPE":6 the table knows only number 5, so the
    // answer's own number leads nowhere.
    const QString cases[] = {
        QString(),
        QStringLiteral(R"({"error":{"code":401,"message":"session expired"}})"),
        QStringLiteral(R"({"TYPES":{"1":"jData.broadcast.podcast.PodcastDetailView"},"TYPE":1})"),
        QStringLiteral(R"({"TYPES":{"1":"jData.broadcast.Nothing"},"TYPE":1,"data":[]})"),
        // an entry whose tag the table lacks spoils the whole list
        RadioList(kStation + QStringLiteral(R"(,{"TYPE":99,"text":"x"})")),
        RadioList(kStation + QStringLiteral(R"(,{"text":"no tag"})")),
        QStringLiteral(R"({"TYPES":{"5":"jData.broadcast.radio.BrowseListView"},"TYPE":6,"data":[]})"),
        QStringLiteral("not json at all"),
    };
    for (const auto &text : cases) {
        SCOPED_TRACE(text.toStdString());
        // The factory hands back an object even for these texts, not a null pointer, and the
        // dereference relies on that.
        EXPECT_TRUE(IsEmpty(*Answer(text)));
    }
}

TEST(BroadcastFactoryTest, TheFirstViewNameOfTheTableIsTheViewEvenAfterEntryNames)
{
    // The label's "27" comes before the view's "5" both in the text and when the keys are sorted
    // as strings. Taking the first name of the table, whatever it is, would therefore pick the
    // label and miss the view.
    const auto answer = Answer(QStringLiteral(
        R"({"TYPES":{"27":"jData.broadcast.Label","5":"jData.broadcast.radio.HomeListView"},"TYPE":5,"data":[]})"));
    ASSERT_TRUE(answer->BroadcastListViewAnswer());
    EXPECT_EQ(answer->TYPE(), QStringLiteral("jData.broadcast.radio.HomeListView"));
}

TEST(BroadcastFactoryTest, EntriesAreDroppedNumberedAndCompleted)
{
    using Common::ItemType;
    // The types and the positions run side by side: the entry at one index of the result must have
    // both values at that index.
    struct Case {
        const char *name;
        QString layout;
        QString view;
        QString entries;
        QList<ItemType> types;
        QList<ItemPositionInArray> positions;
    };
    const QString recording = QStringLiteral("jData.broadcast.radio.RecordingListView");
    const QString noStream = QStringLiteral(R"({"TYPE":20,"text":"gone"})");
    // The marks are given after dropping. In "not objects" the station stands third of four values
    // and still is ALONE, and in "recording keeps stations" the first station is FIRST although a
    // label stood before it. Counted before dropping, both would be MIDDLE.
    const Case cases[] = {
        {"one", "List", {}, kStation, {ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM}, {ItemPositionInArray::ALONE}},
        {"station without stream", "List", {}, kStation + "," + noStream + "," + kLabel,
         {ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM, ItemType::BROADCAST_LABEL},
         {ItemPositionInArray::FIRST, ItemPositionInArray::LAST}},
        {"not objects", "List", {}, "1,\"x\"," + kStation + ",[]", {ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM},
         {ItemPositionInArray::ALONE}},
        {"five", "List", {}, QStringList(5, kStation).join(','), QList<ItemType>(5, ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM),
         {ItemPositionInArray::FIRST, ItemPositionInArray::MIDDLE, ItemPositionInArray::MIDDLE, ItemPositionInArray::MIDDLE,
          ItemPositionInArray::LAST}},
        {"small label in tiles", "SpacedTiles", {}, kSmallLabel + "," + kLabel,
         {ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM, ItemType::BROADCAST_LABEL},
         {ItemPositionInArray::FIRST, ItemPositionInArray::LAST}},
        {"small label in list", "List", {}, kSmallLabel, {ItemType::BROADCAST_LABEL}, {ItemPositionInArray::ALONE}},
        {"recording keeps stations", "List", recording, kLabel + "," + kStation + "," + kStation,
         {ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM, ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM},
         {ItemPositionInArray::FIRST, ItemPositionInArray::LAST}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Made inside the loop, so each row gives the style back before the next one sets its own.
        LayoutScope layout(row.layout);
        // A row without a view name has to use the default of RadioList. Passing its empty text on
        // would put an empty name into the type table.
        const auto answer = Answer(row.view.isEmpty() ? RadioList(row.entries) : RadioList(row.entries, row.view));
        ASSERT_TRUE(answer->BroadcastListViewAnswer());
        QList<ItemType> types;
        QList<ItemPositionInArray> positions;
        for (const auto &item : *answer->BroadcastListViewAnswer()->Data()) {
            types << item->ItemType();
            positions << item->itemPositionInArray();
            // The group follows the view and not the entry: the same station is RECORD in a
            // recording list and RADIO in a browse list.
            EXPECT_EQ(item->BroadcastGroupType(),
                      row.view == recording ? Common::BroadcastType::RECORD : Common::BroadcastType::RADIO);
            // Plain labels fail the cast and are skipped. The stream is checked too, since a small
            // label can take the station's item type without having a stream in its JSON.
            if (auto station = std::dynamic_pointer_cast<Radio::BroadcastRadioListItem>(item); station && station->stream()) {
                EXPECT_EQ(station->stream()->logo(), QStringLiteral("https://srv.example/img/a.png"));
                EXPECT_EQ(station->stream()->flag(), QStringLiteral("http://other/f.png"));
            }
        }
        EXPECT_EQ(types, row.types);
        EXPECT_EQ(positions, row.positions);
    }
}

TEST(BroadcastFactoryTest, ImageAddressesGetTheServerWithExactlyOneSlash)
{
    const struct {
        QString logo;
        QString icon;
        QString cover;
    } cases[] = {
        {QString(), QString(), QStringLiteral("ms-appx:///Images/defaultcover_black.png")},
        {QStringLiteral(""), QStringLiteral(""), QStringLiteral("ms-appx:///Images/defaultcover_black.png")},
        {QStringLiteral("http://a.example/x.png"), QStringLiteral("http://a.example/x.png"), QStringLiteral("http://a.example/x.png")},
        {QStringLiteral("https://a.example/x.png"), QStringLiteral("https://a.example/x.png"), QStringLiteral("https://a.example/x.png")},
        {QStringLiteral("/img/a.png"), QStringLiteral("https://srv.example/img/a.png"), QStringLiteral("https://srv.example/img/a.png")},
        {QStringLiteral("img/a.png"), QStringLiteral("https://srv.example/img/a.png"), QStringLiteral("https://srv.example/img/a.png")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.logo.toStdString());
        EXPECT_EQ(BroadcastHelper::SetIconSource(kServer, row.logo), row.icon);
        // The comparison above takes null and empty as equal, so this is the check that tells the
        // first two rows apart: null has to stay null, and an empty text must not become null.
        EXPECT_EQ(BroadcastHelper::SetIconSource(kServer, row.logo).isNull(), row.logo.isNull());
        EXPECT_EQ(BroadcastHelper::SetIconSourceForTrackHistory(kServer, row.logo), row.cover);
    }
    // breadcrumbs, the podcast's and the episode's logo follow the same rule
    const auto list = Answer(RadioList({}));
    // An empty "data" array is a valid list, unlike the refused answers, and still carries its
    // breadcrumbs.
    ASSERT_TRUE(list->BroadcastListViewAnswer());
    EXPECT_EQ(list->BroadcastListViewAnswer()->breadcrumbs()->first()->logo(), QStringLiteral("https://srv.example/x.png"));
    // Here "data" is an object and not an array, so the answer arrives as a single view. The
    // placeholder takes the podcast's logo.
    const QString episode = QStringLiteral(R"({"TYPES":{"3":"jData.broadcast.podcast.SingleEpisodeView"},"TYPE":3,)"
                                           R"("data":{"podcast":{"logo":"%1"}}})");
    for (const auto &[logo, completed] : {std::pair{"/p.png", "https://srv.example/p.png"},
                                          std::pair{"https://cdn.example/p.png", "https://cdn.example/p.png"}}) {
        const auto single = Answer(episode.arg(QLatin1String(logo)));
        const auto view = std::dynamic_pointer_cast<Epi::BroadcastPodcastSingleEpisodeView>(single->BroadcastSingleViewAnswer());
        // Each step of the chain may be null, and the check stops before the logo is read through
        // it.
        ASSERT_TRUE(view && view->data() && view->data()->podcast());
        EXPECT_EQ(view->data()->podcast()->logo(), QLatin1String(completed));
    }
}

TEST(BroadcastFactoryTest, SingleStationWithoutDataOrStreamIsPassedOn)
{
    // The closing brace is left off, so that each case can add its own "data" or none before it
    // closes the object.
    const QString head = QStringLiteral(R"({"TYPES":{"9":"jData.broadcast.radio.SingleStationEntity"},"TYPE":9)");
    const QString cases[] = {
        head + QStringLiteral("}"),
        head + QStringLiteral(R"(,"data":{}})"),
        head + QStringLiteral(R"(,"data":{"stream":{"logo":"/s.png"}}})"),
    };
    for (const auto &text : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto answer = Answer(text);
        const auto view = std::dynamic_pointer_cast<Radio::BroadcastRadioSingleStationEntity>(answer->BroadcastSingleViewAnswer());
        // The view and its type name are there in all three rows: missing data or a missing stream
        // is no reason for the empty answer here, while a station entry in a list is dropped
        // without its stream.
        ASSERT_TRUE(view);
        EXPECT_EQ(answer->TYPE(), QStringLiteral("jData.broadcast.radio.SingleStationEntity"));
        if (view->data() && view->data()->stream()) {
            EXPECT_EQ(view->data()->stream()->logo(), QStringLiteral("https://srv.example/s.png"));
        }
    }
}

TEST(BroadcastFactoryTest, DashboardEntriesGetTheRailTheGreyAndTheirOwnKinds)
{
    using Common::ItemType;
    const auto answer = Answer(Fixture(QStringLiteral("dashboard.json")));
    ASSERT_TRUE(answer->BroadcastListViewAnswer());
    QStringList logos;
    for (const auto &item : *answer->BroadcastListViewAnswer()->Data()) {
        // The rail mark is set on each dashboard entry, whatever its kind.
        EXPECT_TRUE(item->IsLeftRailExist());
        // Podcast entries must not keep their ordinary type on the dashboard.
        EXPECT_NE(item->ItemType(), ItemType::BROADCAST_PODCAST_PODCAST_LIST_ITEM);
        // Pinned entries and favourite lists are read through the label class, which holds their
        // colour and logo. Ordinary labels pass the cast as well, so the item type has to narrow
        // it down before the grey is checked.
        if (auto tile = std::dynamic_pointer_cast<Base::BroadcastLabelItem>(item);
            tile && (item->ItemType() == ItemType::BROADCAST_PINNED_ITEM || item->ItemType() == ItemType::BROADCAST_FAV_LIST)) {
            EXPECT_EQ(tile->color(), QStringLiteral("#FFAEAEAE"));
            if (item->ItemType() == ItemType::BROADCAST_PINNED_ITEM)
                logos << tile->logo();
        }
    }
    // The logos are in the order of the entries. The second is a fixed marker text, and it must
    // come through without the server in front, which a relative path would get.
    EXPECT_EQ(logos, (QStringList{QStringLiteral("https://srv.example/img/labels/pin-rock.png"),
                                  QStringLiteral("WORKAROUND_FOR_MISSING_ICON")}));
}

TEST(BroadcastFactoryTest, TrackHistoryCoversAreCompletedOrDefaulted)
{
    // Three entries go in and two covers come out. "/c.png" gets the server, the track without a
    // cover gets the default picture, and the entry without a track is dropped.
    const QString text = QStringLiteral(
        R"({"TYPES":{"7":"jData.broadcast.radio.TrackHistoryView","21":"jData.broadcast.radio.TrackHistoryListItem"},)"
        R"("TYPE":7,"data":[{"TYPE":21,"track":{"TYPE":44,"coverURL":"/c.png"}},{"TYPE":21,"track":{"TYPE":44}},)"
        R"({"TYPE":21,"text":"no track"}]})");
    const auto answer = Answer(text);
    ASSERT_TRUE(answer->BroadcastListViewAnswer());
    QStringList covers;
    // Track() can be followed without a check because entries that lack a track do not reach the
    // list.
    for (const auto &item : *answer->BroadcastListViewAnswer()->Data())
        covers << std::dynamic_pointer_cast<Radio::BroadcastRadioTrackHistoryListItem>(item)->track()->coverURL();
    EXPECT_EQ(covers, (QStringList{QStringLiteral("https://srv.example/c.png"),
                                   QStringLiteral("ms-appx:///Images/defaultcover_black.png")}));
}

} // namespace
} // namespace Wavoret::Testing
