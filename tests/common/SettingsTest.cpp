// The settings views over one container: getter rules per key, identity that comes into being once,
// the password kept in the credential store, and what reaches the file.

#include "SettingsFixture.h"
#include "TaskRunner.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"

#include <QRegularExpression>

#include <algorithm>
#include <latch>
#include <ostream>
#include <thread>

using namespace Wavoret::Common::Settings;
using namespace Wavoret::Testing;

// Googletest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QVariant and not in the unnamed one below.
inline void PrintTo(const QVariant &value, std::ostream *os)
{
    // An invalid variant has no type name to print, hence the early return.
    if (!value.isValid()) {
        *os << "absent";
        return;
    }
    *os << value.metaType().name() << " \"" << value.toString().toStdString() << '"';
}

namespace {

// What the keys in users' settings files mean: a changed key, rule or default changes it under them.
struct KeptKey {
    const char *key;
    // Plain returns what is stored, or null text, and writes nothing. MissingOnly stores and
    // returns the default when the key is absent but leaves empty text alone. MissingOrEmpty
    // replaces empty text as well.
    SettingsRule rule;
    QVariant fixedDefault;  // absent: none, or one made at the time (a new id, the user id)
};

using R = SettingsRule;

// Compared with the declared rows in both directions, so a new key needs an entry here and a
// removed one fails the test. Text literals become QString variants, while IsSignedin holds a real
// boolean. The "dark-skin" default is the one supplied by the source that SetUp installs, not a
// constant of the settings.
const KeptKey KEPT_KEYS[] = {
    {"LayoutStyle", R::Plain, {}},
    {"StreamSettingsDefault", R::MissingOrEmpty, "1"},
    {"StreamSettingsAll", R::MissingOrEmpty, "0"},
    {"StreamSettingsCustom", R::MissingOrEmpty, "0"},
    {"Mp3StreamFormatState", R::MissingOrEmpty, "1"},
    {"AacStreamFormatState", R::MissingOrEmpty, "1"},
    {"Mp3StreamMinQuality", R::MissingOrEmpty, "128"},
    {"AacStreamMinQuality", R::MissingOrEmpty, "96"},
    {"ShowOnlyBestStreams", R::MissingOrEmpty, "1"},
    {"ShowBlacklistedStations", R::MissingOrEmpty, "1"},
    {"PodcastMediaType", R::Plain, {}},
    {"PodcastPrimaryLanguage", R::Plain, {}},
    {"PodcastSecondaryLanguage", R::Plain, {}},
    {"IsPodcastSecondaryLanguageInUse", R::Plain, {}},
    {"MoreInfoState", R::MissingOrEmpty, "0"},
    {"SelectedMoreInfoTabIndex", R::MissingOrEmpty, "0"},
    {"SelectedNewsTabIndex", R::MissingOrEmpty, "0"},
    {"SelectedNewsSourceIndex", R::MissingOrEmpty, "0"},
    {"UseMinimumLengthOfRecordedSong", R::Plain, {}},
    {"MinimumLengthOfRecordedSong", R::Plain, {}},
    {"LocationRecordedTracks", R::MissingOnly, ""},
    {"LocationRecordedTracksToken", R::Plain, {}},
    {"LocationContinuousRecordings", R::MissingOnly, ""},
    {"LocationContinuousRecordingsToken", R::Plain, {}},
    {"LocationPodcasts", R::MissingOnly, ""},
    {"LocationPodcastsToken", R::Plain, {}},
    {"LocalSingleFileEntity", R::Plain, {}},
    {"VolumeValue", R::Plain, {}},
    {"Language", R::Plain, {}},
    {"UserUid", R::MissingOrEmpty, {}},
    {"MachineUid", R::MissingOrEmpty, {}},
    {"UserName", R::MissingOrEmpty, {}},
    {"IsSignedin", R::MissingOnly, false},
    {"UseAdvancedLog", R::Plain, {}},
    {"AppThemeStyle", R::MissingOnly, "dark-skin"},
    {"WavoretAPIVersion", R::MissingOrEmpty, "3.0"},
    {"DiscoveryServer", R::MissingOrEmpty, DISCOVERY_HOST},
    {"OverrideDiscoveryServer", R::Plain, {}},
    {"OverrideWavoretServer", R::Plain, {}},
    {"PartnerId", R::MissingOnly, "0"},
};

std::vector<SettingsRow> AllRows()
{
    std::vector<SettingsRow> rows = ApplicationSettings::Rows();
    // The begin and end come from two separate calls, so Rows() has to return a reference to one
    // lasting list. A list returned by value would give iterators into two different objects.
    rows.insert(rows.end(), LocalSettings::Rows().begin(), LocalSettings::Rows().end());
    return rows;
}

bool IsText(const SettingsRow &row)
{
    // Only text rows can hold an empty value, so the tests use this to skip the empty-text steps
    // for the others.
    return row.type == QMetaType::fromType<QString>();
}

// Lower-case hex without braces is part of the format: an id in capitals, or in the braces QUuid
// writes by default, does not match.
const QRegularExpression GUID(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

// HMAC-SHA1 of the 16 bytes of USER_UID under ANONYMOUS_SECRET, computed with openssl.
const QString ANONYMOUS_PASSWORD = QStringLiteral("dedb1183cd5011616e96bf6a92766f8b93ca543f");

class SettingsTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // As the application connects it to the skins list at start.
        LocalSettings::SetDefaultSkinKeySource([] { return QStringLiteral("dark-skin"); });
    }

    void TearDown() override
    {
        // The source is static and would outlast the test, so it is cleared before the next one
        // starts.
        LocalSettings::SetDefaultSkinKeySource({});
        SettingsFixture::TearDown();
    }

    // After a read that had to store the row's default: it is kept, and where the default comes out
    // the same on every call, it is the value read.
    void ExpectDefaultKept(const SettingsRow &row, const QVariant &read)
    {
        EXPECT_TRUE(Container().Value(row.key).isValid()) << "the default is written back";
        EXPECT_EQ(Container().Value(row.key), read);
        // The default is made twice to find out whether it is fixed. "128" comes out equal both
        // times and must be the value read; a newly drawn id differs between the calls, so for it
        // only the stored copy is compared.
        if (const QVariant fixed = row.makeDefault(); fixed == row.makeDefault()) {
            EXPECT_EQ(read, fixed);
        }
    }
};

TEST_F(SettingsTest, EveryKeyKeepsItsRuleAndDefault)
{
    const std::vector<SettingsRow> rows = AllRows();
    for (const KeptKey &kept : KEPT_KEYS) {
        SCOPED_TRACE(kept.key);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&kept](const SettingsRow &r) { return r.key == QLatin1String(kept.key); });
        // Has to be an ASSERT, because the lines below dereference the iterator.
        ASSERT_NE(row, rows.end()) << "the key is declared";
        EXPECT_EQ(row->rule, kept.rule);
        // An absent default in the table means that no constant can be expected, so for that key
        // only the rule is checked.
        if (kept.fixedDefault.isValid()) {
            EXPECT_EQ(row->makeDefault(), kept.fixedDefault);
        }
    }
    // The other direction: a row declared without an entry in the table fails here, so its rule
    // and default cannot go unchecked.
    for (const SettingsRow &row : rows) {
        EXPECT_TRUE(std::any_of(std::begin(KEPT_KEYS), std::end(KEPT_KEYS),
                                [&row](const KeptKey &kept) { return row.key == QLatin1String(kept.key); }))
            << "a key missing from KEPT_KEYS: " << row.key.toStdString();
    }
}

TEST_F(SettingsTest, EveryKeyFollowsItsGetterRule)
{
    for (const SettingsRow &row : AllRows()) {
        SCOPED_TRACE(row.key.toStdString());
        // The first read of the key in a new container, so it shows what the getter does when
        // nothing is stored.
        const QVariant fresh = row.get();
        if (row.rule == SettingsRule::Plain) {
            // Checks for null and not merely for empty, since callers can tell "not set" from an
            // empty text.
            EXPECT_TRUE(fresh.toString().isNull());
            EXPECT_FALSE(Container().Value(row.key).isValid()) << "a plain getter never writes";
        } else {
            ExpectDefaultKept(row, fresh);
        }
        if (!IsText(row)) {
            continue;
        }

        // Written straight into the container, so the getter is tested without help from the
        // setter.
        Container().Store(row.key, QStringLiteral(""));
        const QVariant fromEmpty = row.get();
        if (row.rule == SettingsRule::MissingOrEmpty) {
            EXPECT_FALSE(fromEmpty.toString().isEmpty()) << "empty text gives way to the default";
            ExpectDefaultKept(row, fromEmpty);
        } else {
            // isEmpty is true for null text too, so the second half is what proves that the stored
            // empty text came back.
            EXPECT_TRUE(fromEmpty.toString().isEmpty() && !fromEmpty.toString().isNull())
                << "empty text is returned as it is";
        }
        Container().Store(row.key, QStringLiteral("stored"));
        EXPECT_EQ(row.get(), QVariant(QStringLiteral("stored")));
    }
}

TEST_F(SettingsTest, EverySetterStoresItsValueAndNothingRemovesTheKey)
{
    const auto sample = [](const SettingsRow &row) {
        // The key is part of the text, so a setter that writes under another row's key is noticed
        // when the values are read back.
        return IsText(row) ? QVariant(row.key + QStringLiteral(" from the setter")) : QVariant(true);
    };
    std::vector<SettingsRow> written;
    for (const SettingsRow &row : AllRows()) {
        // A row may come without a setter; only those written here are read back below.
        if (row.set != nullptr) {
            row.set(sample(row));
            written.push_back(row);
        }
    }
    // All setters run before the reopening and all reads after it. A setter that disturbs another
    // key therefore shows up, and the values have to come from the file.
    Reopen();
    for (const SettingsRow &row : written) {
        SCOPED_TRACE(row.key.toStdString());
        EXPECT_EQ(row.get(), sample(row)) << "read back after a restart";
        if (IsText(row)) {
            // A null text means "remove", unlike an empty one, which is a value of its own. The
            // flag has no such state and is left out.
            row.set(QVariant(QString()));
            EXPECT_FALSE(Container().Value(row.key).isValid()) << "storing nothing removes the key";
        }
    }
}

TEST_F(SettingsTest, NoThemeIsStoredBeforeADefaultSkinIsKnown)
{
    const QString key = QStringLiteral("AppThemeStyle");
    // Takes away the source that SetUp installed, before anything has read the theme.
    LocalSettings::SetDefaultSkinKeySource({});
    EXPECT_TRUE(LocalSettings::AppThemeStyle().isNull()) << "no skins list yet";
    // AppThemeStyle follows MissingOnly, so an empty text once stored would be returned from then
    // on and the real default would not get a chance. The getter therefore must not store an empty
    // default.
    LocalSettings::SetDefaultSkinKeySource([] { return QString(); });
    EXPECT_TRUE(LocalSettings::AppThemeStyle().isNull()) << "a skins list without a default skin";
    EXPECT_FALSE(Container().Value(key).isValid()) << "an empty theme would be kept for good";

    // Since the earlier reads left the key absent, the first usable default is both returned and
    // stored.
    LocalSettings::SetDefaultSkinKeySource([] { return QStringLiteral("dark-skin"); });
    EXPECT_EQ(LocalSettings::AppThemeStyle(), QStringLiteral("dark-skin"));
    EXPECT_EQ(Container().Value(key).toString(), QStringLiteral("dark-skin"));
}

TEST_F(SettingsTest, IdentityComesIntoBeingOnFirstReadAndStays)
{
    const QString user = LocalSettings::UserUid();
    const QString machine = LocalSettings::MachineUid();
    EXPECT_TRUE(GUID.match(user).hasMatch()) << user.toStdString();
    EXPECT_TRUE(GUID.match(machine).hasMatch()) << machine.toStdString();
    EXPECT_NE(user, machine);
    EXPECT_EQ(LocalSettings::UserName(), user) << "an anonymous user is named by its id";

    // UserName follows MissingOrEmpty, so an empty name gives way to the user id again.
    LocalSettings::SetUserName(QStringLiteral(""));
    EXPECT_EQ(LocalSettings::UserName(), user);

    // After the reopening the ids must come from the file; if they had not been stored, new ones
    // would be drawn and differ.
    Reopen();
    EXPECT_EQ(LocalSettings::UserUid(), user);
    EXPECT_EQ(LocalSettings::MachineUid(), machine);
}

TEST_F(SettingsTest, RacingFirstReadsKeepOneId)
{
    // The loop runs once for each id, through a pointer to its static getter. Neither id has been
    // read before its round, so all eight threads meet a missing key.
    for (QString (*read)() : {&LocalSettings::UserUid, &LocalSettings::MachineUid}) {
        constexpr int THREADS = 8;
        // Each thread counts the latch down and waits, so the last arrival releases all of them at
        // once and their first reads overlap as far as possible.
        std::latch start(THREADS);
        // Sized in advance, so that each thread assigns its own element and the list does not grow
        // while they run.
        QStringList seen(THREADS);
        std::vector<std::thread> threads;
        for (int i = 0; i < THREADS; ++i) {
            // The index is captured by value, because the loop changes it while the threads are
            // already running.
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                seen[i] = read();
            });
        }
        for (std::thread &t : threads) {
            t.join();
        }
        // Eight equal answers shrink to one element; a second element means that two threads each
        // got an id of their own.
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
    // Reopening makes the flag pass through the file, so its stored form has to be read back as a
    // boolean too.
    Reopen();
    EXPECT_TRUE(LocalSettings::IsSignedin());
}

TEST_F(SettingsTest, DeviceFamilyMapsItsTextBothWays)
{
    using Wavoret::Common::DeviceFamily;
    // Before anything is stored the getter answers UNKNOWN and, unlike the MissingOnly and
    // MissingOrEmpty rows, writes nothing back.
    EXPECT_EQ(LocalSettings::DeviceFamily(), DeviceFamily::UNKNOWN);
    EXPECT_FALSE(Container().Value(QStringLiteral("DeviceFamily")).isValid()) << "no default is written";

    // The texts are what the settings file holds, so changing one would make values stored earlier
    // read as UNKNOWN.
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
    // A value without a text of its own, such as 9, is stored like UNKNOWN and reads back as
    // UNKNOWN, not as the number that went in.
    for (DeviceFamily odd : {DeviceFamily::UNKNOWN, static_cast<DeviceFamily>(9)}) {
        LocalSettings::SetDeviceFamily(odd);
        EXPECT_EQ(Container().Value(QStringLiteral("DeviceFamily")).toString(), QStringLiteral("Windows.Unknown"));
        EXPECT_EQ(LocalSettings::DeviceFamily(), DeviceFamily::UNKNOWN);
    }
    // Goes past the setter, which would write only the exact spelling.
    Container().Store(QStringLiteral("DeviceFamily"), QStringLiteral("windows.xbox"));
    EXPECT_EQ(LocalSettings::DeviceFamily(), DeviceFamily::UNKNOWN) << "the text is compared case by case";
}

TEST_F(SettingsTest, ValuesSurviveARestartExactlyAsStored)
{
    // An empty text is the hardest value to carry through a file, since it can easily come back as
    // null or as a missing key. The numbers are kept as text, so "-7" returns with its sign and
    // without conversion.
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
    // Reading the password of a new anonymous user derives it and puts it into the credential
    // store, so there is a real value to look for in the file.
    const auto password = RunTask(LocalSettings::UserPassword());
    ASSERT_TRUE(password && !password->isEmpty());

    const QByteArray file = FileText();
    // Has to hold for the checks below to mean anything: an empty file would pass all of them.
    EXPECT_TRUE(file.contains(LocalSettings::UserUid().toLatin1())) << "the file is written at all";
    EXPECT_FALSE(file.contains("SecurityKey"));
    for (const QString &secret : {SIGNING_KEY, ANONYMOUS_SECRET, *password}) {
        EXPECT_FALSE(file.contains(secret.toLatin1())) << secret.toStdString();
    }
}

TEST_F(SettingsTest, AnUnwritableFileIsLoggedOnceAndValuesStayInMemory)
{
    // An ordinary file takes the place of the parent folder, so settings.ini below it cannot be
    // created whatever the permissions are.
    WriteFile(folder.filePath("not-a-folder"), "x");
    SettingsContainer::Install(
        std::make_shared<SettingsContainer>(folder.filePath("not-a-folder/settings.ini"), store));
    LocalSettings::SetLanguage(QStringLiteral("fr"));
    Container().Flush();
    // A second change gives the second Flush something new to write, so it meets the same failure
    // again and must stay silent about it.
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
    // Counts the new entries of a single read. An unreadable value adds one, and an account left
    // without a password adds one: "alice" with an unreadable password gives 2, the anonymous user
    // 1, since a password can still be derived.
    int logEntries;
};

TEST_F(SettingsTest, PasswordComesFromTheStoreOrFollowsFromTheAnonymousName)
{
    // A stored password is used when it can be read and is not empty. Otherwise the anonymous user
    // gets the derived one, while a named account gets an empty text, because nothing can be
    // derived for it.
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
        // Each case starts with a new credential store, so that no password or read failure is
        // left over from the one before. It is assigned before Reopen so that the container opened
        // there can use it.
        fake = std::make_shared<FakeCredentialStore>();
        store = fake;
        Reopen();
        // The expected password was computed from this id, so a newly drawn one would not match.
        // Both keys are stored again because the settings file outlasts the single case.
        Container().Store(QStringLiteral("UserUid"), USER_UID);
        // A null name leaves UserName to its default, the user id, which is what makes the user
        // anonymous.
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
            // Holds for the unreadable case too, where the derived password has replaced the
            // "s3cret" stored before.
            EXPECT_EQ(fake->Secrets().value(QStringLiteral("UserPassword")), ANONYMOUS_PASSWORD)
                << "the derived password is kept in the store";
        }
        // The log runs on through all the cases, so the entries that were there before the read
        // are cut off.
        const QStringList entries = Log().mid(before.size());
        EXPECT_EQ(entries.size(), c.logEntries) << entries.join(u'\n').toStdString();
        for (const QString &entry : entries) {
            EXPECT_FALSE(entry.contains(QStringLiteral("s3cret")) || entry.contains(ANONYMOUS_PASSWORD));
        }
    }
}

TEST_F(SettingsTest, SigningOutGivesTheAnonymousIdentityBack)
{
    // Fixes the id before the name is read, so that the anonymous password at the end is the known
    // constant.
    Container().Store(QStringLiteral("UserUid"), USER_UID);
    LocalSettings::SetUserName(QStringLiteral("alice"));
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QStringLiteral("s3cret"))));

    // Signing out is two steps, one for the name in the settings and one for the password in the
    // credential store. If the old password stayed behind, the last check would get "s3cret", as a
    // stored password goes before the derived one.
    LocalSettings::SetUserName(QString());
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QString())));
    EXPECT_EQ(LocalSettings::UserName(), USER_UID);
    EXPECT_EQ(RunTask(LocalSettings::UserPassword()), ANONYMOUS_PASSWORD);
}

} // namespace
