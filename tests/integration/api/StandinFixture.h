#pragma once
// The client's service requests against the running stand-in: settings and log in a home of the
// test's own, the discovery override the stand-in names, and the connector's events recorded.

#include "StandinControl.h"
#include "SwitchableConnectivity.h"
#include "TaskRunner.h"
#include "api/requests/Connectivity.h"
#include "api/requests/Connector.h"
#include "model/session/SessionDataModel.h"
#include "platform/CredentialStore.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace Wavoret::Testing {

struct OpenedSession {
    QString server;
    std::shared_ptr<Types::Session::SessionDataModel> session;
    QString Id() const { return session ? session->session_id() : QString(); }
};

class StandinFixture : public ::testing::Test {
protected:
    // With the password kept in memory, or in the given credential store.
    static void SetUpTestSuite();
    static void SetUpTestSuite(std::shared_ptr<Platform::CredentialStore> credentials);

    void SetUp() override;
    void TearDown() override;

    // Geo-location, discovery and an anonymous session, as the session module runs them.
    static OpenedSession OpenAnonymousSession();
    // The log as written so far.
    static QString LogText();

    static QString StandinServer() { return QString::fromLatin1(qgetenv("WAVORET_STANDIN_SERVER")); }

    QStringList events;
    std::shared_ptr<SwitchableConnectivity> connectivity = std::make_shared<SwitchableConnectivity>();

private:
    QObject *listener = nullptr;
};

} // namespace Wavoret::Testing
