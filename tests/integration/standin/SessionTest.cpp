// Sessions: the anonymous password and the fixture accounts are checked, and the XMPP account that a session
// answer names can log in to prosody with the session id as its password.
#include "StandinHarness.h"
#include "XmppProbe.h"

#include <gtest/gtest.h>

namespace {
TEST(StandinSession, AnonymousSessionAccountLogsIn) {
  StandinHarness h;
  const auto session = h.openAnonymousSession("6fa459ea-ee8a-3ca4-894e-db77e160355e");
  // The default of -1 keeps a missing errorno from being read as 0, which means success.
  ASSERT_EQ(session["errorno"].toInt(-1), 0);
  const auto jid = session["jid"].toString().toUtf8();
  const auto id = session["session_id"].toString().toUtf8();
  ASSERT_TRUE(jid.endsWith("@" + StandinHarness::env("WAVORET_XMPP_DOMAIN")));

  XmppProbe right;
  EXPECT_TRUE(right.login(jid, id));
  // Same account, one character more in the password: without this check, a server that accepts
  // any password would pass.
  XmppProbe wrong;
  EXPECT_FALSE(wrong.login(jid, id + "x"));

  // The same id also has to open the HTTP side, where it is a segment of the path.
  const auto list = h.service("GET", "/3.0/" + id + "/favorites/favlists?resource=favorites&_dc=1");
  EXPECT_EQ(list.status, 200);
  // Compares the raw text, so TYPES has to come first in the body.
  EXPECT_TRUE(list.body.startsWith("{\"TYPES\":{\"15\":\"jData.favorites.FavlistResultSet\""));
}

// Each case sends the same login body with another name and password; only the right pair may give
// 0.
TEST(StandinSession, CredentialsAreChecked) {
  StandinHarness h;
  struct Case {
    const char *name;
    QByteArray user, password;
    int errorno;
  };
  const Case cases[] = {
      {"fixture account", "alice", "wonderland", 0},
      {"wrong password", "alice", "looking-glass", 7},
      {"anonymous name with a password not derived from it", "6fa459ea-ee8a-3ca4-894e-db77e160355e", "00", 7},
  };
  for (const auto &c : cases) {
    const QByteArray body = "{\"username\":\"" + c.user + "\",\"password\":\"" + c.password +
                            "\",\"language\":\"en\",\"wavoret_kind\":\"DidivUZE\",\"wavoret_version\":\"0.1.0\","
                            "\"user_uuid\":\"6fa459ea-ee8a-3ca4-894e-db77e160355e\",\"machine_uuid\":\"m\",\"time\":\"" +
                            StandinHarness::zuluNow() + "\",\"skin\":{\"iconset\":\"light\"}}";
    const auto reply = h.service("POST", "/3.0/session/new?_dc=1", body);
    // A refused login is still answered with 200; the verdict is in errorno alone.
    EXPECT_EQ(reply.status, 200) << c.name;
    EXPECT_EQ(reply.object()["errorno"].toInt(-1), c.errorno) << c.name;
  }
  // The last entry belongs to the last case, a refused one: its body has to be logged too, skin
  // included.
  const auto logged = h.controlCall("GET", "/requests?path=/session/new").array();
  ASSERT_FALSE(logged.isEmpty());
  EXPECT_TRUE(logged.last().toObject()["body"].toString().contains("\"iconset\":\"light\""));
}
}  // namespace
