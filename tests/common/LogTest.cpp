/*
 * Tests the application's log from opening a file to what ends up in it, with every file under the
 * music folder of a temporary home. A test opens a logger, adds entries, waits until the logger
 * has stopped writing and only then reads the file's bytes, since entries are written after the
 * call that adds them. Opening either continues the current file or moves the older ones up a
 * generation. Values registered as secrets are masked in whatever form an entry carries them. The
 * last tests go through the process-wide logger, which also receives failures of pool work and
 * Qt's own messages.
 */
#include "common/JsonHelper.h"
#include "common/PoolWork.h"
#include "common/logs/ImprovedLogger.h"
#include "common/logs/LogCategories.h"
#include "common/logs/LogSecrets.h"
#include "model/contracts/JsonOut.h"

#include "MessageCapture.h"
#include "ProcessLogTest.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTemporaryFile>
#include <QUrl>

#include <unistd.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Wavoret::Common;
using namespace Wavoret::Common::Logs;
using namespace Wavoret::Testing;

namespace {

class LogTest : public TempHomeTest {
protected:
    static QString LogFolder() { return Music() + QStringLiteral("/Wavoret Logs"); }
    static QString LogFile(int generation) { return LogFolder() + QStringLiteral("/log-%1.txt").arg(generation); }

    // The first argument of OpenLog switches the log on, and the name becomes the start of
    // log-1.txt and its older generations. With writeIntoTheSame false the existing files move up
    // a number first. A task that does not finish counts as a failed open.
    static bool Open(ImprovedLogger &logger, bool writeIntoTheSame)
    {
        return RunTask(logger.OpenLog(true, QStringLiteral("log"), writeIntoTheSame)).value_or(false);
    }

    static void Log(ImprovedLogger &logger, const QString &shortText, const QString &fullText = {})
    {
        logger.AddToLog({shortText, fullText});
    }

    static void WaitIdle(ImprovedLogger &logger) { ASSERT_TRUE(WaitUntil([&] { return !logger.IsWriting(); })); }

    // The short texts of a file's entries, in order; nothing when the file does not exist.
    static std::optional<QStringList> Entries(int generation)
    {
        if (!QFile::exists(LogFile(generation))) {
            return std::nullopt;
        }
        QStringList found;
        // An entry starts with a line break and its time in brackets and ends with a line break.
        // The capture stops at the first carriage return, so a full text on the following line is
        // not part of it. A file without entries gives an empty list, unlike a missing file.
        static const QRegularExpression entry(QStringLiteral("\r\n\\[[^\\]]*\\]: ([^\r]*)\r\n"));
        for (const auto &m : entry.globalMatch(QString::fromUtf8(ReadBytes(LogFile(generation))))) {
            found << m.captured(1);
        }
        return found;
    }
};

} // namespace

// Launches and resumes as the application makes them: a launch after a normal end starts a new
// generation, a launch after a termination and every resume continue the current file.
TEST_F(LogTest, GenerationsFollowLaunchesAndResumes)
{
    StoreSetting(QStringLiteral("UseAdvancedLog"), QStringLiteral("true"));
    // Generation 2 is missing on purpose. The first launch moves old1 from 1 to 2 and still drops
    // old3, though nothing came to take its place.
    WriteText(LogFile(1), "\r\n[x]: old1\r\n");
    WriteText(LogFile(3), "\r\n[x]: old3\r\n");

    // A step with newProcess false goes on with the same logger object, which is a resume. The
    // lists in expected are for log-1, log-2 and log-3, in that order.
    struct Step {
        bool newProcess;
        bool writeIntoTheSame;
        QString entry;
        std::optional<QStringList> expected[3];
    };
    using L = QStringList;
    const std::vector<Step> steps = {
        {true, false, "first", {L{"first"}, L{"old1"}, std::nullopt}},
        {false, true, "resumed", {L{"first", "resumed"}, L{"old1"}, std::nullopt}},
        {true, true, "terminated", {L{"first", "resumed", "terminated"}, L{"old1"}, std::nullopt}},
        {true, false, "closed", {L{"closed"}, L{"first", "resumed", "terminated"}, L{"old1"}}},
        {true, false, "again", {L{"again"}, L{"closed"}, L{"first", "resumed", "terminated"}}},
    };
    std::unique_ptr<ImprovedLogger> logger;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.entry.toStdString());
        if (step.newProcess) {
            logger = std::make_unique<ImprovedLogger>();
            // An entry made before the log is open is dropped, not kept for later; it is in none
            // of the expected lists.
            Log(*logger, QStringLiteral("made before the log opened"));
        }
        ASSERT_TRUE(Open(*logger, step.writeIntoTheSame));
        Log(*logger, step.entry);
        WaitIdle(*logger);
        // All three files are compared after each step, so a shift that happens wrongly on a
        // resume shows at once. With "closed", old1 reaches log-3, and with "again" it falls off
        // the end.
        for (int generation = 1; generation <= 3; ++generation) {
            EXPECT_EQ(Entries(generation), step.expected[generation - 1]) << "log-" << generation;
        }
    }
}

TEST_F(LogTest, EntryFormat)
{
    struct Case {
        QDateTime time;
        std::optional<QString> useAdvancedLog;
        QByteArray expected;
    };
    const QDate day(2017, 3, 4);
    // The setting works against its name: the exact text "true" leaves out the full text B, while
    // no setting and "True" with a capital keep it.
    const std::vector<Case> cases = {
        {QDateTime(day, QTime(13, 5, 9), Qt::UTC), std::nullopt, "\r\n[2017-03-04 13-05-09]: A\r\nB\r\n"},
        {QDateTime(day, QTime(0, 30, 0), Qt::UTC), QStringLiteral("true"), "\r\n[2017-03-04 00-30-00]: A\r\n"},
        {QDateTime(day, QTime(23, 59, 59), Qt::UTC), QStringLiteral("True"), "\r\n[2017-03-04 23-59-59]: A\r\nB\r\n"},
        // a local time is written as UTC
        {QDateTime(day, QTime(12, 0, 0), Qt::OffsetFromUTC, 3600), std::nullopt, "\r\n[2017-03-04 11-00-00]: A\r\nB\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The log is opened to continue the current file, so the entry of the previous case has to
        // go before the whole file can be compared.
        QFile::remove(LogFile(1));
        if (c.useAdvancedLog) {
            StoreSetting(QStringLiteral("UseAdvancedLog"), *c.useAdvancedLog);
        } else {
            // Settings outlast a turn of the loop, so a case without one has to overwrite what the
            // case before it stored.
            StoreSetting(QStringLiteral("UseAdvancedLog"), QString());
        }
        // The logger takes its clock as a function, which gives each entry a known time.
        ImprovedLogger logger([&] { return c.time; });
        ASSERT_TRUE(Open(logger, true));
        Log(logger, QStringLiteral("A"), QStringLiteral("B"));
        WaitIdle(logger);
        EXPECT_EQ(ReadBytes(LogFile(1)), c.expected);
    }
}

TEST_F(LogTest, DisabledLogWritesNothing)
{
    ImprovedLogger logger;
    // Opening a log that is switched off succeeds; false is kept for real failures. No file is
    // made, and the entry below starts no writing.
    EXPECT_TRUE(RunTask(logger.OpenLog(false, QStringLiteral("log"), false)).value_or(false));
    Log(logger, QStringLiteral("dropped"));
    EXPECT_FALSE(logger.IsWriting());
    EXPECT_FALSE(QFile::exists(LogFile(1)));
}

TEST_F(LogTest, EntriesFromSeveralThreadsKeepTheirOrder)
{
    StoreSetting(QStringLiteral("UseAdvancedLog"), QStringLiteral("true"));
    ImprovedLogger logger;
    ASSERT_TRUE(Open(logger, false));
    constexpr int threads = 4;
    constexpr int perThread = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([&, t] {
            for (int n = 0; n < perThread; ++n) {
                Log(logger, QStringLiteral("%1 %2").arg(t).arg(n));
            }
        });
    }
    for (auto &w : writers) {
        // The writers have to be done before the wait: while they still add entries, the logger
        // can be idle for a moment between two of them.
        w.join();
    }
    WaitIdle(logger);
    // The threads may mix in any way, so order is checked for each thread alone. The entry "2 17"
    // is right only if thread 2 has had exactly 17 entries before it.
    std::map<int, int> next;
    for (const QString &entry : Entries(1).value_or(QStringList())) {
        const int t = entry.section(u' ', 0, 0).toInt();
        ASSERT_EQ(entry.section(u' ', 1).toInt(), next[t]++) << "thread " << t << " out of order";
    }
    for (int t = 0; t < threads; ++t) {
        // Reaching 200 for each thread shows that none of the 800 entries was lost, since order
        // alone would not notice entries missing at the end.
        EXPECT_EQ(next[t], perThread) << "thread " << t;
    }
}

// A full disk: writes fail, the logger says so once, keeps going and writes again after a re-open.
TEST_F(LogTest, SurvivesAFullDisk)
{
    MessageCapture warnings;
    ASSERT_TRUE(QDir().mkpath(LogFolder()));
    // The device /dev/full opens like any file but refuses each write for lack of space. So
    // opening succeeds and only writing fails.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), LogFile(1)));
    StoreSetting(QStringLiteral("UseAdvancedLog"), QStringLiteral("true"));
    ImprovedLogger logger;
    ASSERT_TRUE(Open(logger, true));
    for (int n = 0; n < 5; ++n) {
        Log(logger, QStringLiteral("lost %1").arg(n));
        // Waiting after each entry makes five separate failed writes. Added in one go, they could
        // fail as a single write and the count of one message would prove little.
        WaitIdle(logger);
    }
    EXPECT_EQ(MessageCapture::Count(QStringLiteral("ImprovedLogger : WriteLog : Error")), 1);

    // This removes the link, not the device, so the next opening makes an ordinary file.
    ASSERT_TRUE(QFile::remove(LogFile(1)));
    ASSERT_TRUE(Open(logger, true));
    Log(logger, QStringLiteral("written"));
    WaitIdle(logger);
    // Entries lost while the disk was full are not written later.
    EXPECT_EQ(Entries(1), QStringList{QStringLiteral("written")});
}

TEST_F(LogTest, UnusableLogFolderIsReportedNotThrown)
{
    struct Case {
        const char *what;
        std::function<void()> block;
    };
    const std::vector<Case> cases = {
        {"a file where the log folder belongs", [] { WriteText(LogFolder(), "x"); }},
        {"a folder where the log file belongs", [] { ASSERT_TRUE(QDir().mkpath(LogFile(1))); }},
        {"a file where the music folder belongs", [] { WriteText(Music(), "x"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the case before, which left the music path as a folder or as a plain file. The
        // first call clears a folder, the second a file.
        QDir(Music()).removeRecursively();
        QFile::remove(Music());
        c.block();
        MessageCapture warnings;
        ImprovedLogger logger;
        EXPECT_FALSE(Open(logger, false));
        // Both ways of opening fail, yet only one message is expected below: the logger reports
        // the failure once, not on each attempt.
        EXPECT_FALSE(Open(logger, true));
        Log(logger, QStringLiteral("dropped"));
        EXPECT_FALSE(logger.IsLogOpened());
        EXPECT_EQ(MessageCapture::Count(QStringLiteral("ImprovedLogger : OpenLog : Error")), 1);
    }
}

TEST_F(LogTest, ReopeningReleasesThePreviousFile)
{
    ImprovedLogger logger;
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(Open(logger, true));
    }
    int handles = 0;
    // The links in /proc/self/fd show resolved paths, so the log's own path has to be resolved as
    // well before the two can be compared.
    const QString logFile = QFileInfo(LogFile(1)).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        handles += QFile::symLinkTarget(fds.filePath(fd)) == logFile ? 1 : 0;
    }
    // After ten openings one handle is left. More would mean that earlier files stay open, none
    // that the log itself is closed.
    EXPECT_EQ(handles, 1);
}

TEST_F(LogTest, SecretsNeverReachTheFile)
{
    const QString password = QStringLiteral("pa/ss+w\"rd");
    const QString sessionId = QStringLiteral("5e55104d-0000-4000-8000-00000000abcd");
    const QString sessionPrefix = QStringLiteral("5e55104d");  // a shorter secret inside a longer one
    // Registered before the longer session id on purpose. If the prefix were masked first, the
    // rest of the id would stay readable, which the search for -0000-4000- would find.
    LogSecrets::Protect(sessionPrefix);
    LogSecrets::Protect(password);
    LogSecrets::Protect(sessionId);
    LogSecrets::Protect(QString());  // ignored, or it would mask everything

    ImprovedLogger logger;
    ASSERT_TRUE(Open(logger, false));
    // The full texts below carry most of the secrets, so the test would show little if the logger
    // left them out.
    ASSERT_TRUE(logger.IsAdvancedLog());
    Log(logger, QStringLiteral("session : ") + sessionId, QStringLiteral("password=") + password);
    Log(logger, QStringLiteral("GET https://host/3.0/") + sessionId + QStringLiteral("/ping"),
        QStringLiteral("pw=") + QString::fromUtf8(QUrl::toPercentEncoding(password)));
    // The password as it looks inside a JSON string, with its slash and its quote escaped. The
    // entry before carries it percent-encoded.
    Log(logger, QStringLiteral("body"), QStringLiteral("{\"password\":\"pa\\/ss+w\\\"rd\"}"));
    WaitIdle(logger);

    const QString text = QString::fromUtf8(ReadBytes(LogFile(1)));
    for (const QString &leak : {password, sessionId, sessionPrefix, QStringLiteral("ss+w"), QStringLiteral("ss%2Bw"),
                                QStringLiteral("-0000-4000-")}) {
        EXPECT_FALSE(text.contains(leak)) << leak.toStdString() << " in " << text.toStdString();
    }
    // Two masks in the first entry, two in the second and one in the third. A session id masked in
    // pieces would give more.
    EXPECT_EQ(text.count(QLatin1String(LogSecrets::MASK)), 5);
}

// Passwords that our two JSON writers escape, each in its own way, logged inside the bodies they write.
TEST_F(LogTest, PasswordsInsideOurJsonBodiesAreMaskedInEveryForm)
{
    // The passwords hold what the writers escape or what looks escaped already: one ends in a
    // backslash right before the closing quote, and another contains %25, which reads like a
    // percent code.
    const QString passwords[] = {
        QStringLiteral("quo\"ted\"pw"),
        QStringLiteral("it's-mine"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("sla/sh/pw"),
        QStringLiteral("tab\tbed"),
        QStringLiteral("new\nline\r\npw"),
        QString::fromUtf16(u"ctl\u0001\u0008\u000c\u001f\u007fpw"),
        QString::fromUtf16(u"p\u00e4ssw\u00f6rd\u20ac"),
        QString::fromUtf16(u"emoji\U0001F600pw"),
        QString::fromUtf16(u"sep\u0085\u2028\u2029\ufffe\uffffpw"),
        QStringLiteral("50%off%25"),
        QStringLiteral("a+b c+d"),
        QStringLiteral("x&y=z&"),
    };
    // Each writer's text between the quotes of a string.
    const auto contractEscaped = [](const QString &text) {
        Wavoret::Contracts::JsonOut out;
        out.String(text);
        const QByteArray quoted = out.Take().value_or(QByteArray());
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    };
    // The order matters: the check below asks for writers[0] and writers[1] by index.
    const std::function<QString(const QString &)> writers[] = {&JsonHelper::EscapeSpecialSymbols, contractEscaped};
    const QString before = QStringLiteral(R"({"username":"listener","password":")");
    const QString after = QStringLiteral(R"(","language":"de"})");

    ImprovedLogger logger;
    ASSERT_TRUE(Open(logger, false));
    for (const QString &password : passwords) {
        LogSecrets::Protect(password);
        for (const auto &escaped : writers) {
            Log(logger, QStringLiteral("InitialDataCaller : NewSession()"), before + escaped(password) + after);
        }
    }
    WaitIdle(logger);

    const QString text = QString::fromUtf8(ReadBytes(LogFile(1)));
    for (const QString &password : passwords) {
        // The plain, the percent-encoded and both JSON forms have to be gone from the whole file,
        // not just from the entry that carried them.
        const QString forms[] = {password, QString::fromUtf8(QUrl::toPercentEncoding(password)), writers[0](password),
                                 writers[1](password)};
        for (const QString &form : forms) {
            EXPECT_FALSE(text.contains(form)) << form.toStdString();
        }
    }
    // Counts bodies in which the mask stands exactly between the two quotes, so a leftover
    // backslash or half an escape would make one miss. 13 passwords in 2 writers' forms make 26.
    EXPECT_EQ(text.count(before + QLatin1String(LogSecrets::MASK) + after), qsizetype(2 * std::size(passwords)))
        << text.toStdString();
}

TEST_F(LogTest, DetachedPoolFailuresReachTheLog)
{
    // Failures of pool work go to the process-wide logger, so a logger made here would not see
    // them.
    ImprovedLogger &logger = ImprovedLogger::Instance();
    ASSERT_TRUE(Open(logger, false));
    PoolWork::Start(QStringLiteral("Recorder : CutSong"), [] { throw std::runtime_error("disk gone"); });
    // The entry comes from a pool thread at a time the test does not know, so waiting for an idle
    // logger could end too early. The file is read again and again until the exception's text is
    // there, under the name given to the pool.
    EXPECT_TRUE(WaitUntil([&] {
        return QString::fromUtf8(ReadBytes(LogFile(1))).contains(QStringLiteral("]: Recorder : CutSong : EXCEPTION \r\ndisk gone\r\n"));
    }));
}

namespace {

// What the process prints on stderr while it lives, where Qt's default output goes.
class StderrCapture {
public:
    // Exchanges the descriptor itself, which catches whatever is printed to stderr, by the C
    // library or by Qt. A copy of the old one is kept for putting it back.
    StderrCapture() : saved(dup(STDERR_FILENO))
    {
        if (file.open()) {
            dup2(file.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { Restore(); }
    QString Take()
    {
        // The real stderr has to be back before reading, since that also flushes what is still
        // buffered into the file.
        Restore();
        // Both descriptors share one position, which is at the end after the printing; without the
        // seek nothing would be read.
        file.seek(0);
        return QString::fromUtf8(file.readAll());
    }

private:
    // Flushes before switching back, or buffered text would go to the real stderr and be missing
    // from the capture. Setting saved to -1 makes a second call do nothing, which happens when the
    // destructor runs after Take.
    void Restore()
    {
        if (saved >= 0) {
            fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
    }

    QTemporaryFile file;
    int saved;
};

class QtMessagesInTheLog : public ProcessLogTest {
protected:
    void TearDown() override
    {
        // Filter rules hold for the whole process; without this reset the categories switched off
        // here would stay off for later tests.
        QLoggingCategory::setFilterRules(QString());
        ProcessLogTest::TearDown();
    }

    // A check of Qt's models that warns in a category of Qt's own.
    static void QtWarnsInItsOwnCategory()
    {
        QStringListModel model;
        // An invalid index is checked with the demand that it be valid, which returns false and
        // logs a warning.
        EXPECT_FALSE(model.checkIndex(QModelIndex(), QAbstractItemModel::CheckIndexOption::IndexIsValid));
    }
};

} // namespace

TEST_F(QtMessagesInTheLog, BecomeEntriesMaskedUnlessTheirCategoryIsOff)
{
    const QString secret = QStringLiteral("tok-7e1f9c");
    LogSecrets::Protect(secret);
    StderrCapture console;

    QtWarnsInItsOwnCategory();
    // Without noquote Qt would put the secret in quotes, and the expected line has the mask right
    // after the word token.
    qWarning().noquote() << "sign-in refused for token" << secret;
    qDebug("a debug line");
    // Joined at once, so the message has been handed over before the log is read.
    std::thread([] { qCInfo(lcCommon) << "from another thread"; }).join();
    // Switches off one Qt category completely but only the debug level of wavoret.api, so a
    // warning of that category still gets through.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.core.qabstractitemmodel.checkindex=false\nwavoret.api.debug=false"));
    QtWarnsInItsOwnCategory();
    qCDebug(lcApi) << "switched off";
    qCWarning(lcApi) << "still on";

    const QString text = LogText();
    // The Qt warning is raised twice but expected once, because the second comes after its
    // category was switched off.
    const struct {
        const char *line;
        int times;
    } expected[] = {
        {"]: qt.core.qabstractitemmodel.checkindex : Index QModelIndex(", 1},
        {"]: default : sign-in refused for token ***\r\n", 1},
        {"]: default : a debug line\r\n", 1},
        {"]: wavoret.common : from another thread\r\n", 1},
        {"switched off", 0},
        {"]: wavoret.api : still on\r\n", 1},
    };
    for (const auto &e : expected) {
        EXPECT_EQ(text.count(QLatin1String(e.line)), e.times) << e.line << " in " << text.toStdString();
    }
    EXPECT_FALSE(text.contains(secret));

    const QString printed = console.Take();
    // The copy on stderr is masked as well, not only the one in the log file.
    EXPECT_EQ(printed.count(QStringLiteral("sign-in refused for token ***")), 1) << printed.toStdString();
    EXPECT_FALSE(printed.contains(secret));
}
