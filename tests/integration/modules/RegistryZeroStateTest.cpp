// The controller registry after a new session, against the stand-in: every station controller takes
// the new session and reports its connection again, then the service hears what plays (and, with a
// navigation module, which station the footer shows) and, twice, what records, in that order.

#include "ControllerEvents.h"
#include "StandinControl.h"
#include "StandinFixture.h"
#include "TaskRunner.h"

#include "modules/controller/ControllersOperationModule.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"
#include "viewmodels/WavoretViewModel.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace Wavoret::Testing {
namespace {

using Shared::ViewModel::Modules::Controller::ControllersOperationModule;

// The registry's and the controllers' reports in a short form; empty for every other request.
QString Describe(const QJsonObject &request, const QString &sessionId)
{
    const QString path = request[QLatin1String("path")].toString();
    // A report sent under an old session id gets a suffix, which makes the comparison fail and
    // shows the reason in the message.
    const QString session = path.contains(sessionId) ? QString() : QStringLiteral(" (another session)");
    // Counts segments from the end, so the session id and version in front do not matter: a path
    // ending in "/st-01/connectionsucceeded" gives "connected st-01".
    if (path.endsWith(QLatin1String("/connectionsucceeded")))
        return QStringLiteral("connected ") + path.section(u'/', -2, -2) + session;
    // The station is the last segment and the state comes from the query: ".../update_state/st-01"
    // with new_state=play gives "state st-01 play".
    if (path.contains(QLatin1String("/update_state/"))) {
        const QUrlQuery query(request[QLatin1String("query")].toString());
        return QStringLiteral("state ") + path.section(u'/', -1) + u' '
               + query.queryItemValue(QStringLiteral("new_state")) + session;
    }
    // Same split as for the state: last segment, then the resource from the query, as in "view
    // st-01 footer".
    if (path.contains(QLatin1String("/broadcast/common/view/"))) {
        const QUrlQuery query(request[QLatin1String("query")].toString());
        return QStringLiteral("view ") + path.section(u'/', -1) + u' ' + query.queryItemValue(QStringLiteral("resource"))
               + session;
    }
    if (path.endsWith(QLatin1String("/update_recording"))) {
        const QJsonObject body = StandinControl::Body(request);
        QStringList ids;
        for (const auto &id : body[QLatin1String("recording")].toArray())
            ids << id.toString();
        // "-" stands for a body without the field. A field that is there but empty stays empty, so
        // the two cases remain distinct in the result.
        const QString resource = body.contains(QLatin1String("resource"))
                                     ? body[QLatin1String("resource")].toString()
                                     : QStringLiteral("-");
        return QStringLiteral("recording ") + resource + QStringLiteral(" [") + ids.join(u',') + u']' + session;
    }
    // The caller leaves out requests described as empty, so unrelated traffic cannot upset the
    // compared order.
    return {};
}

// Opens one session in SetUp and a second inside ReportsOfTheZeroState. A test sets up its
// controllers under the first and then compares what they and the registry report under the
// second.
class RegistryZeroState : public StandinFixture {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariable("WAVORET_STANDIN_CONTROL").isEmpty()) << "run inside tools/standin/run";
        StandinFixture::SetUp();
        // Adopt writes through the session's data and server records, so the empty session is set
        // up before it is called.
        session.SetEmptySession();
        Adopt(OpenAnonymousSession());
        requests.ActivateModule(session);
        // Without a navigation module no view report is expected; the test that wants one
        // activates the registry again with it.
        registry.ActivateModule(session, requests, nullptr);
    }

    void TearDown() override
    {
        EXPECT_TRUE(RunTask(registry.StopAllControllers()).value_or(false));
        StandinFixture::TearDown();
    }

    // As the session module does: a new session's values go into the records the modules hold.
    void Adopt(const OpenedSession &opened)
    {
        // Changes the existing record instead of replacing it, so whoever holds a pointer to it
        // sees the new id.
        session.SessionData()->set_session_id(opened.Id());
        session.SessionData()->set_isSessionReal(true);
        // The server list itself is replaced by a new one with a single entry, the server that
        // opened this session.
        session.DiscoveredServers()->set_server(std::make_shared<QList<QString>>(QList<QString>{opened.server}));
    }

    // Opens a new session, runs the zero state, and gives the reports that followed, in order.
    QStringList ReportsOfTheZeroState()
    {
        // Kept to prove that the second session has an id of its own. With equal ids, a report
        // under the old session could not be told from one under the new.
        const QString before = session.SessionData()->session_id();
        Adopt(OpenAnonymousSession());
        newSessionId = session.SessionData()->session_id();
        EXPECT_NE(newSessionId, before);
        // Cleared after the new session is open and just before the zero state, so neither the
        // opening nor the controllers' earlier connection reports end up in the list.
        StandinControl::Call("DELETE", "/requests");
        // Compared with true so that a task without a result fails as well as one that returns
        // false.
        EXPECT_EQ(RunTask(registry.SetControllersToZeroState()), true);
        // the recording report goes out from the pool, after the zero state has returned
        EXPECT_TRUE(WaitUntil([] { return StandinControl::Requests("/update_recording").size() == 2; }, 10s));
        QStringList reports;
        for (const auto &request : StandinControl::Requests("")) {
            const QString report = Describe(request.toObject(), newSessionId);
            if (!report.isEmpty())
                reports << report;
        }
        return reports;
    }

    Shared::ViewModel::Modules::Session::SessionControllerModule session;
    Shared::ViewModel::Modules::Request::RequestControllerModule requests;
    ControllersOperationModule registry;
    // Set by ReportsOfTheZeroState, so tests can compare it with the session id their controllers
    // hold afterwards.
    QString newSessionId;
};

TEST_F(RegistryZeroState, StationsReconnectUnderTheNewSessionThenPlaybackAndRecordingAreReported)
{
    // The flag after the station separates the two controllers: true for the one that plays, false
    // for the one that is only going to record.
    const auto playing =
        RunTask(registry.GetStreamControllerForUsing(MakeStation(QStringLiteral("st-01"), QStringLiteral("MP3")), true,
                                                     nullptr))
            .value_or(nullptr);
    const auto recording =
        RunTask(registry.GetStreamControllerForUsing(MakeStation(QStringLiteral("st-04"), QStringLiteral("AAC")), false,
                                                     nullptr))
            .value_or(nullptr);
    ASSERT_TRUE(playing && recording);
    recording->set_IsRecordingController(true);  // as the recording control does

    // Both stations reconnect, but st-01 alone has a playback state to report and st-04 alone is
    // recording. The recording list is sent twice, first with the resource "radio" and then
    // without one.
    EXPECT_EQ(ReportsOfTheZeroState(), (QStringList{
                                           QStringLiteral("connected st-01"),
                                           QStringLiteral("connected st-04"),
                                           QStringLiteral("state st-01 play"),
                                           QStringLiteral("recording radio [st-04]"),
                                           QStringLiteral("recording - [st-04]"),
                                       }));
    // The reports show which id was sent; this checks that the controllers also took it over for
    // later use.
    EXPECT_EQ(playing->SessionId(), newSessionId);
    EXPECT_EQ(recording->SessionId(), newSessionId);
    // Any entry in events fails the test, and the joined text names what happened.
    EXPECT_TRUE(events.isEmpty()) << events.join(u' ').toStdString();
}

TEST_F(RegistryZeroState, WithTheNavigationModuleTheFooterStationsViewIsAskedForAfterThePlaybackState)
{
    // The navigation module's requests go through this session, as the root's own would.
    Shared::ViewModel::WavoretViewModel root;
    Shared::ViewModel::NavigationLinks links;
    // The session records are fetched when a request is sent, so the view request goes out under
    // the session adopted last.
    links.SendCommonRequest = [this](Api::Broadcast::Parameters parameters) {
        return requests.SendCommonRequest(session.DiscoveredServers(), session.SessionData(), session.GeoData(),
                                          std::move(parameters));
    };
    // The links are handed over before the module is activated and are moved from, so the local
    // variable is not used again.
    root.NavigationController()->SetLinks(std::move(links));
    root.NavigationController()->ActivateModule(root);
    // Second activation for this registry: SetUp passed no navigation module, and this call
    // supplies one before the station is requested.
    registry.ActivateModule(session, requests, root.NavigationController());
    ASSERT_TRUE(RunTask(registry.GetStreamControllerForUsing(MakeStation(QStringLiteral("st-01"), QStringLiteral("MP3")),
                                                             true, nullptr))
                    .value_or(nullptr));

    // The view request belongs between the playback state and the recording lists. Nothing records
    // here, yet both recording reports still go out, with empty lists.
    EXPECT_EQ(ReportsOfTheZeroState(), (QStringList{
                                           QStringLiteral("connected st-01"),
                                           QStringLiteral("state st-01 play"),
                                           QStringLiteral("view st-01 footer"),
                                           QStringLiteral("recording radio []"),
                                           QStringLiteral("recording - []"),
                                       }));
    EXPECT_TRUE(events.isEmpty()) << events.join(u' ').toStdString();
}

TEST_F(RegistryZeroState, AnEpisodeThatPlaysIsNotReportedAndNoRecordingGivesEmptyLists)
{
    // An episode needs just an id here. Its controller is returned directly, not through a task as
    // for stations.
    auto episode = std::make_shared<ControllersOperationModule::EpisodeController::Episode>();
    episode->set_episodeUID(QStringLiteral("ep-1"));
    ASSERT_TRUE(registry.GetEpisodeControllerForUsing(episode, true));

    // The episode plays but gives neither a connection nor a state line. The two empty recording
    // reports matter to the helper as well: it waits for exactly these two before it reads the
    // log.
    EXPECT_EQ(ReportsOfTheZeroState(), (QStringList{
                                           QStringLiteral("recording radio []"),
                                           QStringLiteral("recording - []"),
                                       }));
    EXPECT_TRUE(events.isEmpty()) << events.join(u' ').toStdString();
}

} // namespace
} // namespace Wavoret::Testing
