#include "StandinFixture.h"

#include "FakeCredentialStore.h"
#include "api/discovery/DiscoveryAPI.h"
#include "api/session/SessionAPI.h"
#include "common/Core.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "common/settings/SettingsContainer.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace Wavoret::Testing {

using Api::Requests::Connector;
using Common::Settings::LocalSettings;

namespace {

// Created on first use and removed when the process ends, so all suites share one home and one
// log.
QTemporaryDir &Home()
{
    static QTemporaryDir home;
    return home;
}

} // namespace

void StandinFixture::SetUpTestSuite()
{
    SetUpTestSuite(std::make_shared<FakeCredentialStore>());
}

void StandinFixture::SetUpTestSuite(std::shared_ptr<Platform::CredentialStore> credentials)
{
    // The body runs for the first suite only; credentials that a later suite passes in are
    // ignored. The flag is set before the assertions, so a failed preparation is not tried again.
    static bool ready = false;
    if (ready) {
        return;
    }
    ready = true;
    ASSERT_TRUE(Home().isValid());
    const QByteArray home = QFile::encodeName(Home().path());
    // Set before settings and log are created, since both may look up paths. The XDG variables are
    // set too because inherited values would take precedence over HOME.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    Common::Settings::SettingsContainer::Install(std::make_shared<Common::Settings::SettingsContainer>(
        Home().filePath(QStringLiteral("settings.ini")), std::move(credentials)));
    LocalSettings::SetOverrideDiscoveryServer(QString::fromLatin1(qgetenv("WAVORET_DISCOVERY_OVERRIDE")));
    LocalSettings::SetLanguage(QStringLiteral("en"));
    Common::Core::SetWavoretVersion(QStringLiteral("0.1.0.0"));
    ASSERT_TRUE(RunTask(Common::Logs::ImprovedLogger::Instance().OpenLog(true, QStringLiteral("log"), false))
                    .value_or(false));
}

void StandinFixture::SetUp()
{
    Connector::UseConnectivity(connectivity);
    // The hold is static and outlives a test. Left in place, it would give the next test empty
    // answers.
    Connector::SetFreezeStateForRegularRequests(false);
    StandinControl::ClearFaults();
    // The context object of all connections below. Deleting it cuts them, so the connector, which
    // lives on, cannot call into a finished test.
    listener = new QObject();
    Connector &connector = Connector::Instance();
    QObject::connect(&connector, &Connector::OnConnectorFoundTheRediscoveryCommand, listener,
                     [this] { events << QStringLiteral("rediscovery"); });
    QObject::connect(&connector, &Connector::OnServerUnavailable, listener,
                     [this] { events << QStringLiteral("unavailable"); });
    QObject::connect(&connector, &Connector::OnInternetStatusWasChanged, listener, [this](bool active) {
        events << (active ? QStringLiteral("internet:true") : QStringLiteral("internet:false"));
    });
}

void StandinFixture::TearDown()
{
    delete listener;
    listener = nullptr;
    StandinControl::ClearFaults();
}

OpenedSession StandinFixture::OpenAnonymousSession()
{
    using Common::HttpRequestSpace;
    OpenedSession opened;
    // The captures live in the lambda object, not in the coroutine, so it needs a name and must
    // outlast RunTask.
    auto open = [&]() -> QCoro::Task<> {
        Api::Discovery::DiscoveryAPI discovery;
        const auto geo = co_await discovery.GetGeoipData(HttpRequestSpace::SERVICE);
        // An early return leaves the session null, which the check after the run reports.
        if (!geo) {
            co_return;
        }
        const QString userUid = LocalSettings::UserUid();
        const auto servers =
            co_await discovery.DiscoverServers(HttpRequestSpace::SERVICE, geo->country_code().toLower(), userUid);
        if (!servers || servers->server()->isEmpty()) {
            co_return;
        }
        opened.server = servers->server()->first();
        const QString password = co_await LocalSettings::UserPassword();
        Api::Session::SessionAPI sessions;
        opened.session = co_await sessions.NewSession(HttpRequestSpace::SERVICE, LocalSettings::UserName(), password,
                                                      userUid, LocalSettings::MachineUid(), opened.server, QString());
    };
    // Not fatal, because ASSERT needs a function returning void. Callers therefore check the id
    // themselves.
    EXPECT_TRUE(RunTask(open()));
    EXPECT_TRUE(opened.session && opened.session->errorno() == 0 && !opened.Id().isEmpty())
        << "no anonymous session at " << opened.server.toStdString();
    return opened;
}

QString StandinFixture::LogText()
{
    // The log is written in the background, so reading earlier could miss the latest entries.
    WaitUntil([] { return !Common::Logs::ImprovedLogger::Instance().IsWriting(); });
    QDirIterator files(Home().path(), {QStringLiteral("log-1.txt")}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext()) {
        ADD_FAILURE() << "no log file";
        return {};
    }
    QFile file(files.next());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace Wavoret::Testing
