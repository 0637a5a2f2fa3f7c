/*
 * Supplies settings that need more than a read by key: ids, the skin fallback, installation values
 * and the account password. UserPassword tries the credential store first and, failing that,
 * derives a password from an anonymous account's name and saves it through SetUserPassword, so
 * that the next call can find it stored. Secrets are registered with LogSecrets before they are
 * returned or used further, since masking works only on registered values.
 */
#include "LocalSettings.h"

#include "CredentialCall.h"
#include "SettingsLog.h"
#include "common/CryptografyWorker.h"
#include "common/logs/LogSecrets.h"
#include "platform/InstallationConfig.h"

#include <QUuid>

#include <mutex>
#include <optional>

namespace Wavoret::Common::Settings {

namespace {

using Platform::CredentialResult;
using Platform::CredentialStore;

const QString PASSWORD_KEY = QStringLiteral("UserPassword");

std::mutex defaultSkinMutex;
std::function<QString()> defaultSkinKey;

// The anonymous account's password follows from its name (a user id); any other name has none.
std::optional<QString> AnonymousPassword(const QString &userName)
{
    const QString secret = LocalSettings::AnonymousSecret();
    // Dashes go first, as only hex digits can be decoded: a 36-character GUID leaves 32 digits, so
    // 16 bytes. A name that can't be decoded gives no password.
    const auto nameBytes = CryptografyWorker::UnhexLify(QString(userName).remove(QLatin1Char('-')));
    if (secret.isEmpty() || !nameBytes) {
        return std::nullopt;
    }
    return CryptografyWorker::GeneratePasswordFromUsername(*nameBytes, QStringLiteral("SHA1"), secret);
}

} // namespace

QString LocalSettings::NewGuid()
{
    // Gives 36 characters, dashes kept, without the braces QUuid adds by default.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString LocalSettings::DefaultSkinKey()
{
    // Copied under the lock and called outside it, so a slow source doesn't hold the mutex and one
    // that sets a new source can't deadlock.
    std::function<QString()> source;
    {
        std::lock_guard lk(defaultSkinMutex);
        source = defaultSkinKey;
    }
    // Without the skins list there is no default yet: a null key is not stored, where an empty one
    // would stay for good.
    return source ? source() : QString();
}

void LocalSettings::SetDefaultSkinKeySource(std::function<QString()> source)
{
    std::lock_guard lk(defaultSkinMutex);
    defaultSkinKey = std::move(source);
}

QString LocalSettings::InstallationDiscoveryServer()
{
    return Platform::InstallationConfig::Current()->DiscoveryServer();
}

QString LocalSettings::DeviceFamilyText(Common::DeviceFamily value)
{
    switch (value) {
    case Common::DeviceFamily::MOBILE:
        return QStringLiteral("Windows.Mobile");
    case Common::DeviceFamily::DESKTOP:
        return QStringLiteral("Windows.Desktop");
    case Common::DeviceFamily::IOT:
        return QStringLiteral("Windows.IoT");
    case Common::DeviceFamily::XBOX:
        return QStringLiteral("Windows.Xbox");
    case Common::DeviceFamily::TABLET:
        return QStringLiteral("Windows.Tablet");
    case Common::DeviceFamily::SURFACEHUB:
        return QStringLiteral("Windows.SurfaceHub");
    // A value not listed above still gets a text, so callers never receive an empty one.
    default:
        return QStringLiteral("Windows.Unknown");
    }
}

QString LocalSettings::SecurityKey()
{
    const QString key = Platform::InstallationConfig::Current()->SecurityKey();
    Logs::LogSecrets::Protect(key);
    return key;
}

QString LocalSettings::AnonymousSecret()
{
    const QString secret = Platform::InstallationConfig::Current()->AnonymousSecret();
    Logs::LogSecrets::Protect(secret);
    return secret;
}

QCoro::Task<QString> LocalSettings::UserPassword()
{
    const std::shared_ptr<CredentialStore> store = SettingsContainer::Current()->Credentials();
    const CredentialResult stored = co_await CredentialCall(store, CredentialCall::Operation::Read, PASSWORD_KEY);
    // An empty stored secret counts as none, and a failed read is logged but still goes on to the
    // derived password.
    if (stored.status == CredentialResult::Status::Done && !stored.secret.isEmpty()) {
        Logs::LogSecrets::Protect(stored.secret);
        co_return stored.secret;
    }
    if (stored.status == CredentialResult::Status::Failed) {
        SettingsLog::Write(QStringLiteral("UserPassword : Error"), stored.error);
    }
    const std::optional<QString> derived = AnonymousPassword(UserName());
    if (!derived) {
        SettingsLog::Write(QStringLiteral("UserPassword : Error"),
                           QStringLiteral("no usable stored password, and none follows from the account name"));
        co_return QStringLiteral("");
    }
    Logs::LogSecrets::Protect(*derived);
    // A failure to save is only logged there, so the derived password is returned all the same.
    co_await SetUserPassword(*derived);
    co_return *derived;
}

QCoro::Task<> LocalSettings::SetUserPassword(QString value)
{
    // Registered before the store is called, so an error text that quotes the password is masked.
    Logs::LogSecrets::Protect(value);
    const std::shared_ptr<CredentialStore> store = SettingsContainer::Current()->Credentials();
    // Null removes the entry; an empty, non-null text is written, though UserPassword then treats
    // it as missing.
    const CredentialCall::Operation operation =
        value.isNull() ? CredentialCall::Operation::Remove : CredentialCall::Operation::Write;
    const CredentialResult result = co_await CredentialCall(store, operation, PASSWORD_KEY, value);
    if (result.status == CredentialResult::Status::Failed) {
        SettingsLog::Write(QStringLiteral("SetUserPassword : Error"), result.error);
    }
}

} // namespace Wavoret::Common::Settings
