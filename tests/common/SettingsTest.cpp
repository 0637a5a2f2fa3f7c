// The settings views over one container: getter rules per key, identity that comes into being once,
// the password kept in the credential store, and what reaches the file.

#include "SettingsFixture.h"
#include "TaskRunner.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"

#include <QRegularExpression>

#include <latch>
#include <thread>

using namespace Wavoret::Common::Settings;
using namespace Wavoret::Testing;

namespace {

enum class Rule { Plain, MissingOrEmpty, MissingOnly };

struct TextKey {
    const char *key;
    QString (*get)();
    void (*set)(const QString &);  // null where only the getter writes
    Rule rule;
    const char *fallback;
};

using A = ApplicationSettings;
using L = LocalSettings;

const TextKey TEXT_KEYS[] = {
    {"LayoutStyle", A::LayoutStyle, A::SetLayoutStyle, Rule::Plain, ""},
    {"StreamSettingsDefault", A::StreamSettingsDefault, nullptr, Rule::MissingOrEmpty, "1"},
    {"StreamSettingsAll", A::StreamSettingsAll, nullptr, Rule::MissingOrEmpty, "0"},
    {"StreamSettingsCustom", A::StreamSettingsCustom, nullptr, Rule::MissingOrEmpty, "0"},
    {"Mp3StreamFormatState", A::Mp3StreamFormatState, A::SetMp3StreamFormatState, Rule::MissingOrEmpty, "1"},
    {"AacStreamFormatState", A::AacStreamFormatState, A::SetAacStreamFormatState, Rule::MissingOrEmpty, "1"},
    {"Mp3StreamMinQuality", A::Mp3StreamMinQuality, A::SetMp3StreamMinQuality, Rule::MissingOrEmpty, "128"},
    {"AacStreamMinQuality", A::AacStreamMinQuality, A::SetAacStreamMinQuality, Rule::MissingOrEmpty, "96"},
    {"ShowOnlyBestStreams", A::ShowOnlyBestStreams, A::SetShowOnlyBestStreams, Rule::MissingOrEmpty, "1"},
    {"ShowBlacklistedStations", A::ShowBlacklistedStations, A::SetShowBlacklistedStations, Rule::MissingOrEmpty, "1"},
    {"PodcastMediaType", A::PodcastMediaType, A::SetPodcastMediaType, Rule::Plain, ""},
    {"PodcastPrimaryLanguage", A::PodcastPrimaryLanguage, A::SetPodcastPrimaryLanguage, Rule::Plain, ""},
    {"PodcastSecondaryLanguage", A::PodcastSecondaryLanguage, A::SetPodcastSecondaryLanguage, Rule::Plain, ""},
    {"IsPodcastSecondaryLanguageInUse", A::IsPodcastSecondaryLanguageInUse, A::SetIsPodcastSecondaryLanguageInUse,
     Rule::Plain, ""},
    {"MoreInfoState", A::MoreInfoState, A::SetMoreInfoState, Rule::MissingOrEmpty, "0"},
    {"SelectedMoreInfoTabIndex", A::SelectedMoreInfoTabIndex, A::SetSelectedMoreInfoTabIndex, Rule::MissingOrEmpty, "0"},
    {"SelectedNewsTabIndex", A::SelectedNewsTabIndex, A::SetSelectedNewsTabIndex, Rule::MissingOrEmpty, "0"},
    {"SelectedNewsSourceIndex", A::SelectedNewsSourceIndex, A::SetSelectedNewsSourceIndex, Rule::MissingOrEmpty, "0"},
    {"UseMinimumLengthOfRecordedSong", A::UseMinimumLengthOfRecordedSong, A::SetUseMinimumLengthOfRecordedSong,
     Rule::Plain, ""},
    {"MinimumLengthOfRecordedSong", A::MinimumLengthOfRecordedSong, A::SetMinimumLengthOfRecordedSong, Rule::Plain, ""},
    {"LocationRecordedTracks", A::LocationRecordedTracks, A::SetLocationRecordedTracks, Rule::MissingOnly, ""},
    {"LocationRecordedTracksToken", A::LocationRecordedTracksToken, A::SetLocationRecordedTracksToken, Rule::Plain, ""},
    {"LocationContinuousRecordings", A::LocationContinuousRecordings, A::SetLocationContinuousRecordings,
     Rule::MissingOnly, ""},
    {"LocationContinuousRecordingsToken", A::LocationContinuousRecordingsToken,
     A::SetLocationContinuousRecordingsToken, Rule::Plain, ""},
    {"LocationPodcasts", A::LocationPodcasts, A::SetLocationPodcasts, Rule::MissingOnly, ""},
    {"LocationPodcastsToken", A::LocationPodcastsToken, A::SetLocationPodcastsToken, Rule::Plain, ""},
    {"LocalSingleFileEntity", A::LocalSingleFileEntity, A::SetLocalSingleFileEntity, Rule::Plain, ""},
    {"VolumeValue", A::VolumeValue, A::SetVolumeValue, Rule::Plain, ""},
    {"Language", L::Language, L::SetLanguage, Rule::Plain, ""},
    {"UseAdvancedLog", L::UseAdvancedLog, nullptr, Rule::Plain, ""},
    {"AppThemeStyle", L::AppThemeStyle, L::SetAppThemeStyle, Rule::MissingOnly, "dark-skin"},
    {"WavoretAPIVersion", L::WavoretAPIVersion, nullptr, Rule::MissingOrEmpty, "3.0"},
    {"DiscoveryServer", L::DiscoveryServer, L::SetDiscoveryServer, Rule::MissingOrEmpty, "discovery.example.org"},
    {"OverrideDiscoveryServer", L::OverrideDiscoveryServer, L::SetOverrideDiscoveryServer, Rule::Plain, ""},
    {"OverrideWavoretServer", L::OverrideWavoretServer, L::SetOverrideWavoretServer, Rule::Plain, ""},
    {"PartnerId", L::PartnerId, L::SetPartnerId, Rule::MissingOnly, "0"},
};

const QRegularExpression GUID(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

// HMAC-SHA1 of the 16 bytes of USER_UID under ANONYMOUS_SECRET, computed with openssl.
const QString ANONYMOUS_PASSWORD = QStringLiteral("dea47e7a8165d035e86dfa6e7c1f8b1621055ae4");

class SettingsTest : public SettingsFixture {};

TEST_F(SettingsTest, EveryTextKeyFollowsItsGetterRule)
{
    LocalSettings::SetDefaultSkinKeySource([] { return QStringLiteral("dark-skin"); });
    for (const TextKey &k : TEXT_KEYS) {
        SCOPED_TRACE(k.key);
        const QString key = QString::fromLatin1(k.key);
        const QString fallback = QString::fromLatin1(k.fallback);

        const QString fresh = k.get();
        if (k.rule == Rule::Plain) {
            EXPECT_TRUE(fresh.isEmpty());
            EXPECT_FALSE(Container().Value(key).isValid()) << "a plain getter never writes";
        } else {
            EXPECT_EQ(fresh, fallback);
            EXPECT_EQ(Container().Value(key).toString(), fallback);
        }

        Container().Store(key, QStringLiteral(""));
        EXPECT_EQ(k.get(), k.rule == Rule::MissingOrEmpty ? fallback : QString());
        Container().Store(key, QStringLiteral("stored"));
        EXPECT_EQ(k.get(), QStringLiteral("stored"));

        if (k.set != nullptr) {
            k.set(QStringLiteral("from the setter"));
            EXPECT_EQ(Container().Value(key).toString(), QStringLiteral("from the setter"));
            k.set(QString());
            EXPECT_FALSE(Container().Value(key).isValid()) << "storing nothing removes the key";
        }
    }
    LocalSettings::SetDefaultSkinKeySource({});
}

TEST_F(SettingsTest, IdentityComesIntoBeingOnFirstReadAndStays)
{
    const QString user = LocalSettings::UserUid();
    const QString machine = LocalSettings::MachineUid();
    EXPECT_TRUE(GUID.match(user).hasMatch()) << user.toStdString();
    EXPECT_TRUE(GUID.match(machine).hasMatch()) << machine.toStdString();
    EXPECT_NE(user, machine);
    EXPECT_EQ(LocalSettings::UserName(), user) << "an anonymous user is named by its id";

    LocalSettings::SetUserName(QStringLiteral(""));
    EXPECT_EQ(LocalSettings::UserName(), user);

    Reopen();
    EXPECT_EQ(LocalSettings::UserUid(), user);
    EXPECT_EQ(LocalSettings::MachineUid(), machine);
}

TEST_F(SettingsTest, RacingFirstReadsKeepOneId)
{
    for (QString (*read)() : {&LocalSettings::UserUid, &LocalSettings::MachineUid}) {
        constexpr int THREADS = 8;
        std::latch start(THREADS);
        QStringList seen(THREADS);
        std::vector<std::thread> threads;
        for (int i = 0; i < THREADS; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                seen[i] = read();
            });
        }
        for (std::thread &t : threads) {
            t.join();
        }
        seen.removeDuplicates();
        ASSERT_EQ(seen.size(), 1) << seen.join(u' ').toStdString();
        Reopen();
        EXPECT_EQ(read(), seen.first()) << "the id kept is the one every caller got";
    }
}

TEST_F(SettingsTest, SignedInFlagIsABooleanThatDefaultsToFalse)
{
    EXPECT_FALSE(LocalSettings::IsSignedin());
    ASSERT_TRUE(Container().Value(QStringLiteral("IsSignedin")).isValid()) << "the default is stored";
    LocalSettings::SetIsSignedin(true);
    Reopen();
    EXPECT_TRUE(LocalSettings::IsSignedin());
}

TEST_F(SettingsTest, DeviceFamilyMapsItsTextBothWays)
{
    using Wavoret::Common::DeviceFamily;
    EXPECT_EQ(LocalSettings::DeviceFamily(), DeviceFamily::UNKNOWN);
    EXPECT_FALSE(Container().Value(QStringLiteral("DeviceFamily")).isValid()) << "no default is written";

    const struct {
        DeviceFamily family;
        const char *text;
    } known[] = {
        {DeviceFamily::MOBILE, "Windows.Mobile"}, {DeviceFamily::DESKTOP, "Windows.Desktop"},
        {DeviceFamily::IOT, "Windows.IoT"},       {DeviceFamily::XBOX, "Windows.Xbox"},
        {DeviceFamily::TABLET, "Windows.Tablet"}, {DeviceFamily::SURFACEHUB, "Windows.SurfaceHub"},
    };
    for (const auto &k : known) {
        LocalSettings::SetDeviceFamily(k.family);
        EXPECT_EQ(Container().Value(QStringLiteral("DeviceFamily")).toString(), QLatin1String(k.text));
        EXPECT_EQ(LocalSettings::DeviceFamily(), k.family) << k.text;
    }
    for (DeviceFamily odd : {DeviceFamily::UNKNOWN, static_cast<DeviceFamily>(9)}) {
        LocalSettings::SetDeviceFamily(odd);
        EXPECT_EQ(Container().Value(QStringLiteral("DeviceFamily")).toString(), QStringLiteral("Windows.Unknown"));
        EXPECT_EQ(LocalSettings::DeviceFamily(), DeviceFamily::UNKNOWN);
    }
    Container().Store(QStringLiteral("DeviceFamily"), QStringLiteral("windows.xbox"));
    EXPECT_EQ(LocalSettings::DeviceFamily(), DeviceFamily::UNKNOWN) << "the text is compared case by case";
}

TEST_F(SettingsTest, ValuesSurviveARestartExactlyAsStored)
{
    ApplicationSettings::SetLocationPodcasts(QStringLiteral(""));
    ApplicationSettings::SetVolumeValue(QStringLiteral("35"));
    LocalSettings::SetLanguage(QStringLiteral("de"));
    LocalSettings::SetPartnerId(QStringLiteral("-7"));
    Reopen();
    const QString podcasts = ApplicationSettings::LocationPodcasts();
    EXPECT_TRUE(podcasts.isEmpty() && !podcasts.isNull()) << "empty text is kept, not replaced by a default";
    EXPECT_EQ(ApplicationSettings::VolumeValue(), QStringLiteral("35"));
    EXPECT_EQ(LocalSettings::Language(), QStringLiteral("de"));
    EXPECT_EQ(LocalSettings::PartnerId(), QStringLiteral("-7"));
}

TEST_F(SettingsTest, InstallationSecretsAndThePasswordNeverReachTheFile)
{
    EXPECT_EQ(LocalSettings::SecurityKey(), SIGNING_KEY);
    EXPECT_EQ(LocalSettings::AnonymousSecret(), ANONYMOUS_SECRET);
    const auto password = RunTask(LocalSettings::UserPassword());
    ASSERT_TRUE(password && !password->isEmpty());

    const QByteArray file = FileText();
    EXPECT_TRUE(file.contains(LocalSettings::UserUid().toLatin1())) << "the file is written at all";
    EXPECT_FALSE(file.contains("SecurityKey"));
    for (const QString &secret : {SIGNING_KEY, ANONYMOUS_SECRET, *password}) {
        EXPECT_FALSE(file.contains(secret.toLatin1())) << secret.toStdString();
    }
}

TEST_F(SettingsTest, AnUnwritableFileIsLoggedOnceAndValuesStayInMemory)
{
    WriteFile(folder.filePath("not-a-folder"), "x");
    SettingsContainer::Install(
        std::make_shared<SettingsContainer>(folder.filePath("not-a-folder/settings.ini"), store));
    LocalSettings::SetLanguage(QStringLiteral("fr"));
    Container().Flush();
    LocalSettings::SetLanguage(QStringLiteral("it"));
    Container().Flush();
    EXPECT_EQ(LocalSettings::Language(), QStringLiteral("it"));
    EXPECT_EQ(Log().filter(QStringLiteral("SettingsContainer : Error")).size(), 1) << Log().join(u'\n').toStdString();
}

struct PasswordCase {
    const char *name;
    const char *userName;       // null: the anonymous user, named by USER_UID
    const char *stored;         // null: nothing stored
    bool readFails;             // the stored value cannot be read (not text, keyring error)
    QString expected;
    int logEntries;
};

TEST_F(SettingsTest, PasswordComesFromTheStoreOrFollowsFromTheAnonymousName)
{
    const PasswordCase cases[] = {
        {"fresh anonymous user", nullptr, nullptr, false, ANONYMOUS_PASSWORD, 0},
        {"stored password", "alice", "s3cret", false, QStringLiteral("s3cret"), 0},
        {"stored empty text", nullptr, "", false, ANONYMOUS_PASSWORD, 0},
        {"account without a password", "alice", nullptr, false, QStringLiteral(""), 1},
        {"account with an unreadable password", "alice", "s3cret", true, QStringLiteral(""), 2},
        {"anonymous with an unreadable password", nullptr, "s3cret", true, ANONYMOUS_PASSWORD, 1},
    };
    for (const PasswordCase &c : cases) {
        SCOPED_TRACE(c.name);
        fake = std::make_shared<FakeCredentialStore>();
        store = fake;
        Reopen();
        Container().Store(QStringLiteral("UserUid"), USER_UID);
        Container().Store(QStringLiteral("UserName"), c.userName ? QString::fromLatin1(c.userName) : QString());
        if (c.stored != nullptr) {
            fake->Write(QStringLiteral("UserPassword"), QString::fromLatin1(c.stored), [](auto) {});
        }
        if (c.readFails) {
            fake->FailReads(QStringLiteral("UserPassword"));
        }
        const QStringList before = Log();

        const auto password = RunTask(LocalSettings::UserPassword());
        ASSERT_TRUE(password.has_value());
        EXPECT_EQ(*password, c.expected);
        if (c.expected == ANONYMOUS_PASSWORD) {
            EXPECT_EQ(fake->Secrets().value(QStringLiteral("UserPassword")), ANONYMOUS_PASSWORD)
                << "the derived password is kept in the store";
        }
        const QStringList entries = Log().mid(before.size());
        EXPECT_EQ(entries.size(), c.logEntries) << entries.join(u'\n').toStdString();
        for (const QString &entry : entries) {
            EXPECT_FALSE(entry.contains(QStringLiteral("s3cret")) || entry.contains(ANONYMOUS_PASSWORD));
        }
    }
}

TEST_F(SettingsTest, SigningOutGivesTheAnonymousIdentityBack)
{
    Container().Store(QStringLiteral("UserUid"), USER_UID);
    LocalSettings::SetUserName(QStringLiteral("alice"));
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QStringLiteral("s3cret"))));

    LocalSettings::SetUserName(QString());
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QString())));
    EXPECT_EQ(LocalSettings::UserName(), USER_UID);
    EXPECT_EQ(RunTask(LocalSettings::UserPassword()), ANONYMOUS_PASSWORD);
}

} // namespace
