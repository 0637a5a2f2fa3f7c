// What the stream engine writes reaches the user's log file: each entry once, with no secret in it.

#include "ControllerEvents.h"
#include "FakeStation.h"
#include "ProcessLogTest.h"

#include "common/logs/LogSecrets.h"
#include "engine/EngineLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Wavoret::Testing;
using Wavoret::Common::Logs::LogSecrets;
using Wavoret::Controller::Stream::StreamController;
using Wavoret::Engine::EngineLog;

namespace {

class EngineLogTest : public ProcessLogTest {
protected:
    FakeStation station;
    std::shared_ptr<FakeStreamReports> reports = std::make_shared<FakeStreamReports>();
};

} // namespace

TEST_F(EngineLogTest, AFailedStationStartIsInTheLogFile)
{
    reports->mirrors = {station.Url(QStringLiteral("/live"))};
    station.Answer(QStringLiteral("/live"),
                   {"ICY 200 OK\r\ncontent-type:audio/aac\r\nicy-metaint:1024\r\n\r\n" + QByteArray(1025, '\0')});
    const auto noStream = MakeStation(QStringLiteral("st-1"), QStringLiteral("AAC"));
    noStream->data()->set_stream(nullptr);
    const struct {
        const char *what;
        std::shared_ptr<StreamController::Station> station;
        const char *shortText;
        const char *failure;
    } cases[] = {
        {"a station without a stream", noStream, "StartController : EXCEPTION ", "the station has no stream"},
        {"an AAC station that sends no AAC", MakeStation(QStringLiteral("st-2"), QStringLiteral("AAC")),
         "ReaderModule : GetStreamSoundParameters : Error", "no ADTS frame found in the first pack"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StreamController controller(reports);
        EXPECT_EQ(RunTask(controller.StartController(QStringLiteral("session-1"), QStringLiteral("server-1"),
                                                     c.station, true, nullptr)),
                  false);
        const QString text = LogText();
        EXPECT_TRUE(text.contains(QStringLiteral("]: %1\r\n%2\r\n").arg(c.shortText, c.failure))) << text.toStdString();
        EXPECT_EQ(text.count(QLatin1String(c.failure)), 1) << "logged once, not also as a Qt message";
    }
}

TEST_F(EngineLogTest, SecretsInEngineEntriesNeverReachTheFile)
{
    const QString sessionId = QStringLiteral("5e55-engine-secret");
    LogSecrets::Protect(sessionId);
    EngineLog::Add(QStringLiteral("ConnectorModule : Connect : Error"), QStringLiteral("/stream/") + sessionId);
    try {
        throw std::runtime_error(("refused for " + sessionId).toStdString());
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("ConnectorModule : TestMirrorConnection : EXCEPTION "));
    }
    const QString text = LogText();
    EXPECT_FALSE(text.contains(sessionId)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("]: ConnectorModule : Connect : Error\r\n/stream/***\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("]: ConnectorModule : TestMirrorConnection : EXCEPTION \r\nrefused for ***\r\n")));
}
