// Which request the bridge sends for each command and request type, and what it makes of the
// answer: a page, nothing, the service's bare text, or a static object.

#include "ConnectorFixture.h"
#include "api/broadcast/BroadcastBridge.h"
#include "model/base/BroadcastMixedListView.h"

namespace Wavoret::Testing {
namespace {

using Api::Broadcast::BroadcastBridge;
using Common::BroadcastType;
using Common::RequestType;
using Types::Requests::CommonParameters;

// The view's number 1 and the entry's number 20 are looked up in TYPES. The one entry carries a
// stream, without which it would be left out, so a row that reads this answer as a list ends in
// "1". Most rows reuse it, which leaves the route as the cause of a different result.
const QByteArray HOME_LIST = R"({"TYPES":{"1":"jData.broadcast.radio.HomeListView",)"
                             R"("20":"jData.broadcast.radio.StreamListItem"},"TYPE":1,"title":"t",)"
                             R"("data":[{"TYPE":20,"text":"s","stream":{"logo":"a.png"}}]})";

std::shared_ptr<Types::Session::DiscoveredServersModel> Servers(QList<QString> names = {"srv:1"})
{
    auto servers = std::make_shared<Types::Session::DiscoveredServersModel>();
    servers->set_server(std::make_shared<QList<QString>>(std::move(names)));
    return servers;
}

std::shared_ptr<Types::Session::SessionDataModel> Session()
{
    auto session = std::make_shared<Types::Session::SessionDataModel>();
    session->set_session_id("sid");
    return session;
}

// The uid ends up in the path of some requests: "L7" gives "/broadcast/common/view/L7" and
// "/favorites/L7/rename".
std::shared_ptr<CommonParameters> Params(RequestType request, BroadcastType broadcast = BroadcastType::RADIO)
{
    auto p = std::make_shared<CommonParameters>();
    p->set_RequestType(request);
    p->set_BroadcastType(broadcast);
    p->set_Resource("radio");
    p->set_ItemUid("L7");
    return p;
}

// "null", "empty", "list <class>", "text <text>", as far as the answer carries them.
QString Describe(const std::optional<BroadcastBridge::Answer> &answer)
{
    // Two kinds of absence are kept apart: an optional without a value means the task did not
    // finish, while a finished task may still hand back a null pointer. A row that expects "null"
    // therefore cannot pass on a call that never came back.
    if (!answer)
        return "unfinished";
    if (!*answer)
        return "null";
    const auto &a = **answer;
    // The list is looked at before TYPE, because a radio page sets both. A list whose Data is null
    // gives -1, so it cannot pass for a list without entries, which gives 0.
    if (a.BroadcastListViewAnswer())
        return QStringLiteral("list ") + a.BroadcastListViewAnswer()->metaObject()->className() + " " +
               QString::number(a.BroadcastListViewAnswer()->Data() ? a.BroadcastListViewAnswer()->Data()->size() : -1);
    if (!a.BroadcastStringAnswer().isNull())
        return "text " + a.BroadcastStringAnswer();
    if (a.BroadcastItem() || a.BroadcastSingleViewAnswer() || !a.TYPE().isNull())
        return "other";
    return "empty";
}

class BroadcastBridgeTest : public ConnectorFixture {};

TEST_F(BroadcastBridgeTest, EachRouteSendsItsRequestAndShapesItsAnswer)
{
    using Bridge = std::function<QCoro::Task<BroadcastBridge::Answer>()>;
    auto command = [](QString commandType, QString broadcastType = "radio", QList<QString> servers = {"srv:1"}) {
        // The arguments are captured by copy, since the call is made later in the loop, when the
        // parameters of the outer lambda are gone.
        return Bridge([=] {
            auto geo = std::make_shared<Types::Session::GeoDataModel>();
            return BroadcastBridge().SendRequest(geo, Servers(servers), Session(), "/radio/browse", commandType,
                                                 broadcastType, "radio", 4);
        });
    };
    auto common = [](std::shared_ptr<CommonParameters> p) {
        return Bridge([p] { return BroadcastBridge().SendCommonRequest(Servers(), Session(), nullptr, p); });
    };
    auto favourite = [](RequestType type) {
        return Bridge([type] { return BroadcastBridge().SendFavRequest(Servers(), Session(), nullptr, Params(type)); });
    };
    // An empty path and a "null" result are separate matters. Going back on an episode page does
    // send "/broadcast/common/back", but its answer is not turned into a page, while refreshing
    // the dashboard sends nothing at all. Likewise "Radio" is no command, because the match is by
    // exact letter case, and it gives an empty answer where an unrouted request type gives a null
    // one.
    const struct {
        const char *name;
        Bridge call;
        QByteArray answer;
        QString sentPath; // after the session prefix, up to "?"; empty: nothing is sent
        QString result;
    } cases[] = {
        {"radio page", command("radio"), HOME_LIST, "/radio/browse/",
         "list Wavoret::Types::Radio::BroadcastRadioListView 1"},
        {"command in other letter case", command("Radio"), HOME_LIST, "", "empty"},
        {"search of another kind", command("search", "dashboard"), HOME_LIST, "", "empty"},
        {"global search", command("search", "global"), HOME_LIST, "/globalsearch/search",
         "list Wavoret::Types::Radio::BroadcastRadioListView 1"},
        {"shows and podcasts as a mixed list", command("shows_and_podcasts"), HOME_LIST,
         "/broadcast/radio/shows_and_podcasts", "list Wavoret::Types::Base::BroadcastMixedListView 1"},
        {"no server", command("dashboard", "radio", {}), HOME_LIST, "", "empty"},
        {"entry of a type the table lacks", command("radio"),
         R"({"TYPES":{"1":"jData.broadcast.radio.HomeListView"},"TYPE":1,"data":[{"TYPE":20,"text":"s"}]})",
         "/radio/browse/", "empty"},
        {"error record", command("radio"), R"({"type":"error","errorno":4,"erroraction":"rediscovery"})",
         "/radio/browse/", "empty"},
        {"back on a station page", common(Params(RequestType::BACK)), HOME_LIST, "/broadcast/common/back",
         "list Wavoret::Types::Radio::BroadcastRadioListView 1"},
        {"back on an episode page", common(Params(RequestType::BACK, BroadcastType::EPISODE)), HOME_LIST,
         "/broadcast/common/back", "null"},
        {"refresh of the dashboard", common(Params(RequestType::REFRESH, BroadcastType::DASHBOARD)), HOME_LIST, "",
         "null"},
        {"next page of an episode", common(Params(RequestType::NAVIGATE_NEXT, BroadcastType::EPISODE)), HOME_LIST,
         "/broadcast/common/next", "list Wavoret::Types::Radio::BroadcastRadioListView 1"},
        {"next page of a podcast", common(Params(RequestType::NAVIGATE_NEXT, BroadcastType::PODCAST)), HOME_LIST,
         "/broadcast/common/next", "null"},
        {"recorded streams", common(Params(RequestType::UPDATE_RECORDING)), HOME_LIST,
         "/broadcast/radio/update_recording", "null"},
        {"favour a list", common(Params(RequestType::SET_LIST_AS_FAVOR)), HOME_LIST, "/broadcast/common/favor", "null"},
        {"station view", common(Params(RequestType::GET_RADIO_VIEW)), HOME_LIST, "/broadcast/common/view/L7",
         "list Wavoret::Types::Radio::BroadcastRadioListView 1"},
        {"favourite-list type on the common road", common(Params(RequestType::GET_FAV_LISTS)), HOME_LIST, "", "null"},
        {"no request record", common(nullptr), HOME_LIST, "", "null"},
        {"rename a list", favourite(RequestType::RENAME_FAV_LIST), R"({"type":"ok","errorno":0})",
         "/favorites/L7/rename", R"(text {"type":"ok","errorno":0})"},
        {"list items are not routed", favourite(RequestType::GET_FAV_LIST_ITEMS), HOME_LIST, "", "null"},
        {"the lists", favourite(RequestType::GET_FAV_LISTS),
         R"({"TYPES":{"1":"jData.favorites.FavlistResultSet","34":"jData.favorites.Favlist"},"TYPE":1,)"
         R"("data":[{"TYPE":34,"favlistUID":"fav-1","name":"n"},{"TYPE":34,"favlistUID":"fav-2","name":"m"}]})",
         "/favorites/favlists", "list Wavoret::Types::Favlists::FavoritesFavlistResultSet 2"},
    };
    for (const auto &c : cases) {
        // The answer is set for rows that send nothing too, so a request sent by mistake would
        // find a usable page and show up in the result as well as in the count.
        transport->Answer(TransportAnswer{200, c.answer});
        // The transport keeps its requests over the whole loop, so each row is measured against
        // the count before it.
        const qsizetype before = transport->Sent().size();
        const QString result = Describe(RunTask(c.call()));
        EXPECT_EQ(result, c.result) << c.name;
        if (c.sentPath.isEmpty()) {
            EXPECT_EQ(transport->Sent().size(), before) << c.name;
        } else {
            // This has to stop the test when it fails, because last() on the next step needs a
            // request in the list. It also rules out a second request for the same call.
            ASSERT_EQ(transport->Sent().size(), before + 1) << c.name;
            EXPECT_EQ(transport->Sent().last().url.section('?', 0, 0), "https://srv:1/3.0/sid" + c.sentPath) << c.name;
        }
    }
}

TEST_F(BroadcastBridgeTest, StaticObjectsLoseOnlyTheirTypeTable)
{
    // The first two rows end in the same text, with and without "$types", so the table is the only
    // thing taken out. An error record gives an empty text rather than the record itself.
    const struct {
        RequestType type;
        QByteArray answer;
        QString text;
    } cases[] = {
        {RequestType::EXTENDED, R"({"$types":{"a":"b"},"TYPE":33,"artist":"x"})", R"({"TYPE":33,"artist":"x"})"},
        {RequestType::EXTENDED, R"({"TYPE":33,"artist":"x"})", R"({"TYPE":33,"artist":"x"})"},
        {RequestType::EXTENDED, R"({"type":"error","errorno":30})", ""},
        {RequestType::REFRESH, R"({"TYPE":33})", ""},
    };
    for (const auto &c : cases) {
        transport->Answer(TransportAnswer{200, c.answer});
        auto p = Params(c.type);
        p->set_ItemUid("artist-s1");
        const auto text = RunTask(BroadcastBridge().SendStaticRequest(Servers(), Session(), nullptr, p));
        ASSERT_TRUE(text) << c.answer.constData();
        // QString compares a null and an empty text as equal, so either one satisfies the rows
        // that expect "".
        EXPECT_EQ(*text, c.text) << c.answer.constData();
    }
    // Four rows make three requests: REFRESH is no type for this road, so its text is empty
    // although a good object was waiting.
    EXPECT_EQ(transport->Sent().size(), 3);
}

} // namespace
} // namespace Wavoret::Testing
