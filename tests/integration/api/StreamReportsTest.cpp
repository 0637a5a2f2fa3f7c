// Every stream report reaches the stand-in with its members, values that need escaping intact.

#include "StandinFixture.h"
#include "api/broadcaststream/StreamRequests.h"
#include "common/TimeUtils.h"

namespace Wavoret::Testing {
namespace {

class StreamReportsTest : public StandinFixture {};

TEST_F(StreamReportsTest, MirrorsAndEveryReportArriveWithTheirMembers)
{
    const OpenedSession opened = OpenAnonymousSession();
    ASSERT_FALSE(opened.Id().isEmpty());
    const QString s = opened.server;
    const QString id = opened.Id();
    Api::BroadcastStream::StreamRequests requests;

    const auto mirrors = RunTask(requests.GetStreamMirrors(id, s, QStringLiteral("st-01"))).value_or(nullptr);
    ASSERT_TRUE(mirrors);
    EXPECT_EQ(mirrors->name(), QStringLiteral("Loop FM"));
    ASSERT_TRUE(mirrors->mirrors());
    EXPECT_FALSE(mirrors->mirrors()->isEmpty());

    const QString zulu = Common::TimeUtils().getCurrentZuluTime();
    // JSON has to escape quotes and backslashes, so this address and the reason further down
    // arrive unchanged only if the body is properly encoded.
    const QString mirror = QStringLiteral("http://127.0.0.1:1/live/\"odd\\mount\"");
    const QString header = QStringLiteral("ICY 200 OK\r\nicy-notice2:stand-in connection 999\r\n\r\n");
    const QString stream = QStringLiteral("st-01");
    // The coroutine reads the locals by reference, which holds because it is run to its end below
    // while they are still in scope. One report is awaited before the next is sent.
    auto reports = [&]() -> QCoro::Task<> {
        co_await requests.ConnectionSucceeded(s, id, stream, mirror, QStringLiteral("/live/st-01"), header);
        co_await requests.ConnectionFailed(s, id, stream, mirror, QStringLiteral("403"));
        co_await requests.ConnectionEnded(s, id, stream, mirror, QStringLiteral("closed \"by\" peer\\"));
        co_await requests.TagsChanged(s, id, stream, QStringLiteral("VGl0bGU="), QStringLiteral("AAEC"),
                                      QStringLiteral("0"), QStringLiteral("16000"), zulu);
        co_await requests.TrackCutBegin(s, id, stream, QStringLiteral("c999-1"), 1119, QStringLiteral("any"),
                                        QStringLiteral("AAEC"), QStringLiteral("0"), QStringLiteral("16000"), zulu);
        co_await requests.TrackCutEnd(s, id, stream, QStringLiteral("c999-1"), -3, QStringLiteral("any"),
                                      QStringLiteral("AAEC"), QStringLiteral("0"), QStringLiteral("32000"), zulu);
    };
    ASSERT_TRUE(RunTask(reports()));

    struct Expected {
        const char *operation;
        QStringList members;
    };
    const Expected expected[] = {
        {"connectionsucceeded", {"mirrorUrl", "header", "target", "timestamp"}},
        {"connectionfailed", {"mirrorUrl", "httpStatus"}},
        {"connectionended", {"reason", "mirrorUrl"}},
        {"tagschanged", {"tagstring", "position"}},
        {"trackcutbegin", {"streamUID", "songID", "quality", "silenceQualityThresholdLevel", "position"}},
        {"trackcutend", {"streamUID", "songID", "quality", "silenceQualityThresholdLevel", "position"}},
    };
    QHash<QString, QJsonObject> bodies;
    for (const Expected &e : expected) {
        // Exactly one request per operation catches a lost report as well as a repeated one, and
        // the assertion stops the test before first() is called on an empty array.
        const QJsonArray received = StandinControl::Requests("/broadcaststream/st-01/" + QByteArray(e.operation));
        ASSERT_EQ(received.size(), 1) << e.operation;
        const QJsonObject request = received.first().toObject();
        EXPECT_EQ(request[QLatin1String("method")].toString(), QStringLiteral("POST")) << e.operation;
        EXPECT_EQ(request[QLatin1String("status")].toInt(), 200) << e.operation;
        const QJsonObject body = StandinControl::Body(request);
        // keys() comes back sorted, so the expected names are sorted too; equality then fails on
        // an extra member as well as on a missing one.
        EXPECT_EQ(body.keys(), [&] { QStringList sorted = e.members; sorted.sort(); return sorted; }()) << e.operation;
        bodies.insert(QString::fromLatin1(e.operation), body);
    }
    EXPECT_EQ(bodies["connectionsucceeded"]["mirrorUrl"].toString(), mirror);
    // The header holds line breaks and travels as Base64, so it is compared after decoding.
    EXPECT_EQ(QByteArray::fromBase64(bodies["connectionsucceeded"]["header"].toString().toLatin1()), header.toUtf8());
    EXPECT_EQ(bodies["connectionended"]["reason"].toString(), QStringLiteral("closed \"by\" peer\\"));
    // The byte count travels as a JSON string: toString() on a JSON number would give an empty
    // string and fail here.
    EXPECT_EQ(bodies["tagschanged"]["position"].toObject()["bytecount"].toString(), QStringLiteral("16000"));
    EXPECT_EQ(bodies["trackcutbegin"]["quality"].toString(), QStringLiteral("silence"));
    // The levels travel as JSON numbers, sign included: toInt() on a string would give 0, not 1119
    // or -3.
    EXPECT_EQ(bodies["trackcutbegin"]["silenceQualityThresholdLevel"].toInt(), 1119);
    EXPECT_EQ(bodies["trackcutend"]["silenceQualityThresholdLevel"].toInt(), -3);
    EXPECT_TRUE(events.isEmpty()) << events.join(u' ').toStdString();
}

} // namespace
} // namespace Wavoret::Testing
