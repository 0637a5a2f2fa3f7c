#pragma once
// Each test gets its own settings file in a temporary folder, an in-memory credential store, an
// installation configuration with throw-away values, and a captured settings log.

#include "FakeCredentialStore.h"
#include "common/settings/SettingsContainer.h"
#include "common/settings/SettingsLog.h"
#include "platform/InstallationConfig.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Wavoret::Testing {

// Throw-away installation values: "0123456789abcdef" as the signing key, bytes 0..31 as the secret.
inline const QString SIGNING_KEY = QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZg==");
inline const QString ANONYMOUS_SECRET = QStringLiteral("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
inline const QString DISCOVERY_HOST = QStringLiteral("discovery.example.org");
inline const QString USER_UID = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");

inline QString WriteFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
    return path;
}

inline QByteArray InstallationText()
{
    return "SecurityKey=" + SIGNING_KEY.toLatin1() + "\nAnonymousSecret=" + ANONYMOUS_SECRET.toLatin1() +
           "\nDiscoveryServer=" + DISCOVERY_HOST.toLatin1() + "\n";
}

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Platform::InstallationConfig::SetCurrent(
            Platform::InstallationConfig::LoadFile(WriteFile(folder.filePath("installation.ini"), InstallationText())));
        ASSERT_TRUE(Platform::InstallationConfig::Current()->IsValid());
        Reopen();
        Common::Settings::SettingsLog::SetSink([this](const QString &shortText, const QString &fullText) {
            std::lock_guard lk(logMutex);
            log << shortText + QStringLiteral(" | ") + fullText;
        });
    }

    void TearDown() override
    {
        Common::Settings::SettingsLog::SetSink({});
        Common::Settings::SettingsContainer::Install(nullptr);
    }

    // A new container on the same file, as after a restart.
    void Reopen()
    {
        Common::Settings::SettingsContainer::Install(nullptr);
        Common::Settings::SettingsContainer::Install(
            std::make_shared<Common::Settings::SettingsContainer>(SettingsFile(), store));
    }

    // In folders that do not exist yet, as on a first start.
    QString SettingsFile() const { return folder.filePath("config/wavoret/settings.ini"); }
    Common::Settings::SettingsContainer &Container() { return *Common::Settings::SettingsContainer::Current(); }

    QByteArray FileText()
    {
        Container().Flush();
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Log()
    {
        std::lock_guard lk(logMutex);
        return log;
    }

    QTemporaryDir folder;
    std::shared_ptr<FakeCredentialStore> fake = std::make_shared<FakeCredentialStore>();
    // What Reopen gives the container.
    std::shared_ptr<Platform::CredentialStore> store = fake;

private:
    std::mutex logMutex;
    QStringList log;
};

} // namespace Wavoret::Testing
