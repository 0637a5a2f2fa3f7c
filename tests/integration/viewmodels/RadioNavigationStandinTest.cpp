// The radio navigation against the stand-in, with a session it opened: the radio home fills the page
// state with the answer's groups and breadcrumb, then a genre tile of that page opens its list under
// the path the tile resolves to, and the breadcrumb grows by it; a query typed on the dashboard goes
// to the global search as the module encodes it and fills the dashboard's blocks. Run only inside the
// stand-in's start script.

#include "FakeFrame.h"
#include "StandinControl.h"
#include "StandinFixture.h"
#include "TempHome.h" // readable texts in failure messages

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/search/GlobalSearchControllerModule.h"
#include "modules/session/SessionControllerModule.h"

#include "common/settings/LocalSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Shared::Model::ActivePageKeeper;
using Shared::Model::GroupedCollectionSource;
using Types::Base::BroadcastHomeGroupStructure;

// A group as "title", or as its entries' texts joined by "|" when it is a run of tiles without a title.
QString Describe(const BroadcastHomeGroupStructure &group)
{
    if (!group.Title().isEmpty())
        return group.Title();
    QStringList texts;
    if (group.Items())
        for (const auto &item : *group.Items())
            texts << item->text();
    return texts.join(u'|');
}

QStringList Groups(const GroupedCollectionSource &source)
{
    QStringList groups;
    for (int row = 0; row < source.rowCount(); ++row)
        groups << Describe(*std::static_pointer_cast<BroadcastHomeGroupStructure>(source.At(row)));
    return groups;
}

// The groups the page is to show of a fixture: each run of tiles one group, every other entry a
// titled group of its own. In the tile layout a "small" label is a tile.
QStringList FixtureGroups(const QString &name)
{
    QFile file(QStringLiteral(WAVORET_STANDIN_FIXTURES "/directory/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject types = fixture[QLatin1String("TYPES")].toObject();
    QStringList groups;
    QStringList tiles;
    for (const QJsonValue entry : fixture[QLatin1String("data")].toArray()) {
        const QString type = types[QString::number(entry[QLatin1String("TYPE")].toInt())].toString();
        const QString text = entry[QLatin1String("text")].toString();
        if (type == QLatin1String("jData.broadcast.radio.StreamListItem")
            || entry[QLatin1String("customStyle")].toString() == QLatin1String("small")) {
            tiles << text;
            continue;
        }
        if (!tiles.isEmpty())
            groups << std::exchange(tiles, {}).join(u'|');
        groups << text;
    }
    if (!tiles.isEmpty())
        groups << tiles.join(u'|');
    return groups;
}

QStringList BreadcrumbTexts(const Shared::Model::PageStateModel::RadioPageStateModel &page)
{
    QStringList texts;
    if (const auto &breadcrumbs = page.InternalListViewData()->breadcrumbs())
        for (const auto &breadcrumb : *breadcrumbs)
            texts << breadcrumb->text();
    return texts;
}

class RadioNavigationStandinTest : public StandinFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAVORET_STANDIN_CONTROL")) << "run inside tools/standin/run";
        StandinFixture::SetUp();
        Common::Settings::LocalSettings::SetDeviceFamily(Common::DeviceFamily::DESKTOP);
        Shared::ViewModel::PageTypes pages;
        for (int name = 0; name <= static_cast<int>(FrameName::PROFILE); ++name)
            pages.insert(static_cast<FrameName>(name), QStringLiteral("page-%1").arg(name));
        root.FrameNavigator()->ActivateModule(&frame, nullptr, pages);
        ActivePageKeeper::Instance().set_ActivePage(FrameName::NONE);

        // as the session module keeps a new session: in the records the request module holds
        auto &session = *root.SessionController();
        session.SetEmptySession();
        const OpenedSession opened = OpenAnonymousSession();
        sessionId = opened.Id();
        session.SessionData()->set_session_id(sessionId);
        session.SessionData()->set_isSessionReal(true);
        session.DiscoveredServers()->set_server(std::make_shared<QList<QString>>(QList<QString>{opened.server}));
        root.RequestController()->ActivateModule(session);
        root.NavigationController()->ActivateModule(root);
        StandinControl::Call("DELETE", "/requests");
    }

    Shared::ViewModel::RadioNavigationViewModel &Radio() { return *root.NavigationController()->RadioNavigation(); }
    Shared::ViewModel::PageNavigationViewModel &Page() { return *root.NavigationController()->PageNavigation(); }

    // The directory requests the stand-in received, as "path resource=..." in order.
    static QStringList DirectoryRequests()
    {
        QStringList requests;
        for (const QJsonValue request : StandinControl::Requests("/broadcast/")) {
            const QUrlQuery query(request[QLatin1String("query")].toString());
            requests << request[QLatin1String("path")].toString() + QStringLiteral(" resource=")
                            + query.queryItemValue(QStringLiteral("resource"));
        }
        return requests;
    }

    FakeFrame frame;
    Shared::ViewModel::WavoretViewModel root;
    QString sessionId;
};

TEST_F(RadioNavigationStandinTest, TheRadioHomeThenAGenreTileOfIt)
{
    ASSERT_TRUE(RunTask(Radio().LoadRadioPage()));
    const auto &page = *Radio().BroadcastPageState();
    EXPECT_EQ(Groups(*page.ServerItemsCollectionViewSource()), FixtureGroups(QStringLiteral("radio_home.json")));
    EXPECT_EQ(BreadcrumbTexts(page), QStringList{QStringLiteral("Radio")});
    EXPECT_EQ(page.LatestBroadcastBreadcrumb()->text(), QStringLiteral("Radio"));
    EXPECT_EQ(page.BaseRadioPath(), QStringLiteral("/broadcast"));
    EXPECT_FALSE(Page().IsBackButtonEnabled());
    EXPECT_EQ(frame.VisitedTypes(), QStringList{QStringLiteral("page-%1").arg(static_cast<int>(FrameName::RADIO))});

    // the tile as the page shows it: a genre is a group's header entry
    std::shared_ptr<Types::Base::BroadcastBaseItem> jazz;
    const auto &groups = *page.ServerItemsCollectionViewSource();
    for (int row = 0; row < groups.rowCount(); ++row) {
        const auto group = std::static_pointer_cast<BroadcastHomeGroupStructure>(groups.At(row));
        if (group->Title() == QLatin1String("Jazz"))
            jazz = group->HeaderItem();
    }
    ASSERT_TRUE(jazz);
    ActivePageKeeper::Instance().set_ActivePage(FrameName::RADIO);
    const auto result = RunTask(Radio().RadioItemNavigation(jazz, QStringLiteral("radio"), FrameName::RADIO, true));
    // an absolute path replaces the base path "/broadcast" whole
    const QString prefix = QStringLiteral("/3.0/") + sessionId;
    EXPECT_EQ(DirectoryRequests(),
              (QStringList{prefix + QStringLiteral("/broadcast/radio/browse/HomeView/ resource=radio"),
                           prefix + QStringLiteral("/broadcast/radio/browse/genre/jazz/ resource=radio")}));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->PageKey, QStringLiteral("Radio"));

    EXPECT_EQ(Groups(*page.ServerItemsCollectionViewSource()), FixtureGroups(QStringLiteral("radio_genre_jazz.json")));
    EXPECT_EQ(BreadcrumbTexts(page), (QStringList{QStringLiteral("Radio"), QStringLiteral("Jazz")}));
    EXPECT_EQ(page.LatestBroadcastBreadcrumb()->text(), QStringLiteral("Jazz"));
    EXPECT_TRUE(Page().IsBackButtonEnabled());
    EXPECT_EQ(frame.visits.size(), 1) << "the radio page was in front already";
}

TEST_F(RadioNavigationStandinTest, AQueryTypedOnTheDashboardReachesTheGlobalSearchAndFillsItsBlocks)
{
    ActivePageKeeper::Instance().set_ActivePage(FrameName::DASHBOARD);
    auto &search = *root.SearchController();
    search.SetIntervals(std::chrono::milliseconds(20), std::chrono::seconds(10));
    search.ActivateModule(root);
    search.SetSearchQuery(QStringLiteral("Loop \u00e9"));
    const auto &page = *root.NavigationController()->DashboardNavigation()->BroadcastPageState();
    ASSERT_TRUE(WaitUntil([&] { return page.IsSearchListView(); }));

    const QJsonArray sent = StandinControl::Requests("/globalsearch/search");
    ASSERT_EQ(sent.size(), 1);
    const QString query = sent[0][QLatin1String("query")].toString();
    EXPECT_TRUE(query.contains(QLatin1String("&resource=dashboard&"))) << query.toStdString();
    // The letters travel as themselves (Qt's address normalises escaped unreserved characters, which
    // means the same); the blank and both bytes of the accent arrive as the module encoded them.
    EXPECT_TRUE(query.contains(QLatin1String("&query=Loop%20%C3%A9&"))) << query.toStdString();

    EXPECT_EQ(Groups(*page.ServerItemsCollectionViewSource()),
              (QStringList{QStringLiteral("global_search_data"), QStringLiteral("global_search_artists"),
                           QStringLiteral("global_search_local")}));
    const auto data = std::static_pointer_cast<BroadcastHomeGroupStructure>(page.ServerItemsCollectionViewSource()->At(0));
    QStringList texts;
    for (const auto &item : *data->Items())
        texts << item->text();
    QFile fixture(QStringLiteral(WAVORET_STANDIN_FIXTURES "/directory/search_dashboard.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QStringList expected; // every entry of the fixture is a station, podcast or episode
    for (const QJsonValue entry : QJsonDocument::fromJson(fixture.readAll())[QLatin1String("data")].toArray())
        expected << entry[QLatin1String("text")].toString();
    EXPECT_EQ(texts, expected);
    EXPECT_FALSE(search.InProgress());
}

} // namespace
} // namespace Wavoret::Testing
