#include "LocalSettings.h"

#include "CredentialCall.h"
#include "SettingsLog.h"
#include "SettingsText.h"
#include "common/CryptografyWorker.h"
#include "common/logs/LogSecrets.h"
#include "model/enums/DeviceFamilies.h"
#include "platform/InstallationConfig.h"

#include <QUuid>

#include <mutex>
#include <optional>

namespace Wavoret::Common::Settings {

namespace {

using Platform::CredentialResult;
using Platform::CredentialStore;

const QString PASSWORD_KEY = QStringLiteral("UserPassword");

QString NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::mutex defaultSkinMutex;
std::function<QString()> defaultSkinKey;

// The anonymous account's password follows from its name (a user id); any other name has none.
std::optional<QString> AnonymousPassword(const QString &userName)
{
    const QString secret = LocalSettings::AnonymousSecret();
    const auto nameBytes = CryptografyWorker::UnhexLify(QString(userName).remove(QLatin1Char('-')));
    if (secret.isEmpty() || !nameBytes) {
        return std::nullopt;
    }
    return CryptografyWorker::GeneratePasswordFromUsername(*nameBytes, QStringLiteral("SHA1"), secret);
}

} // namespace

QString LocalSettings::Language()
{
    return SettingsText::Plain(QStringLiteral("Language"));
}

void LocalSettings::SetLanguage(const QString &value)
{
    SettingsText::Store(QStringLiteral("Language"), value);
}

QString LocalSettings::UserUid()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("UserUid"), NewGuid);
}

QString LocalSettings::MachineUid()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("MachineUid"), NewGuid);
}

QString LocalSettings::SecurityKey()
{
    const QString key = Platform::InstallationConfig::Current()->SecurityKey();
    Logs::LogSecrets::Protect(key);
    return key;
}

QString LocalSettings::UserName()
{
    const QString uid = UserUid();
    return SettingsText::MissingOrEmpty(QStringLiteral("UserName"), uid);
}

void LocalSettings::SetUserName(const QString &value)
{
    SettingsText::Store(QStringLiteral("UserName"), value);
}

QCoro::Task<QString> LocalSettings::UserPassword()
{
    const std::shared_ptr<CredentialStore> store = SettingsContainer::Current()->Credentials();
    const CredentialResult stored = co_await CredentialCall(store, CredentialCall::Operation::Read, PASSWORD_KEY);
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
    co_await SetUserPassword(*derived);
    co_return *derived;
}

QCoro::Task<> LocalSettings::SetUserPassword(QString value)
{
    Logs::LogSecrets::Protect(value);
    const std::shared_ptr<CredentialStore> store = SettingsContainer::Current()->Credentials();
    const CredentialCall::Operation operation =
        value.isNull() ? CredentialCall::Operation::Remove : CredentialCall::Operation::Write;
    const CredentialResult result = co_await CredentialCall(store, operation, PASSWORD_KEY, value);
    if (result.status == CredentialResult::Status::Failed) {
        SettingsLog::Write(QStringLiteral("SetUserPassword : Error"), result.error);
    }
}

bool LocalSettings::IsSignedin()
{
    return SettingsContainer::Current()
        ->ValueOrDefault(QStringLiteral("IsSignedin"), SettingsContainer::DefaultWhen::Missing, [] { return QVariant(false); })
        .toBool();
}

void LocalSettings::SetIsSignedin(bool value)
{
    SettingsContainer::Current()->Store(QStringLiteral("IsSignedin"), value);
}

QString LocalSettings::UseAdvancedLog()
{
    return SettingsText::Plain(QStringLiteral("UseAdvancedLog"));
}

QString LocalSettings::AppThemeStyle()
{
    std::function<QString()> source;
    {
        std::lock_guard lk(defaultSkinMutex);
        source = defaultSkinKey;
    }
    // Without the skins list there is no default to keep, and an empty one would stay for good.
    if (!source) {
        return SettingsText::Plain(QStringLiteral("AppThemeStyle"));
    }
    return SettingsText::MissingOnly(QStringLiteral("AppThemeStyle"), source);
}

void LocalSettings::SetAppThemeStyle(const QString &value)
{
    SettingsText::Store(QStringLiteral("AppThemeStyle"), value);
}

void LocalSettings::SetDefaultSkinKeySource(std::function<QString()> source)
{
    std::lock_guard lk(defaultSkinMutex);
    defaultSkinKey = std::move(source);
}

QString LocalSettings::WavoretAPIVersion()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("WavoretAPIVersion"), QStringLiteral("3.0"));
}

QString LocalSettings::DiscoveryServer()
{
    return SettingsText::MissingOrEmpty(QStringLiteral("DiscoveryServer"),
                                        [] { return Platform::InstallationConfig::Current()->DiscoveryServer(); });
}

void LocalSettings::SetDiscoveryServer(const QString &value)
{
    SettingsText::Store(QStringLiteral("DiscoveryServer"), value);
}

QString LocalSettings::OverrideDiscoveryServer()
{
    return SettingsText::Plain(QStringLiteral("OverrideDiscoveryServer"));
}

void LocalSettings::SetOverrideDiscoveryServer(const QString &value)
{
    SettingsText::Store(QStringLiteral("OverrideDiscoveryServer"), value);
}

QString LocalSettings::OverrideWavoretServer()
{
    return SettingsText::Plain(QStringLiteral("OverrideWavoretServer"));
}

void LocalSettings::SetOverrideWavoretServer(const QString &value)
{
    SettingsText::Store(QStringLiteral("OverrideWavoretServer"), value);
}

Common::DeviceFamily LocalSettings::DeviceFamily()
{
    return DeviceFamilyFromText(SettingsText::Plain(QStringLiteral("DeviceFamily")));
}

void LocalSettings::SetDeviceFamily(Common::DeviceFamily value)
{
    QString text;
    switch (value) {
    case Common::DeviceFamily::MOBILE:
        text = QStringLiteral("Windows.Mobile");
        break;
    case Common::DeviceFamily::DESKTOP:
        text = QStringLiteral("Windows.Desktop");
        break;
    case Common::DeviceFamily::IOT:
        text = QStringLiteral("Windows.IoT");
        break;
    case Common::DeviceFamily::XBOX:
        text = QStringLiteral("Windows.Xbox");
        break;
    case Common::DeviceFamily::TABLET:
        text = QStringLiteral("Windows.Tablet");
        break;
    case Common::DeviceFamily::SURFACEHUB:
        text = QStringLiteral("Windows.SurfaceHub");
        break;
    default:
        text = QStringLiteral("Windows.Unknown");
    }
    SettingsText::Store(QStringLiteral("DeviceFamily"), text);
}

QString LocalSettings::PartnerId()
{
    return SettingsText::MissingOnly(QStringLiteral("PartnerId"), QStringLiteral("0"));
}

void LocalSettings::SetPartnerId(const QString &value)
{
    SettingsText::Store(QStringLiteral("PartnerId"), value);
}

QString LocalSettings::AnonymousSecret()
{
    const QString secret = Platform::InstallationConfig::Current()->AnonymousSecret();
    Logs::LogSecrets::Protect(secret);
    return secret;
}

} // namespace Wavoret::Common::Settings
