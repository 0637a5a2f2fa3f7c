// The password in a real Secret Service. Run only through tests/support/with-keyring.sh, which gives
// the test a throw-away keyring of its own.

#include "SettingsFixture.h"
#include "TaskRunner.h"
#include "common/PoolWork.h"
#include "common/settings/CredentialCall.h"
#include "common/settings/LocalSettings.h"
#include "platform/KeychainCredentialStore.h"

#include <QThread>
#include <qt6keychain/keychain.h>

#include <atomic>

using namespace Wavoret::Common;
using namespace Wavoret::Common::Settings;
using namespace Wavoret::Platform;
using namespace Wavoret::Testing;

namespace {

// Written out rather than computed here, so that a change in how the password is derived fails the
// tests instead of changing both sides alike.
const QString ANONYMOUS_PASSWORD = QStringLiteral("dedb1183cd5011616e96bf6a92766f8b93ca543f");

class KeyringTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        // This has to come first, because the lines below change the keyring they find. A fatal
        // failure in SetUp also skips the test body, so without the variable no test touches the
        // user's own keyring.
        ASSERT_EQ(qgetenv("WAVORET_THROWAWAY_KEYRING"), "1") << "run through tests/support/with-keyring.sh";
        store = std::make_shared<KeychainCredentialStore>();
        SettingsFixture::SetUp();
        Container().Store(QStringLiteral("UserUid"), USER_UID);
        // Storing an empty password deletes the entry, so each test starts without one, whatever
        // an earlier test left.
        ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QString())));
    }

    // What the keyring itself holds for the password.
    static CredentialResult Stored()
    {
        // Asks the keyring through a store of its own, past LocalSettings, so the tests see what
        // was really written. A read that does not finish counts as a default result.
        return RunTask(ReadStored(std::make_shared<KeychainCredentialStore>(), QStringLiteral("UserPassword")))
            .value_or(CredentialResult{});
    }

    // Takes its arguments by value so that the coroutine's frame owns them for as long as the call
    // is pending.
    static QCoro::Task<CredentialResult> ReadStored(std::shared_ptr<CredentialStore> keyring, QString key)
    {
        co_return co_await CredentialCall(keyring, CredentialCall::Operation::Read, key);
    }
};

TEST_F(KeyringTest, PasswordLivesInTheKeyringOnly)
{
    // Umlauts and a check mark show that the text survives its way through the keyring's bytes.
    const QString password = QStringLiteral("pässwörd ✓ 42");
    LocalSettings::SetUserName(QStringLiteral("alice"));
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(password)));

    // A new store and reopened settings, so the password cannot come from the store object that
    // wrote it.
    store = std::make_shared<KeychainCredentialStore>();
    Reopen();
    EXPECT_EQ(RunTask(LocalSettings::UserPassword()), password);
    EXPECT_FALSE(FileText().contains(password.toUtf8()));
    EXPECT_TRUE(Log().isEmpty()) << Log().join(u'\n').toStdString();
}

TEST_F(KeyringTest, AnonymousPasswordIsDerivedAndKept)
{
    // Nothing is stored at first; the read below derives the password and writes it to the keyring
    // as a side effect.
    EXPECT_EQ(Stored().status, CredentialResult::Status::NotFound);
    EXPECT_EQ(RunTask(LocalSettings::UserPassword()), ANONYMOUS_PASSWORD);
    const CredentialResult stored = Stored();
    EXPECT_EQ(stored.status, CredentialResult::Status::Done);
    EXPECT_EQ(stored.secret, ANONYMOUS_PASSWORD);

    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QString())));
    EXPECT_EQ(Stored().status, CredentialResult::Status::NotFound) << "storing nothing removes the password";
}

TEST_F(KeyringTest, AValueThatIsNotTextGivesAnEmptyPasswordAndALogEntry)
{
    // Written with the library directly, under the service and key names the store uses, because
    // LocalSettings takes only text. The four bytes are not valid UTF-8.
    auto *job = new QKeychain::WritePasswordJob(QStringLiteral("Wavoret"));
    job->setKey(QStringLiteral("UserPassword"));
    job->setBinaryData(QByteArray("\xff\xfe\x00\x80", 4));
    std::optional<QKeychain::Error> written;
    // The job deletes itself after it has finished, so its error is copied in the slot, which has
    // to be connected before the start.
    QObject::connect(job, &QKeychain::Job::finished, job, [&written, job] { written = job->error(); });
    job->start();
    ASSERT_TRUE(WaitUntil([&written] { return written.has_value(); }));
    ASSERT_EQ(*written, QKeychain::NoError);

    LocalSettings::SetUserName(QStringLiteral("alice"));
    // A named user gets empty text here, not the derived anonymous password.
    EXPECT_EQ(RunTask(LocalSettings::UserPassword()), QStringLiteral(""));
    EXPECT_EQ(Log().filter(QStringLiteral("UserPassword : Error")).size(), 2) << Log().join(u'\n').toStdString();
}

TEST_F(KeyringTest, AwaitedOnAPoolThreadItGoesOnThere)
{
    std::atomic<bool> done = false;
    std::atomic<bool> onPool = false;
    QString password;
    PoolWork::StartTask(QStringLiteral("KeyringTest"), [&]() -> QCoro::Task<> {
        password = co_await LocalSettings::UserPassword();
        // Taken after the await, so it tells on which thread the coroutine went on, not where it
        // began.
        onPool = QThread::currentThread() != QCoreApplication::instance()->thread();
        // Set last: the test thread reads the plain password string only after it has seen this
        // atomic flag.
        done = true;
    });
    ASSERT_TRUE(WaitUntil([&done] { return done.load(); }));
    EXPECT_TRUE(onPool);
    EXPECT_EQ(password, ANONYMOUS_PASSWORD);
}

} // namespace
