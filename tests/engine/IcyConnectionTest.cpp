// The station connection: the request on the wire, the header lookups and answer classes, and the
// mirror loop against a scripted station on loopback.

#include "FakeStation.h"
#include "TaskRunner.h"

#include "engine/connection/ConnectorModule.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

using namespace Wavoret::Controller::Stream;
using Wavoret::Common::ConnectorState;
using Wavoret::Common::IcyAnalyzer::IcyAnalyzer;
using namespace Wavoret::Testing;

namespace {

// The lone 0xE9 byte in the station name is Latin-1 and not valid UTF-8. The header text decoded
// from it therefore holds a replacement character, which the mirror tests look for.
const QByteArray ICY_OK = "ICY 200 OK\r\nicy-name:Caf\xe9\r\nicy-metaint:8192\r\ncontent-type:audio/mpeg\r\n\r\n";

// The argument order is session, server, stream. The reports don't all keep it: ConnectionFailed
// is checked below with the server first, GetStreamMirrors with the session first.
ConnectorModule MakeConnector(const std::shared_ptr<FakeStreamReports> &reports)
{
    return ConnectorModule(QStringLiteral("session-1"), QStringLiteral("server.example"), QStringLiteral("stream-7"),
                           reports);
}

} // namespace

TEST(IcyRequest, WritesTheRequestLineAndHostWithItsPort)
{
    // A URL without a path asks for "/", a URL without a port still gets ":80" in the Host line,
    // and the query stays part of the request target.
    const struct {
        const char *url;
        const char *firstLines;
    } cases[] = {
        {"http://radio.example:8000", "GET / HTTP/1.0\r\nHost: radio.example:8000\r\n"},
        {"http://radio.example/live?x=1", "GET /live?x=1 HTTP/1.0\r\nHost: radio.example:80\r\n"},
        {"http://10.0.0.2:8080/a/b.mp3", "GET /a/b.mp3 HTTP/1.0\r\nHost: 10.0.0.2:8080\r\n"},
    };
    // These header lines don't depend on the URL. The whole request is compared byte for byte, so
    // changing their order or spacing fails each case.
    const QByteArray rest = "User-Agent: WinampMPEG/5.50\r\nIcy-MetaData: 1\r\nAccept: */*\r\n"
                            "Content-Type: charset=UTF-8\r\nConnection: close\r\n\r\n";
    for (const auto &c : cases) {
        EXPECT_EQ(ConnectorModule::BuildIcyRequest(QUrl(QString::fromUtf8(c.url))), QByteArray(c.firstLines) + rest)
            << c.url;
    }
}

TEST(IcyAnalyzerLookups, ReadValuesOutOfTheHeader)
{
    const IcyAnalyzer icy;
    // The space after 16000 and the spaces around the semicolon are deliberate: the number must
    // parse despite the first, and the stream type must come back without the others.
    const QString header = QStringLiteral("ICY 200 OK\r\nicy-br: 128\r\nicy-metaint: 16000 \r\n"
                                          "Content-Type: audio/aacp ; x\r\n\r\n");
    EXPECT_EQ(icy.GetIcyMetaint(header), 16000u);
    // The header gives kilobits and the lookup returns bits per second: 128 * 1000 = 128000.
    EXPECT_EQ(icy.GetIcyBitrate(header), 128000u);
    EXPECT_EQ(icy.GetIcyStreamType(header), QStringLiteral("audio/aacp;x"));
    // A missing header is not an error. The number comes back as 0 and the type as an empty
    // string, whereas a header that is present with an unusable value throws.
    EXPECT_EQ(icy.GetIcyMetaint(QStringLiteral("ICY 200 OK\r\n\r\n")), 0u);
    EXPECT_EQ(icy.GetIcyStreamType(QStringLiteral("ICY 200 OK\r\n\r\n")), QString());
    EXPECT_THROW(icy.GetIcyMetaint(QStringLiteral("icy-metaint:\r\n")), std::invalid_argument);
    EXPECT_THROW(icy.GetIcyBitrate(QStringLiteral("icy-br:fast\r\n")), std::invalid_argument);
    // 4294968 fits in 32 bits by itself, but times 1000 it is 4294968000, above the 32-bit maximum
    // of 4294967295. The lookup must throw here; a wrapped product would be a bitrate of 704.
    EXPECT_THROW(icy.GetIcyBitrate(QStringLiteral("icy-br:4294968\r\n")), std::invalid_argument);
}

TEST(IcyAnalyzerNames, NamesAContinuousRecordingAfterStationAndTime)
{
    const QString name = IcyAnalyzer().GetIcyNameForContinueSaving(QStringLiteral("Radio: A/B?"));
    // The colon, slash and question mark are dropped from the station name, giving "Radio AB". The
    // time part comes from the clock, so just its shape is matched, with either separator allowed
    // in the date.
    const QRegularExpression form(QStringLiteral("^Radio AB_\\d\\d[_-]\\d\\d[_-]\\d{4}_\\d\\d-\\d\\d-\\d\\d$"));
    EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
}

TEST(IcyAnalyzerTitle, CutsTheTitleOutOfTheMetadataText)
{
    const IcyAnalyzer icy;
    // The first two blocks pass an explicit length because they end in NUL padding: 41 characters
    // of text plus 2 make 43, and 25 plus 2 make 27. Without the length, fromLatin1 would stop at
    // the first NUL and the padding would go untested.
    const struct {
        QString block;
        QString title;
    } cases[] = {
        {QString::fromLatin1("StreamTitle='Artist - Song';StreamUrl='';\0\0\0", 43), QStringLiteral("Artist - Song")},
        {QString::fromLatin1("StreamTitle='Only Title';\0\0", 27), QStringLiteral("Only Title")},
        {QStringLiteral("StreamTitle='Rock 'n' Roll';StreamUrl='http://x';"), QStringLiteral("Rock 'n' Roll")},
        // a title cannot hold "';": the text has no escape for it
        {QStringLiteral("StreamTitle='A';B';StreamUrl='';"), QStringLiteral("AB")},
        {QStringLiteral("StreamTitle='';"), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(icy.GetIcyTegChangeName(c.block), c.title) << c.block.toStdString();
    }
}

TEST(IcyAnswer, ClassifiesTheResponseHeader)
{
    auto reports = std::make_shared<FakeStreamReports>();
    const auto connector = MakeConnector(reports);
    // An empty kind means the answer is refused. An interval of 64 passes while 63 and 131073
    // don't, and zero or a missing interval is refused too. Chunked encoding is refused whatever
    // its letter case or the space before the colon, but identity passes. A Location that carries
    // a second http address yields the inner one, and https or file targets are refused.
    const struct {
        QString header;
        QString kind;
        QString target;
    } cases[] = {
        {QStringLiteral("ICY 200 OK\r\nicy-metaint:8192\r\n\r\n"), QStringLiteral("200"), {}},
        {QStringLiteral("HTTP/1.0 200 OK\r\nicy-metaint: 16000\r\n\r\n"), QStringLiteral("200"), {}},
        {QStringLiteral("ICY 200 OK\r\nicy-metaint:0\r\n\r\n"), {}, {}},
        {QStringLiteral("ICY 200 OK\r\n\r\n"), {}, {}},
        {QStringLiteral("ICY 200 OK\r\nicy-metaint:63\r\n\r\n"), {}, {}},
        {QStringLiteral("ICY 200 OK\r\nicy-metaint:64\r\n\r\n"), QStringLiteral("200"), {}},
        {QStringLiteral("ICY 200 OK\r\nicy-metaint:131073\r\n\r\n"), {}, {}},
        {QStringLiteral("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nicy-metaint:8192\r\n\r\n"), {}, {}},
        {QStringLiteral("HTTP/1.1 200 OK\r\nicy-metaint:8192\r\ntransfer-encoding : Chunked\r\n\r\n"), {}, {}},
        {QStringLiteral("HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nicy-metaint:8192\r\n\r\n"),
         QStringLiteral("200"), {}},
        {QStringLiteral("HTTP/1.0 302 Found\r\nLocation: http://b.example:8000/live\r\n\r\n"), QStringLiteral("30X"),
         QStringLiteral("http://b.example:8000/live")},
        {QStringLiteral("HTTP/1.1 301 Moved\r\nLocation: http://a.example/x?link=http://c.example/y\r\n\r\n"),
         QStringLiteral("30X"), QStringLiteral("http://c.example/y")},
        {QStringLiteral("HTTP/1.0 302 Found\r\nLocation: https://b.example/live\r\n\r\n"), {}, {}},
        {QStringLiteral("HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"), {}, {}},
        {QStringLiteral("HTTP/1.0 302 Found\r\n\r\n"), {}, {}},
        {QStringLiteral("HTTP/1.0 403 Forbidden\r\n\r\n"), {}, {}},
        {QString(), {}, {}},
    };
    for (const auto &c : cases) {
        const ConnectionResult result = connector.ParseIcyHeader(c.header);
        EXPECT_EQ(result[0], c.kind) << c.header.toStdString();
        EXPECT_EQ(result[1], c.target) << c.header.toStdString();
        // The header text is handed on for a "200" alone. A redirect or a refusal leaves this slot
        // empty, so callers can't take a header from either.
        EXPECT_EQ(result[2], c.kind == QStringLiteral("200") ? c.header : QString()) << c.header.toStdString();
    }
}

// GoogleTest builds a new fixture for each test, so scripted answers, counted requests and
// recorded reports don't carry over from one test to the next.
class MirrorLoop : public ::testing::Test {
protected:
    FakeStation station;
    std::shared_ptr<FakeStreamReports> reports = std::make_shared<FakeStreamReports>();

    // The connector is taken by reference because the tests go on to check its status and read
    // from its socket.
    std::optional<ConnectionResult> Connect(ConnectorModule &connector)
    {
        // RunTask wraps its result in an optional, and Connect already yields one. value_or
        // flattens the two, so a task that gave no result and a connect that found no mirror both
        // come back empty.
        return RunTask(connector.Connect()).value_or(std::nullopt);
    }
    // Failure reports go out as pool work: wait for the count expected.
    QStringList FailedMirrors(int expected)
    {
        // The wait's own result is not checked: after a timeout the list is simply too short and
        // the caller's comparison fails. With an expected count of 0 the condition holds from the
        // start, so the list is what has arrived by then.
        WaitUntil([&] { return reports->Calls(QStringLiteral("ConnectionFailed")).size() >= expected; }, 5s);
        QStringList urls;
        for (const ReportCall &call : reports->Calls(QStringLiteral("ConnectionFailed"))) {
            // The mirror address is the fourth argument, after server, session and stream.
            urls << call.args.at(3);
        }
        return urls;
    }
};

TEST_F(MirrorLoop, AcceptsBothStatusLinesAndStopsOnTheFirstAudioByte)
{
    // The audio follows the header directly in the same answer. The header read has to stop right
    // behind the empty line, or the first audio bytes would be missing from the stream reader.
    station.Answer(QStringLiteral("/icy"), {ICY_OK + "AUDIO-BYTES"});
    station.Answer(QStringLiteral("/http"), {"HTTP/1.0 200 OK\r\nicy-metaint:16000\r\n\r\nAUDIO-BYTES"});
    for (const QString &path : {QStringLiteral("/icy"), QStringLiteral("/http")}) {
        reports->mirrors = {station.Url(path)};
        auto connector = MakeConnector(reports);
        const auto result = Connect(connector);
        ASSERT_TRUE(result) << path.toStdString();
        EXPECT_EQ((*result)[0], QStringLiteral("200"));
        EXPECT_EQ((*result)[1], station.Url(path));
        EXPECT_TRUE((*result)[2].endsWith(QStringLiteral("\r\n\r\n")));
        // Just the /icy answer has the 0xE9 byte, so the replacement character must appear for
        // that path and not for /http.
        EXPECT_EQ((*result)[2].contains(QChar(QChar::ReplacementCharacter)), path == QStringLiteral("/icy"));
        // The name in the last slot is not read from the header: /icy announces another name and
        // /http announces none, yet both give this one.
        EXPECT_EQ((*result)[3], QStringLiteral("Test FM"));
        EXPECT_EQ(connector.Status(), ConnectorState::CONNECTED);

        // 11 is the length of "AUDIO-BYTES". Asking for one byte more would keep ReadExactly
        // waiting for data that the script never sends.
        QByteArray audio(11, '\0');
        const auto socket = connector.StreamReader();
        EXPECT_TRUE(RunTask(socket->ReadExactly(audio.data(), audio.size(), std::chrono::steady_clock::now() + 2s)).value_or(false));
        EXPECT_EQ(audio, QByteArrayLiteral("AUDIO-BYTES"));
        RunTask(connector.Destroy());
        EXPECT_EQ(connector.Status(), ConnectorState::DISCONNECTED);
    }
    // Compares the bytes the station received with the builder's output, which ties the request
    // test above to what really goes over the wire.
    EXPECT_EQ(station.Requests().first(), ConnectorModule::BuildIcyRequest(QUrl(station.Url(QStringLiteral("/icy")))));
    EXPECT_TRUE(FailedMirrors(0).isEmpty());
}

TEST_F(MirrorLoop, AReadFillsTheCallersBufferOnlyWhenItResumes)
{
    // the audio is read on a station thread; a caller that is gone by then must find nothing written
    station.Answer(QStringLiteral("/late"), {ICY_OK, false});
    // The answer ends with the header and the connection stays open, so the connect succeeds while
    // no audio exists yet. The test itself sends the audio later.
    reports->mirrors = {station.Url(QStringLiteral("/late"))};
    auto connector = MakeConnector(reports);
    ASSERT_TRUE(Connect(connector));
    QByteArray audio(11, '\0');
    // The read is started but not run to its end here. Its target buffer belongs to this function,
    // so it must live until the read has finished.
    auto reading = connector.StreamReader()->ReadExactly(audio.data(), audio.size(), std::chrono::steady_clock::now() + 5s);
    QTcpSocket *listener = station.LastListener();
    ASSERT_TRUE(listener);
    listener->write("AUDIO-BYTES");
    // flush pushes the bytes out from this thread at once. A plain write could leave them queued
    // until the event loop runs, and the test must not let it run yet.
    listener->flush();
    // no event of this thread runs: the read may finish over there, but cannot resume here
    QThread::msleep(300);
    EXPECT_EQ(audio, QByteArray(11, '\0'));
    // Running the task lets it resume on this thread, and that is when the bytes reach the buffer.
    EXPECT_TRUE(RunTask(std::move(reading)).value_or(false));
    EXPECT_EQ(audio, QByteArrayLiteral("AUDIO-BYTES"));
    RunTask(connector.Destroy());
}

TEST_F(MirrorLoop, FollowsOneRedirectAndKeepsTheListedAddress)
{
    station.Answer(QStringLiteral("/main"), {ICY_OK});
    station.Answer(QStringLiteral("/moved"),
                   {"HTTP/1.0 302 Found\r\nLocation: " + station.Url(QStringLiteral("/main")).toUtf8() + "\r\n\r\n"});
    station.Answer(QStringLiteral("/twice"),
                   {"HTTP/1.0 301 Moved\r\nLocation: " + station.Url(QStringLiteral("/moved")).toUtf8() + "\r\n\r\n"});
    // The first mirror needs two hops (/twice to /moved to /main) and is given up after one. The
    // second needs a single hop and succeeds.
    reports->mirrors = {station.Url(QStringLiteral("/twice")), station.Url(QStringLiteral("/moved"))};
    auto connector = MakeConnector(reports);
    const auto result = Connect(connector);
    ASSERT_TRUE(result);
    // The result names the address from the mirror list, not the redirect's target /main.
    EXPECT_EQ((*result)[1], station.Url(QStringLiteral("/moved")));
    EXPECT_EQ((*result)[3], QStringLiteral("Test FM"));
    // the redirect of a redirect is dropped without a report
    EXPECT_TRUE(FailedMirrors(0).isEmpty());
    // The four requests are /twice and /moved for the dropped mirror, then /moved and /main for
    // the accepted one.
    EXPECT_EQ(station.Requests().size(), 4);
}

TEST_F(MirrorLoop, ReportsEveryFailingMirrorAndTriesTheNext)
{
    station.Answer(QStringLiteral("/forbidden"), {"HTTP/1.0 403 Forbidden\r\n\r\n"});
    station.Answer(QStringLiteral("/nometa"), {"ICY 200 OK\r\nicy-metaint:0\r\n\r\n"});
    station.Answer(QStringLiteral("/tiny"), {"ICY 200 OK\r\nicy-metaint:16\r\n\r\n"});
    // 4000000000 still fits in an unsigned 32-bit number, so this mirror fails on the range of the
    // interval and not on reading the number.
    station.Answer(QStringLiteral("/huge"), {"ICY 200 OK\r\nicy-metaint:4000000000\r\n\r\n"});
    station.Answer(QStringLiteral("/elsewhere"), {"HTTP/1.0 302 Found\r\nLocation: ftp://x.example/a\r\n\r\n"});
    // 20000 bytes without an empty line on a connection that stays open: the header has to be
    // refused for its size.
    station.Answer(QStringLiteral("/oversize"), {"ICY 200 OK\r\n" + QByteArray(20000, 'x'), false});
    // 16000 is an accepted interval, so the chunked encoding is the one reason left to refuse this
    // answer.
    station.Answer(QStringLiteral("/chunked"),
                   {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nicy-metaint:16000\r\n\r\n3E80\r\nAUDIO", false});
    station.Answer(QStringLiteral("/main"), {ICY_OK});
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort());
    const QStringList failing = {station.Url(QStringLiteral("/forbidden")), station.Url(QStringLiteral("/nometa")),
                                 station.Url(QStringLiteral("/tiny")),      station.Url(QStringLiteral("/huge")),
                                 station.Url(QStringLiteral("/elsewhere")), station.Url(QStringLiteral("/oversize")),
                                 station.Url(QStringLiteral("/chunked")),   refused,
                                 QStringLiteral("not a url")};
    // The working mirror comes last, so reaching it means that the nine before it did not end the
    // loop.
    reports->mirrors = failing + QStringList{station.Url(QStringLiteral("/main"))};
    auto connector = MakeConnector(reports);
    const auto result = Connect(connector);
    ASSERT_TRUE(result);
    EXPECT_EQ((*result)[1], station.Url(QStringLiteral("/main")));
    // The reports are sent as pool work and may arrive in another order than the mirrors were
    // tried, so both lists are sorted before they are compared.
    QStringList reported = FailedMirrors(failing.size());
    reported.sort();
    QStringList expected = failing;
    expected.sort();
    EXPECT_EQ(reported, expected);
    const ReportCall first = reports->Calls(QStringLiteral("ConnectionFailed")).first();
    // These three arguments are the same for each failed mirror, so it doesn't matter which report
    // arrived first.
    EXPECT_EQ(first.args.mid(0, 3),
              (QStringList{QStringLiteral("server.example"), QStringLiteral("session-1"), QStringLiteral("stream-7")}));
    EXPECT_EQ(first.args.at(4), QString());
}

TEST_F(MirrorLoop, GivesUpOnAHeaderThatNeverEndsAfterItsOwnLimit)
{
    // bare line feeds never make the empty line
    station.Answer(QStringLiteral("/broken"), {"ICY 200 OK\nicy-metaint:8192\n\n", false});
    reports->mirrors = {station.Url(QStringLiteral("/broken"))};
    auto connector = MakeConnector(reports);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Connect(connector));
    // The connection stays open and sends nothing more, so the header time limit, about three
    // seconds, is what ends the attempt.
    EXPECT_GE(clock.elapsed(), 2900);  // waited out the limit (timers may round a millisecond down)
    // A loop that runs out of mirrors ends as NOTCONNECTED. DISCONNECTED is the state after
    // Disconnect or Destroy.
    EXPECT_EQ(connector.Status(), ConnectorState::NOTCONNECTED);
    EXPECT_EQ(FailedMirrors(1), QStringList{station.Url(QStringLiteral("/broken"))});
}

TEST_F(MirrorLoop, WithoutMirrorsNothingIsTriedOrReported)
{
    auto connector = MakeConnector(reports);
    EXPECT_FALSE(Connect(connector));
    EXPECT_EQ(connector.Status(), ConnectorState::NOTCONNECTED);
    // The mirrors are asked for even though the answer is empty, with the session before the
    // server.
    EXPECT_EQ(reports->Calls(QStringLiteral("GetStreamMirrors")).first().args,
              (QStringList{QStringLiteral("session-1"), QStringLiteral("server.example"), QStringLiteral("stream-7")}));
    EXPECT_TRUE(station.Requests().isEmpty());
}

TEST_F(MirrorLoop, AStopDuringTheFirstAttemptEndsTheLoop)
{
    // The header is begun but never finished, which holds the connector inside its first attempt
    // until the stop arrives.
    station.Answer(QStringLiteral("/slow"), {"ICY 200 OK\r\n", false});
    station.Answer(QStringLiteral("/main"), {ICY_OK});
    reports->mirrors = {station.Url(QStringLiteral("/slow")), station.Url(QStringLiteral("/main"))};
    auto connector = MakeConnector(reports);
    // The task is kept in a variable so that the connect stays in progress. It is declared after
    // the connector and so is destroyed before it.
    auto connecting = connector.Connect();
    // Waiting for the request makes sure that the stop lands during the attempt and not before it.
    ASSERT_TRUE(WaitUntil([&] { return station.Requests().size() == 1; }, 2s));
    EXPECT_TRUE(RunTask(connector.Disconnect()));
    EXPECT_TRUE(connector.Terminated());
    EXPECT_EQ(connector.Status(), ConnectorState::DISCONNECTED);
    // Still one request: after the stop, /main was not tried although it would have answered.
    EXPECT_EQ(station.Requests().size(), 1);
}
