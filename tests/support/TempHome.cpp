/*
 * Gives the whole test process one temporary home and each test its own settings file in it. The
 * first call of Home creates the folder and points HOME and the XDG variables at it, so SetUp
 * calls it before it installs the container. The music folder is removed both before and after a
 * test, and an exit handler uninstalls the last container before it deletes the home.
 */
#include "TempHome.h"

#include "common/settings/SettingsContainer.h"
#include "platform/CredentialStore.h"
#include "platform/InstallationConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace Wavoret::Testing {

namespace {

// Keeps nothing: a Write reports Done, yet a later Read still reports NotFound. Each callback runs
// before the call returns.
class NoCredentials : public Platform::CredentialStore {
public:
    void Read(const QString &, Callback done) override { done({Platform::CredentialResult::Status::NotFound, {}, {}}); }
    void Write(const QString &, const QString &, Callback done) override { done({Platform::CredentialResult::Status::Done, {}, {}}); }
    void Remove(const QString &, Callback done) override { done({Platform::CredentialResult::Status::Done, {}, {}}); }
};

// Counts up across the tests of the process: the first gets settings-1.ini, the next
// settings-2.ini, so none reads a file that an earlier test left.
int testNumber = 0;

} // namespace

QString TempHomeTest::Home()
{
    static QTemporaryDir home;
    static const bool ready = [] {
        // At exit, before the program's resources are torn down: the last settings are written (the
        // writer thread must not outlive them) and the folder is removed quietly (a warning from its
        // own removal would reach Qt's logging during that teardown).
        home.setAutoRemove(false);
        // home is constructed before this registration, so the handler runs before its destructor
        // and home.path() is still valid.
        std::atexit([] {
            Common::Settings::SettingsContainer::Install(nullptr);
            QDir(home.path()).removeRecursively();
        });
        const QByteArray path = QFile::encodeName(home.path());
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_CACHE_HOME", path + "/.cache");
        return home.isValid();
    }();
    EXPECT_TRUE(ready);
    return home.path();
}

void TempHomeTest::SetUp()
{
    const QString home = Home();
    const QString ini = QStringLiteral("%1/settings-%2.ini").arg(home).arg(++testNumber);
    Common::Settings::SettingsContainer::Install(
        std::make_shared<Common::Settings::SettingsContainer>(ini, std::make_shared<NoCredentials>()));
    QDir(Music()).removeRecursively();
    // A test may have put a plain file at this path, which QDir::removeRecursively leaves in
    // place.
    QFile::remove(Music());
}

void TempHomeTest::TearDown()
{
    // The variable belongs to the process and would reach later tests; a value from outside is
    // left alone unless this test replaced it.
    if (unreachableService) {
        qunsetenv("WAVORET_CONFIG");
    }
    QDir(Music()).removeRecursively();
    QFile::remove(Music());
}

void TempHomeTest::StoreSetting(const QString &key, const QString &value)
{
    Common::Settings::SettingsContainer::Current()->Store(key, value);
}

void TempHomeTest::UseUnreachableService()
{
    const QString config = Home() + QStringLiteral("/installation.ini");
    WriteText(config, "SecurityKey=AAECAwQFBgcICQoLDA0ODw==\n"
                      "AnonymousSecret=" + QByteArray(64, 'a') + "\n"
                      "DiscoveryServer=localhost:1\n"
                      "GeoLocationServer=127.0.0.1:1\n");
    qputenv("WAVORET_CONFIG", QFile::encodeName(config));
    Platform::InstallationConfig::SetCurrent(Platform::InstallationConfig::LoadFile(config));
    unreachableService = true;
}

void WriteText(const QString &path, const QByteArray &text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Wavoret::Testing
