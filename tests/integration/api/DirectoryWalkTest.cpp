// Browsing the stand-in's directory through the bridge as the pages do: from the radio home through
// a genre to one station, from the podcast home through a category to a podcast's episodes, a search,
// the dashboard, and a favourite list through its whole life. What comes back is the fixtures.

#include "StandinFixture.h"
#include "api/broadcast/BroadcastBridge.h"
#include "common/settings/ApplicationSettings.h"
#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/episode/BroadcastEpisodeListView.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/favlists/FavoritesFavlist.h"
#include "model/favlists/FavoritesFavlistResultSet.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/radio/BroadcastRadioSingleStationEntityData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Wavoret::Testing {
namespace {

using Api::Broadcast::BroadcastBridge;
using Common::RequestType;
using Types::Base::BroadcastBaseItem;
namespace Podcast = Types::Podcast::Podcast;

// Gives an array or an object, whichever the file holds. A file that does not open records a
// failure but does not stop the test; the result is then an empty object, and lookups in it give
// empty values.
QJsonValue FixtureJson(const QString &name)
{
    QFile file(QStringLiteral(WAVORET_STANDIN_FIXTURES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The texts of the fixture's entries of one type number, in order.
QStringList FixtureTexts(const QString &name, int typeNumber)
{
    // Entries of other types are skipped and the order is kept, so comparing with Texts checks the
    // wording and the order at once. With 23 on radio_home.json, for example, only the genre
    // entries remain.
    QStringList texts;
    for (const QJsonValue entry : FixtureJson(name)[QLatin1String("data")].toArray())
        if (entry[QLatin1String("TYPE")].toInt() == typeNumber)
            texts << entry[QLatin1String("text")].toString();
    return texts;
}

// Picks from an answer's list the entries whose class is exactly Item. Meta objects are compared
// by address, so an entry of a class derived from Item is left out, and the exact match is what
// justifies the static cast.
template<typename Item>
QList<std::shared_ptr<Item>> Items(const BroadcastBridge::Answer &answer)
{
    QList<std::shared_ptr<Item>> items;
    // An answer without a list gives an empty result, so a comparison with the fixture fails with
    // a readable difference instead of a null dereference.
    if (!answer || !answer->BroadcastListViewAnswer() || !answer->BroadcastListViewAnswer()->Data())
        return items;
    for (const auto &item : *answer->BroadcastListViewAnswer()->Data())
        if (item->metaObject() == &Item::staticMetaObject)
            items << std::static_pointer_cast<Item>(item);
    return items;
}

// The counterpart of FixtureTexts on the answer's side: the same kind of entry, in the order in
// which the client holds them.
template<typename Item>
QStringList Texts(const BroadcastBridge::Answer &answer)
{
    QStringList texts;
    for (const auto &item : Items<Item>(answer))
        texts << item->text();
    return texts;
}

// A null answer counts as "not this list", so the tests can assert on the result without checking
// the answer first.
template<typename View>
bool IsList(const BroadcastBridge::Answer &answer)
{
    return answer && answer->IsListViewPresent(View::staticMetaObject);
}

class DirectoryWalkTest : public StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        // labels stay labels
        Common::Settings::ApplicationSettings::SetLayoutStyle(QStringLiteral("List"));
        opened = OpenAnonymousSession();
        servers = std::make_shared<Types::Session::DiscoveredServersModel>();
        // The tests pass this same model to every bridge call, so replacing its list, as the last
        // test does, changes what the next call sees.
        servers->set_server(std::make_shared<QList<QString>>(QList<QString>{opened.server}));
        geo = std::make_shared<Types::Session::GeoDataModel>();
        geo->set_country_code(QStringLiteral("DE"));
        geo->set_latitude(QStringLiteral("52.52"));
        geo->set_longitude(QStringLiteral("13.40"));
    }

    // Runs one page request to its end; an unfinished task and a null answer both come back as
    // nullptr. The parameters are in another order than SendRequest takes them: path goes before
    // command there, and kind before resource. They are all strings, so a swap would compile.
    BroadcastBridge::Answer Page(const QString &command, const QString &path, const QString &resource = "radio",
                                 const QString &kind = "radio")
    {
        return RunTask(bridge.SendRequest(geo, servers, opened.session, path, command, kind, resource, 4))
            .value_or(nullptr);
    }

    // The arguments needed depend on the type: reading the lists takes neither, creating takes a
    // name, activating and deleting take a uid, renaming takes both. What is not given is sent as
    // an empty string.
    BroadcastBridge::Answer Favourites(RequestType type, const QString &uid = {}, const QString &name = {})
    {
        auto p = std::make_shared<Types::Requests::CommonParameters>();
        p->set_RequestType(type);
        p->set_ItemUid(uid);
        p->set_Name(name);
        return RunTask(bridge.SendFavRequest(servers, opened.session, geo, p)).value_or(nullptr);
    }

    // name -> active
    QMap<QString, bool> Lists()
    {
        // Asks the service anew on each call, so it shows the stored state and not what the client
        // remembers. Being a map, it ignores the order of the lists, and two lists of the same
        // name would collapse into one entry.
        QMap<QString, bool> lists;
        for (const auto &list : Items<Types::Favlists::FavoritesFavlist>(Favourites(RequestType::GET_FAV_LISTS)))
            lists.insert(list->name(), list->isActive());
        return lists;
    }

    BroadcastBridge bridge;
    OpenedSession opened;
    Api::Broadcast::Servers servers;
    Api::Broadcast::Geo geo;
};

TEST_F(DirectoryWalkTest, FromTheRadioHomeThroughAGenreToOneStation)
{
    const auto home = Page("radio", "/broadcast/radio/browse/HomeView/");
    ASSERT_TRUE(IsList<Types::Radio::BroadcastRadioListView>(home));
    EXPECT_EQ(home->TYPE(), QStringLiteral("jData.broadcast.radio.HomeListView"));
    EXPECT_EQ(Texts<Types::Radio::BroadcastRadioGenreItem>(home), FixtureTexts("directory/radio_home.json", 23));
    const auto genres = Items<Types::Radio::BroadcastRadioGenreItem>(home);
    // Found by its text and not by position, because the next step compares with the fixture of
    // this one genre.
    const auto jazz = std::find_if(genres.cbegin(), genres.cend(), [](const auto &g) { return g->text() == "Jazz"; });
    ASSERT_NE(jazz, genres.cend());

    // The address is followed as the answer gave it, so the walk also checks that the links
    // between the pages lead on.
    const auto genre = Page("radio", (*jazz)->navigationURL());
    ASSERT_TRUE(IsList<Types::Radio::BroadcastRadioListView>(genre));
    EXPECT_EQ(genre->TYPE(), QStringLiteral("jData.broadcast.radio.BrowseListView"));
    EXPECT_EQ(Texts<Types::Radio::BroadcastRadioListItem>(genre), FixtureTexts("directory/radio_genre_jazz.json", 20));
    const auto stations = Items<Types::Radio::BroadcastRadioListItem>(genre);
    ASSERT_FALSE(stations.isEmpty());

    const auto station = Page("radio", stations.first()->navigationURL());
    ASSERT_TRUE(station &&
                station->IsSingleViewPresent(Types::Radio::BroadcastRadioSingleStationEntity::staticMetaObject));
    // The cast relies on the type check just above; the assertion after it guards the two pointers
    // that the comparisons follow.
    const auto entity =
        std::static_pointer_cast<Types::Radio::BroadcastRadioSingleStationEntity>(station->BroadcastSingleViewAnswer());
    ASSERT_TRUE(entity->data() && entity->data()->stream());
    // Ties the two answers together: the station page must be about the same stream as the list
    // entry that led to it.
    EXPECT_EQ(entity->data()->stream()->streamUID(), stations.first()->stream()->streamUID());
    EXPECT_TRUE(entity->data()->stream()->logo().startsWith("https://"))
        << entity->data()->stream()->logo().toStdString();
}

TEST_F(DirectoryWalkTest, FromThePodcastHomeThroughACategoryToTheEpisodes)
{
    const auto home = Page("podcast", "/broadcast/podcast/browse/HomeView/", "podcast");
    ASSERT_TRUE(IsList<Podcast::BroadcastPodcastListView>(home));
    EXPECT_EQ(Texts<Podcast::BroadcastPodcastCategoryItem>(home), FixtureTexts("directory/podcast_home.json", 29));
    const auto categories = Items<Podcast::BroadcastPodcastCategoryItem>(home);
    ASSERT_FALSE(categories.isEmpty());

    // The first category is taken, so the fixture for the podcast home has to keep the technology
    // category in first place; the comparison below is with that category's file.
    const auto category = Page("podcast", categories.first()->navigationURL(), "podcast");
    ASSERT_TRUE(IsList<Podcast::BroadcastPodcastListView>(category));
    EXPECT_EQ(Texts<Podcast::BroadcastPodcastPodcastListItem>(category),
              FixtureTexts("directory/podcast_category_tech.json", 30));
    const auto podcasts = Items<Podcast::BroadcastPodcastPodcastListItem>(category);
    ASSERT_FALSE(podcasts.isEmpty());

    // The uid does double duty. It is sent as the path, where the other pages send a navigation
    // address, and it names the fixture, so a uid of X is compared with directory/episodes_X.json.
    const QString uid = podcasts.first()->podcast()->podcastUID();
    const auto episodes = Page("episode_list_view", uid, "subpodcast");
    ASSERT_TRUE(IsList<Types::Podcast::Episode::BroadcastEpisodeListView>(episodes));
    EXPECT_EQ(Texts<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(episodes),
              FixtureTexts("directory/episodes_" + uid + ".json", 32));
}

TEST_F(DirectoryWalkTest, SearchAndDashboard)
{
    // "Rock &" as the search module encodes it: every byte
    const auto search = Page("search", "%52%6F%63%6B%20%26", "radio", "radio");
    ASSERT_TRUE(IsList<Types::GlobalSearch::GlobalSearchListView>(search));
    EXPECT_EQ(Texts<Types::Radio::BroadcastRadioListItem>(search), FixtureTexts("directory/search_radio.json", 20));
    // The record may hold earlier searches, so the last entry is the one just sent.
    const QJsonArray sent = StandinControl::Requests("/globalsearch/search");
    ASSERT_FALSE(sent.isEmpty());
    // the wire may decode unreserved letters, never the blank and the "&"
    const QString query = sent.last()[QLatin1String("query")].toString();
    // The "&" that closes both patterns matters. Had the one in the search term gone out
    // unescaped, it would have ended the parameter after "Rock%20", and neither pattern would
    // match.
    EXPECT_TRUE(query.contains("&query=Rock%20%26&") || query.contains("&query=%52%6F%63%6B%20%26&"))
        << query.toStdString();

    const auto dashboard = Page("dashboard", QString(), "dashboard");
    ASSERT_TRUE(IsList<Types::Dashboard::BroadcastDashboardListView>(dashboard));
    EXPECT_EQ(Texts<Types::Radio::BroadcastRadioListItem>(dashboard), FixtureTexts("directory/dashboard.json", 20));
}

TEST_F(DirectoryWalkTest, AFavouriteListCreatedRenamedActivatedAndDeleted)
{
    // The expected state starts as the fixture and is changed along with each request below, so
    // every step is checked against all lists and a side effect on another list shows up.
    QMap<QString, bool> fixture;
    for (const QJsonValue list : FixtureJson("favlists.json").toArray())
        fixture.insert(list[QLatin1String("name")].toString(), list[QLatin1String("isActive")].toBool());
    EXPECT_EQ(Lists(), fixture);

    const auto created = Favourites(RequestType::NEW_FAV_LIST, {}, "Jazz");
    ASSERT_TRUE(created && created->IsStringAnswerPresent());
    const QString uid =
        QJsonDocument::fromJson(created->BroadcastStringAnswer().toUtf8())[QLatin1String("favlistUID")].toString();
    // Each later request names the list by this uid, so there is no point in going on without it.
    ASSERT_FALSE(uid.isEmpty()) << created->BroadcastStringAnswer().toStdString();
    auto expected = fixture;
    // A new list starts inactive.
    expected.insert("Jazz", false);
    EXPECT_EQ(Lists(), expected);

    // quotes and a backslash reach the service inside the name
    const QString renamed = QStringLiteral(R"(Jazz & "Blues" \ live)");
    const auto rename = Favourites(RequestType::RENAME_FAV_LIST, uid, renamed);
    ASSERT_TRUE(rename && rename->IsStringAnswerPresent());
    // A plain text search, so it depends on the answer having no blank after the colon.
    EXPECT_TRUE(rename->BroadcastStringAnswer().contains(R"("errorno":0)"))
        << rename->BroadcastStringAnswer().toStdString();
    // Only the name changes: the flag stays false, and the uid from the creation still addresses
    // the list in the requests that follow.
    expected.remove("Jazz");
    expected.insert(renamed, false);
    EXPECT_EQ(Lists(), expected);

    ASSERT_TRUE(Favourites(RequestType::ACTIVATE_FAV_LIST, uid));
    // Activation is exclusive. The renamed list becomes true and all others false, including one
    // that the fixture has as active.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        it.value() = it.key() == renamed;
    EXPECT_EQ(Lists(), expected);

    ASSERT_TRUE(Favourites(RequestType::DELETE_FAV_LIST, uid));
    // Deleting the active list activates no other, so the fixture's names remain, all of them
    // inactive. A later test that relies on an active list has to activate one itself.
    expected.remove(renamed);
    EXPECT_EQ(Lists(), expected);
}

TEST_F(DirectoryWalkTest, WithoutAServerNothingIsSentAndTheLogSaysWhy)
{
    // The session stays valid and only the server list is emptied, so the missing server is the
    // one thing that can stop the request.
    servers->set_server(std::make_shared<QList<QString>>());
    const qsizetype before = StandinControl::Requests("/broadcast").size();
    const auto answer = Page("radio", "/broadcast/radio/browse/HomeView/");
    ASSERT_TRUE(answer);
    // The caller still gets an answer object, just without a list in it.
    EXPECT_FALSE(answer->BroadcastListViewAnswer());
    EXPECT_EQ(StandinControl::Requests("/broadcast").size(), before);
    EXPECT_TRUE(LogText().contains("BroadcastRadioRequests : GetHomeViewData : Error"));
}

} // namespace
} // namespace Wavoret::Testing
