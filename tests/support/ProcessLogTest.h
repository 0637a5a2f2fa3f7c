#pragma once
// A test that reads what reaches the user's log: the process log opened in the test's own home,
// with Qt's messages routed into it as the application routes them.

#include "TaskRunner.h"
#include "TempHome.h"

#include "common/logs/ImprovedLogger.h"
#include "common/logs/LogMessageHandler.h"

namespace Wavoret::Testing {

class ProcessLogTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        Common::Logs::LogMessageHandler::Install();
        ASSERT_TRUE(RunTask(Common::Logs::ImprovedLogger::Instance().OpenLog(true, QStringLiteral("log"), false))
                        .value_or(false));
    }

    // The current log file, once everything handed to the log so far is written.
    static QString LogText()
    {
        const auto &log = Common::Logs::ImprovedLogger::Instance();
        EXPECT_TRUE(WaitUntil([&] { return !log.IsWriting(); }));
        return QString::fromUtf8(ReadBytes(Music() + QStringLiteral("/Wavoret Logs/log-1.txt")));
    }
};

} // namespace Wavoret::Testing
