// The stand-in checks what the real service checks: the request signature, the session, and it serves the
// faults that tests ask for.
#include "StandinHarness.h"

#include <gtest/gtest.h>

namespace {
const QByteArray DISCOVERY_BODY =
    R"({"wavoret_kind":"DidivUZE","wavoret_version":"0.1.0","clientuuid":"0f8fad5b-d9cb-469f-a165-70867728950e","location":"de"})";

// What one case changes in the harness's valid signing data. An empty key, a zero offset and an
// empty suffix change nothing, as in the first case.
struct SigningCase {
  const char *name;
  QByteArray key;          // empty: the installation's key
  // Added to the clock for the time-stamp: -3600 puts it one hour back.
  qint64 clockOffsetS;
  QByteArray signedSuffix;
  int status;
};

TEST(StandinSigning, SignatureDecidesOverTheAnswer) {
  StandinHarness h;
  const SigningCase cases[] = {
      {"signed with the installation key", {}, 0, {}, 200},
      {"signed with another key", QByteArray(16, 'k').toBase64(), 0, {}, 401},
      {"time-stamp an hour old", {}, -3600, {}, 401},
      {"signature over another target", {}, 0, "&x=1", 401},
  };
  for (const auto &c : cases) {
    // A copy, so that one case's wrong key or offset does not carry over to the next.
    Signing s = h.signing;
    if (!c.key.isEmpty()) s.key = c.key;
    s.clockOffsetS = c.clockOffsetS;
    s.signedSuffix = c.signedSuffix;
    const auto reply = h.service("POST", "/3.0/discovery?_dc=1700000000", DISCOVERY_BODY, &s);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body.constData();
    if (c.status == 200) {
      EXPECT_EQ(reply.object()["server"].toArray().at(0).toString().toLatin1(), h.server) << c.name;
    } else {
      // The three refusals share errorno 2, so the answer does not tell which check failed.
      EXPECT_EQ(reply.object()["errorno"].toInt(), 2) << c.name;
    }
  }
}

// A bad signature gives 401 as well; erroraction is what marks an unknown session.
TEST(StandinSigning, UnknownSessionAsksForRediscovery) {
  StandinHarness h;
  const auto reply = h.service("GET", "/3.0/0123456789abcdef/favorites/favlists?resource=favorites&_dc=1");
  EXPECT_EQ(reply.status, 401);
  EXPECT_EQ(reply.object()["erroraction"].toString(), "rediscovery");
}

TEST(StandinSigning, FaultsReplaceTheAnswer) {
  StandinHarness h;
  struct FaultCase {
    const char *rule;
    // 0 stands for no HTTP answer at all, as when the connection is closed.
    int status;
    // Empty also matches an answer without this field, since a missing value reads as an empty
    // string.
    const char *erroraction;
  };
  // The close rule counts 4 for one request: the first try and up to three repeats. With fewer, a
  // repeat could get through and be answered.
  const FaultCase cases[] = {
      {R"({"kind":"status","status":503,"path":"/discovery"})", 503, ""},
      {R"({"kind":"rediscovery","status":404,"path":"/discovery"})", 404, "rediscovery"},
      // Qt sends a request up to three times more when its connection drops before any answer.
      {R"({"kind":"close","path":"/discovery","count":4})", 0, ""},
      {R"({"kind":"slow","delayMs":300,"path":"/discovery"})", 200, ""},
  };
  for (const auto &c : cases) {
    ASSERT_EQ(h.controlCall("POST", "/faults", c.rule).status, 200) << c.rule;
    const auto faulty = h.service("POST", "/3.0/discovery?_dc=1", DISCOVERY_BODY);
    EXPECT_EQ(faulty.status, c.status) << c.rule;
    EXPECT_EQ(faulty.object()["erroraction"].toString(), c.erroraction) << c.rule;
    // All the rules match the same path, so a fault left over here would spoil the next case.
    EXPECT_EQ(h.service("POST", "/3.0/discovery?_dc=2", DISCOVERY_BODY).status, 200) << "fault not used up: " << c.rule;
  }
}
}  // namespace
