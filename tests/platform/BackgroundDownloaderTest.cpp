// BackgroundDownloader and DownloadOperation against a paced loopback file server.

#include "platform/BackgroundDownloader.h"

#include "PacedFileServer.h"
#include "SmallDisk.h"
#include "TaskRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Wavoret::Platform {
namespace {

using Testing::PacedFileServer;
using Testing::RunTask;
using Testing::WaitUntil;
using ::testing::ElementsAre;

// 1048576 bytes. MidwayBytes is a quarter of it, which leaves 786432 bytes still to come when a
// test steps in midway.
constexpr qsizetype FileBytes = 1024 * 1024;
constexpr quint64 MidwayBytes = 256 * 1024;
// Retries without a pause to speak of, and a short stall limit, so that a test of them stays quick.
const RetryPolicy FastRetries{3, std::chrono::milliseconds(1), std::chrono::milliseconds(300)};

// The seed fixes the content: one seed gives the same bytes on every run, and another seed a
// different body of the same length. Random bytes make a lost, repeated or misplaced block show up
// when files are compared.
QByteArray MakeBody(quint32 seed)
{
    QByteArray body(FileBytes, Qt::Uninitialized);
    QRandomGenerator random(seed);
    // Fills 262144 words of four bytes. The array starts uninitialised, so a size that is no
    // multiple of four would leave its last bytes undefined.
    random.fillRange(reinterpret_cast<quint32 *>(body.data()), body.size() / sizeof(quint32));
    return body;
}

// A file that cannot be opened reads as empty. Tests of success compare with a body that is not
// empty, so a missing file fails them.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the wait to its end and returns the final status. Idle stands for a wait that gave no
// result. No test expects it, so such a wait fails the caller's comparison.
TransferStatus Finish(DownloadOperation &operation)
{
    return RunTask(operation.WaitForEnd()).value_or(TransferStatus::Idle);
}

// Gives each test its own folder, server and downloader. Job files go into a subfolder, while the
// target and its part file lie beside it.
class TransferTest : public ::testing::Test {
protected:
    QString JobFolder() const { return folder.filePath(QStringLiteral("jobs")); }
    QString Target() const { return folder.filePath(QStringLiteral("episode.mp3")); }
    std::shared_ptr<DownloadOperation> Create(const QString &path, const QString &target)
    {
        return downloader->CreateDownload(server.Url(path), target);
    }
    // Starts a transfer and waits until part of the file has arrived.
    std::shared_ptr<DownloadOperation> StartMidway()
    {
        auto operation = Create(QStringLiteral("/file"), Target());
        operation->Start();
        // A failed wait is recorded but does not stop here: the caller still gets its operation,
        // and its own checks go on.
        EXPECT_TRUE(WaitUntil([&] { return operation->Progress().bytesReceived >= MidwayBytes; }));
        return operation;
    }
    // What the next run of the application would find.
    std::vector<std::shared_ptr<DownloadOperation>> Restart(std::shared_ptr<DownloadOperation> &operation)
    {
        // The reference lets this release the caller's own handle before the downloader is
        // replaced. The new downloader is given the same job folder, so what it lists has to come
        // from the saved jobs. It is built before the assignment destroys the former one.
        operation.reset();
        downloader = std::make_unique<BackgroundDownloader>(JobFolder(), FastRetries);
        return downloader->GetCurrentDownloads();
    }

    // The order of these members matters: JobFolder() reads the folder while the downloader is
    // being initialised, and in reverse order the downloader is destroyed before the server and
    // the folder it uses.
    QTemporaryDir folder;
    PacedFileServer server{MakeBody(1)};
    std::unique_ptr<BackgroundDownloader> downloader =
        std::make_unique<BackgroundDownloader>(JobFolder(), FastRetries);
};

TEST_F(TransferTest, WholeDownloadReportsProgressAndStaysListedUntilDismissed)
{
    auto operation = Create(QStringLiteral("/file"), Target());
    ASSERT_TRUE(operation);
    std::vector<TransferProgress> seen;
    // Connected before Start, so that no report is missed. Each report is stored as a copy,
    // because Progress() gives only the current state.
    QObject::connect(operation.get(), &DownloadOperation::ProgressChanged,
                     [&] { seen.push_back(operation->Progress()); });
    operation->Start();

    ASSERT_EQ(Finish(*operation), TransferStatus::Completed);
    EXPECT_EQ(ReadAll(Target()), server.Body());
    EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral(".part")));
    ASSERT_FALSE(seen.empty());
    // Equal neighbours are allowed, since a report may change only the status. A falling byte
    // count is not.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end(),
                               [](const auto &a, const auto &b) { return a.bytesReceived < b.bytesReceived; }));
    // At least one report must come from the middle of the transfer, with the full length already
    // known.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const TransferProgress &p) {
        return p.status == TransferStatus::Running && p.bytesReceived > 0 && p.bytesReceived < FileBytes
            && p.totalBytesToReceive == FileBytes;
    }));
    EXPECT_EQ(seen.back().status, TransferStatus::Completed);
    EXPECT_EQ(seen.back().bytesReceived, quint64(FileBytes));

    // Its owner may have been closed before it dealt with the end: the next run still sees it.
    auto found = Restart(operation);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0]->Progress().status, TransferStatus::Completed);
    EXPECT_EQ(found[0]->ResultFile(), Target());
    EXPECT_EQ(found[0]->RequestedUri(), server.Url(QStringLiteral("/file")));
    // Dismissing takes the job off the list but leaves the downloaded file alone.
    found[0]->Dismiss();
    EXPECT_TRUE(downloader->GetCurrentDownloads().empty());
    EXPECT_EQ(ReadAll(Target()), server.Body());
}

// A path on the test server and the status in which a transfer from it must end.
struct Outcome {
    const char *path;
    TransferStatus status;
};

class TransferOutcomeTest : public TransferTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(TransferOutcomeTest, EndsAsTheServerAnswers)
{
    auto operation = Create(QString::fromLatin1(GetParam().path), Target());
    operation->Start();
    ASSERT_EQ(Finish(*operation), GetParam().status);
    // The part file must be gone either way. On success the bytes are under the final name, on
    // error nothing is, and the operation has a text for the user.
    EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral(".part")));
    if (GetParam().status == TransferStatus::Completed) {
        EXPECT_EQ(ReadAll(Target()), server.Body());
    } else {
        EXPECT_FALSE(operation->ErrorText().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Target()));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, TransferOutcomeTest,
                         ::testing::Values(Outcome{"/to-file", TransferStatus::Completed},
                                           Outcome{"/missing", TransferStatus::Error},
                                           Outcome{"/to-local-file", TransferStatus::Error}));

TEST_F(TransferTest, FollowsAChainOfRedirectsAskingEachAddressOnce)
{
    auto operation = Create(QStringLiteral("/hop/4"), Target());
    operation->Start();
    ASSERT_EQ(Finish(*operation), TransferStatus::Completed) << operation->ErrorText().toStdString();
    EXPECT_EQ(ReadAll(Target()), server.Body());
    // Five redirects make six requests, counting down from 4 to 0 and then to the file. The match
    // is exact in order and number, so a repeated request would fail it.
    EXPECT_THAT(server.pathsSeen, ElementsAre("/hop/4", "/hop/3", "/hop/2", "/hop/1", "/hop/0", "/file"));
}

TEST_F(TransferTest, RefusesWhatIsNoWebAddressOrNoAbsoluteTarget)
{
    const struct {
        QString address;
        QString target;
    } cases[] = {
        {QStringLiteral("file:///etc/passwd"), Target()},
        {QStringLiteral("ftp://127.0.0.1/file"), Target()},
        {QStringLiteral("127.0.0.1/file"), Target()},
        {server.Url(QStringLiteral("/file")).toString(), QStringLiteral("episode.mp3")},
    };
    // The first three cases pair an unfit address with a good target, and the third has no scheme
    // at all. The last one pairs a good address with a relative target. A refusal is a null
    // operation, so callers must check before they start it.
    for (const auto &c : cases) {
        EXPECT_FALSE(downloader->CreateDownload(QUrl(c.address), c.target)) << c.address.toStdString();
    }
}

struct PauseCase {
    const char *name;
    bool honoursRanges;
    bool changeWhilePaused;
    // Whether the resumed transfer appends to the bytes it has, or starts again from zero.
    bool continues;
};

class PauseResumeTest : public TransferTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseResumeTest, ResumesFromTheStoppedByteOnlyWhenTheServerSendsThatRange)
{
    server.honoursRanges = GetParam().honoursRanges;
    auto operation = StartMidway();
    // The progress is read straight after this call with no wait between, so Pause must have set
    // the status and written the part file by the time it returns.
    operation->Pause();
    const TransferProgress paused = operation->Progress();
    ASSERT_EQ(paused.status, TransferStatus::PausedByApplication);
    ASSERT_LT(paused.bytesReceived, quint64(FileBytes));
    EXPECT_EQ(QFileInfo(Target() + QStringLiteral(".part")).size(), qint64(paused.bytesReceived));
    if (GetParam().changeWhilePaused) {
        // The new body is as long as the old one, so the length alone cannot give the change away.
        server.SetBody(MakeBody(2));
    }

    // Catches a restart by its falling count. If the pause came at 300000 bytes, an appended
    // transfer never reports less than that, while one begun again passes through smaller numbers.
    quint64 lowest = paused.bytesReceived;
    QObject::connect(operation.get(), &DownloadOperation::ProgressChanged,
                     [&] { lowest = std::min(lowest, operation->Progress().bytesReceived); });
    operation->Resume();

    ASSERT_EQ(Finish(*operation), TransferStatus::Completed);
    // The same single range is asked for in all three cases. Whether the transfer appends or
    // starts again therefore depends on the server's answer, not on the request.
    EXPECT_THAT(server.rangesSeen, ElementsAre("bytes=" + QByteArray::number(paused.bytesReceived) + '-'));
    EXPECT_EQ(lowest == paused.bytesReceived, GetParam().continues);
    EXPECT_EQ(ReadAll(Target()), server.Body());
}

INSTANTIATE_TEST_SUITE_P(Servers, PauseResumeTest,
                         ::testing::Values(PauseCase{"Ranges", true, false, true},
                                           PauseCase{"NoRanges", false, false, false},
                                           PauseCase{"FileChanged", true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TransferTest, NextRunResumesATransferCutOffMidway)
{
    auto operation = StartMidway();
    const QUuid guid = operation->Guid();
    auto found = Restart(operation);

    // Measured after the restart but before Start, as the found operation must not write until it
    // is started.
    const qint64 kept = QFileInfo(Target() + QStringLiteral(".part")).size();
    ASSERT_GT(kept, 0);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0]->Guid(), guid);
    // The status is the one saved by the former run. Nothing is being transferred yet, although it
    // says Running.
    EXPECT_EQ(found[0]->Progress().status, TransferStatus::Running);
    // The count must match the bytes really in the part file, or the range asked for next would
    // leave a gap or repeat some.
    EXPECT_EQ(found[0]->Progress().bytesReceived, quint64(kept));
    found[0]->Start();
    ASSERT_EQ(Finish(*found[0]), TransferStatus::Completed);
    EXPECT_THAT(server.rangesSeen, ElementsAre("bytes=" + QByteArray::number(kept) + '-'));
    EXPECT_EQ(ReadAll(Target()), server.Body());
}

struct LeftPartCase {
    const char *name;
    // Bytes in the part beyond the served file's.
    qsizetype extraBytes;
    // The length the former run had saved; 0 for none.
    quint64 savedTotal;
    TransferStatus end;
};

class LeftPartTest : public TransferTest, public ::testing::WithParamInterface<LeftPartCase> {};

// What a run killed after writing its last bytes, before it finished the transfer, leaves behind.
TEST_P(LeftPartTest, APartAsLongAsTheServedFileIsTheWholeFile)
{
    // Builds the saved job by hand, since a run cannot be stopped reliably at just that moment.
    TransferJob job;
    job.guid = QUuid::createUuid();
    job.address = server.Url(QStringLiteral("/file"));
    job.resultFile = Target();
    job.status = TransferStatus::Running;
    job.totalBytes = GetParam().savedTotal;
    const QByteArray part = server.Body() + QByteArray(GetParam().extraBytes, 'x');
    QFile partFile(job.PartFile());
    ASSERT_TRUE(partFile.open(QIODevice::WriteOnly) && partFile.write(part) == part.size());
    // Closing flushes the part, so the downloader sees its full size.
    partFile.close();
    // Under the name the downloader gives its job files.
    ASSERT_TRUE(job.Write(JobFolder() + QLatin1Char('/') + job.guid.toString(QUuid::WithoutBraces)
                          + QStringLiteral(".json")));

    // The fixture's downloader already existed when the job file was written, so it has to find
    // the job when asked.
    const auto found = downloader->GetCurrentDownloads();
    ASSERT_EQ(found.size(), 1U);
    found[0]->Start();
    ASSERT_EQ(Finish(*found[0]), GetParam().end);
    // For the whole file this is "bytes=1048576-", one past the last byte, 1048575. The server has
    // nothing left to send, so the operation must decide from the served file's length whether its
    // part is complete.
    EXPECT_THAT(server.rangesSeen, ElementsAre("bytes=" + QByteArray::number(part.size()) + '-'));
    EXPECT_FALSE(QFileInfo::exists(job.PartFile()));
    EXPECT_EQ(ReadAll(Target()), GetParam().end == TransferStatus::Completed ? server.Body() : QByteArray());
}

// One byte too many cannot be the served file, so it ends in an error and the part is removed. In
// the last case the saved length is 1048577 and the part has 1048576 bytes: the served length
// counts, and the transfer completes.
INSTANTIATE_TEST_SUITE_P(Parts, LeftPartTest,
                         ::testing::Values(LeftPartCase{"Whole", 0, 0, TransferStatus::Completed},
                                           LeftPartCase{"LongerThanTheFile", 1, 0, TransferStatus::Error},
                                           // the length saved from the first answer may have been a lie
                                           LeftPartCase{"ShorterThanTheSavedLength", 0, FileBytes + 1,
                                                        TransferStatus::Completed}),
                         [](const auto &info) { return std::string(info.param.name); });

// How many answers the server breaks off, in which way, and how the transfer must end.
struct DropCase {
    const char *name;
    int drops;
    // Answers that fall silent, open, instead of closing.
    bool stall;
    TransferStatus end;
};

class DropTest : public TransferTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, ADroppedConnectionIsTakenUpFromThePartWhileRetriesAreLeft)
{
    // 131072 bytes, an eighth of the file. The choice below picks which of the two server counters
    // gets the number, and the other keeps its default.
    constexpr qint64 dropAfter = 128 * 1024;
    (GetParam().stall ? server.stalls : server.drops) = GetParam().drops;
    server.dropAfter = dropAfter;
    server.stallAfter = dropAfter;
    auto operation = Create(QStringLiteral("/file"), Target());
    operation->Start();
    ASSERT_EQ(Finish(*operation), GetParam().end);

    // Each retry asks for what follows the bytes kept so far.
    QList<QByteArray> ranges;
    // Two drops give the ranges 131072 and 262144. Four drops are cut to the three retries allowed
    // and add 393216, after which the transfer gives up. The first request asks for no range and
    // so is not in the list.
    for (int retry = 1; retry <= std::min(GetParam().drops, FastRetries.retries); ++retry) {
        ranges << "bytes=" + QByteArray::number(retry * dropAfter) + '-';
    }
    EXPECT_EQ(server.rangesSeen, ranges);
    // Giving up removes the part as well, so a failed transfer leaves nothing on the disk.
    EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral(".part")));
    if (GetParam().end == TransferStatus::Completed) {
        EXPECT_EQ(ReadAll(Target()), server.Body());
    } else {
        EXPECT_FALSE(operation->ErrorText().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Target()));
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, DropTest,
                         ::testing::Values(DropCase{"ResumedAfterEachDrop", 2, false, TransferStatus::Completed},
                                           DropCase{"GivesUpWhenNoRetryIsLeft", 4, false, TransferStatus::Error},
                                           DropCase{"ResumedAfterEachStall", 2, true, TransferStatus::Completed},
                                           DropCase{"GivesUpStallingWhenNoRetryIsLeft", 4, true,
                                                    TransferStatus::Error}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TransferTest, AnAnswerLongerThanItsBytesEndsWhenTheServerSaysTheyAreAll)
{
    // The announced length is 1000 bytes more than the body, so after 1048576 bytes the transfer
    // still looks unfinished.
    server.lengthLie = 1000;
    auto operation = Create(QStringLiteral("/file"), Target());
    operation->Start();
    ASSERT_EQ(Finish(*operation), TransferStatus::Completed) << operation->ErrorText().toStdString();
    EXPECT_EQ(ReadAll(Target()), server.Body());
    // The missing bytes are asked for once. The answer settles the true length, and the total must
    // then be corrected to it.
    EXPECT_THAT(server.rangesSeen, ElementsAre("bytes=" + QByteArray::number(FileBytes) + '-'));
    EXPECT_EQ(operation->Progress().totalBytesToReceive, quint64(FileBytes));
}

TEST_F(TransferTest, CancelLeavesNoFile)
{
    auto operation = StartMidway();
    operation->Cancel();
    // Waiting after the cancel must still give an end, so an owner that waits is not left hanging.
    ASSERT_EQ(Finish(*operation), TransferStatus::Canceled);
    EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral(".part")));
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

// A throw-away certificate for 127.0.0.1; null when openssl is missing.
std::optional<QSslConfiguration> MakeServerTls(const QTemporaryDir &folder)
{
    const QString key = folder.filePath(QStringLiteral("key.pem"));
    const QString certificate = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // Makes a self-signed certificate with its key. The address is given as a subject alternative
    // name because the client checks the host against it, and -nodes leaves the key without a
    // passphrase, so it can be read below without asking.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), certificate});
    // The wait also fails when the program cannot be started, which covers a machine without
    // openssl.
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
        return std::nullopt;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // If no certificate could be read, value(0) gives a null one instead of reading past the end
    // of the list.
    tls.setLocalCertificate(QSslCertificate::fromPath(certificate).value(0));
    QFile keyFile(key);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The algorithm named here must match the key type asked of openssl above, or the key is null.
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    return tls;
}

class TlsTest : public ::testing::TestWithParam<bool> {
protected:
    // The default TLS configuration belongs to the whole process, so it is put back even when a
    // test stops early. Otherwise the added certificate would reach later tests.
    ~TlsTest() override { QSslConfiguration::setDefaultConfiguration(saved); }
    QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QTemporaryDir folder;
};

TEST_P(TlsTest, CompletesOverHttpsOnlyFromATrustedServer)
{
    const bool trusted = GetParam();
    const auto tls = MakeServerTls(folder);
    ASSERT_TRUE(tls) << "openssl could not make a certificate";
    PacedFileServer server(MakeBody(3), tls);
    if (trusted) {
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        // A self-signed certificate is its own issuer, so adding it to the authorities is enough
        // for the client to accept the server.
        client.addCaCertificate(tls->localCertificate());
        QSslConfiguration::setDefaultConfiguration(client);
    }
    // Built after the default configuration is set. It takes the standard retry policy, not the
    // fast one.
    BackgroundDownloader downloader(folder.filePath(QStringLiteral("jobs")));
    const QString target = folder.filePath(QStringLiteral("episode.mp3"));

    auto operation = downloader.CreateDownload(server.Url(QStringLiteral("/file")), target);
    operation->Start();
    ASSERT_EQ(Finish(*operation), trusted ? TransferStatus::Completed : TransferStatus::Error);
    // Without the added certificate nothing may be under the target name, so the read comes back
    // empty.
    EXPECT_EQ(ReadAll(target), trusted ? server.Body() : QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Certificates, TlsTest, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Trusted" : "Unknown"); });

TEST_F(TransferTest, FullDiskEndsInErrorWithNothingUnderTheFinalName)
{
    const QString diskFolder = folder.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(diskFolder));
    // Room for 131072 bytes, an eighth of the file, so writing must fail on the way. Only the
    // target and its part lie here: the job folder is outside, and the job can still be saved.
    Wavoret::Testing::SmallDisk disk(diskFolder, 128 * 1024);
    const QString target = diskFolder + QStringLiteral("/episode.mp3");

    auto operation = Create(QStringLiteral("/file"), target);
    operation->Start();
    ASSERT_EQ(Finish(*operation), TransferStatus::Error);
    EXPECT_FALSE(operation->ErrorText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
}

} // namespace
} // namespace Wavoret::Platform
