// First-start settings: the defaults on a first launch and what a later launch keeps, the copy of
// the stream filters into the request settings, and the download-history file.

#include "modules/settings/SettingsInitializer.h"

#include "api/requests/ApiRequestsSettings.h"
#include "common/FolderWorker.h"
#include "common/settings/SettingsContainer.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

using namespace Wavoret::Testing;
using Wavoret::Api::Requests::ApiRequestsSettings;
using Wavoret::Common::FolderWorker;
using Wavoret::Common::Settings::SettingsContainer;
using Wavoret::Shared::SettingsInitializer;

namespace {

// A setting as key and text. The same type is used to store values before a launch and to state
// what is expected after it.
struct Entry {
    QString key;
    QString value;
};

// The settings folder is removed before and after each test, so a test begins like a first launch
// unless it stores something itself.
class SettingsInitializerTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        RemoveSettingsFolder();
    }

    void TearDown() override
    {
        // The folder goes before the base is torn down, the reverse of the order in SetUp, while
        // the paths still lead to the same place.
        RemoveSettingsFolder();
        TempHomeTest::TearDown();
    }

    static QString HistoryFile() { return FolderWorker::EpisodeHistoryFilePath(); }
    // The folder is derived from the history file's path, so the two cannot drift apart if that
    // path changes.
    static QString SettingsFolder() { return QFileInfo(HistoryFile()).absolutePath(); }

    // One test puts a plain file where the folder belongs, so both kinds are removed. The call
    // that does not fit what is there has no effect, and the results are ignored because nothing
    // may be there at all.
    static void RemoveSettingsFolder()
    {
        QDir(SettingsFolder()).removeRecursively();
        QFile::remove(SettingsFolder());
    }

    // The launch steps of this class, in their order.
    static void Launch()
    {
        const SettingsInitializer initializer;
        // ASSERT leaves Launch alone, not the test that called it, so that test still runs its own
        // checks after a failed step.
        ASSERT_TRUE(RunTask(initializer.InitializeDefaultSettings()));
        ASSERT_TRUE(RunTask(initializer.InitializeDefaultFiles()));
    }

    static void ExpectStored(const std::vector<Entry> &entries)
    {
        for (const Entry &entry : entries) {
            const QVariant stored = SettingsContainer::Current()->Value(entry.key);
            // Validity needs its own check: a missing value converts to an empty string, which
            // would pass for PodcastSecondaryLanguage, whose expected value is empty.
            EXPECT_TRUE(stored.isValid()) << entry.key.toStdString() << " is missing";
            EXPECT_EQ(stored.toString(), entry.value) << entry.key.toStdString();
        }
    }
};

TEST_F(SettingsInitializerTest, FirstLaunchWritesEveryDefaultAndAnEmptyHistoryFile)
{
    Launch();

    ExpectStored({{"VolumeValue", "100"},
                  {"LayoutStyle", "SpacedTiles"},
                  {"PodcastMediaType", "all"},
                  {"PodcastPrimaryLanguage", "en"},
                  {"PodcastSecondaryLanguage", ""},
                  {"IsPodcastSecondaryLanguageInUse", "0"},
                  {"MinimumLengthOfRecordedSong", "35"},
                  {"UseMinimumLengthOfRecordedSong", "1"}});
    // The history must exist as a file with no bytes in it. Checking the bytes alone would leave
    // open whether it is a file.
    EXPECT_TRUE(QFileInfo(HistoryFile()).isFile());
    EXPECT_EQ(ReadBytes(HistoryFile()), QByteArray());
    // the folder check ran after the defaults
    EXPECT_TRUE(QFileInfo(Music() + QStringLiteral("/Wavoret Podcasts")).isDir());
}

TEST_F(SettingsInitializerTest, LaterLaunchKeepsValuesAndTheHistoryAndFillsEmptyValues)
{
    // The filled values differ from the defaults, such as volume 40 against 100, so a launch that
    // overwrote them would be noticed. The blank ones belong to settings whose default is not
    // blank, so that filling them can be seen.
    const std::vector<Entry> before{{"VolumeValue", "40"},
                                    {"LayoutStyle", ""},
                                    {"PodcastMediaType", "video"},
                                    {"PodcastPrimaryLanguage", ""},
                                    {"PodcastSecondaryLanguage", "de"},
                                    {"IsPodcastSecondaryLanguageInUse", "1"},
                                    {"MinimumLengthOfRecordedSong", ""},
                                    {"UseMinimumLengthOfRecordedSong", "0"}};
    for (const Entry &entry : before) {
        StoreSetting(entry.key, entry.value);
    }
    // The history has content, so a launch that created the file again or cut it to nothing would
    // fail the byte comparison at the end.
    const QByteArray history = "{\"episodeUID\":\"e-1\"}\n";
    WriteText(HistoryFile(), history);

    Launch();

    ExpectStored({{"VolumeValue", "40"},
                  {"LayoutStyle", "SpacedTiles"},
                  {"PodcastMediaType", "video"},
                  {"PodcastPrimaryLanguage", "en"},
                  {"PodcastSecondaryLanguage", "de"},
                  {"IsPodcastSecondaryLanguageInUse", "1"},
                  {"MinimumLengthOfRecordedSong", "35"},
                  {"UseMinimumLengthOfRecordedSong", "0"}});
    EXPECT_EQ(ReadBytes(HistoryFile()), history);
}

TEST_F(SettingsInitializerTest, RequestSettingsTakeTheStreamFiltersAndTheFormatTable)
{
    // Pairs a stored setting with the getter of the request settings that must return it after the
    // copy.
    struct Filter {
        Entry stored;
        QString (*copy)();
    };
    const std::vector<Filter> filters{{{"Mp3StreamMinQuality", "192"}, &ApiRequestsSettings::Mp3StreamMinQuality},
                                      {{"AacStreamMinQuality", "64"}, &ApiRequestsSettings::AacStreamMinQuality},
                                      {{"ShowOnlyBestStreams", "0"}, &ApiRequestsSettings::ShowOnlyBestStreams},
                                      {{"ShowBlacklistedStations", "0"}, &ApiRequestsSettings::ShowBlacklistedStations},
                                      {{"StreamSettingsDefault", "0"}, &ApiRequestsSettings::StreamSettingsDefault},
                                      {{"StreamSettingsAll", "1"}, &ApiRequestsSettings::StreamSettingsAll},
                                      {{"StreamSettingsCustom", "1"}, &ApiRequestsSettings::StreamSettingsCustom}};
    for (const Filter &filter : filters) {
        StoreSetting(filter.stored.key, filter.stored.value);
    }
    // The stored states of the two formats and the format text they must lead to.
    struct Formats {
        const char *mp3;  // null: no stored value, the getter's "1" applies
        const char *aac;
        QString format;
    };
    // The list narrows to one format just when one state is "1" and the other "0". The other pairs
    // here ask for both: "0" with "0", and also "2" with "1". In the row with null, mp3 counts as
    // "1", so with aac at "0" the result is "mp3".
    const std::vector<Formats> table{{"1", "1", "mp3,aac"}, {"1", "0", "mp3"},     {"0", "1", "aac"},
                                     {"0", "0", "mp3,aac"}, {nullptr, "0", "mp3"}, {"2", "1", "mp3,aac"}};
    for (const Formats &row : table) {
        // The store is shared by the rows, so the value left by the row before has to be
        // overwritten even when this row has none.
        StoreSetting(QStringLiteral("Mp3StreamFormatState"), row.mp3 ? QString::fromLatin1(row.mp3) : QString());
        StoreSetting(QStringLiteral("AacStreamFormatState"), QString::fromLatin1(row.aac));

        // The request settings are a copy, so they follow the store only after this call and it is
        // repeated for each row. A temporary object is enough because the results are read through
        // static getters.
        SettingsInitializer().InitializeApiSettings();

        const QString states = QStringLiteral("%1/%2").arg(QLatin1String(row.mp3 ? row.mp3 : "none"), QLatin1String(row.aac));
        EXPECT_EQ(ApiRequestsSettings::StreamFormat(), row.format) << states.toStdString();
        // The state is copied as it was read: "2" stays "2", and the missing value arrives as "1".
        EXPECT_EQ(ApiRequestsSettings::Mp3StreamFormatState(), QLatin1String(row.mp3 ? row.mp3 : "1"));
        EXPECT_EQ(ApiRequestsSettings::AacStreamFormatState(), QLatin1String(row.aac));
    }
    // Checked after the last row, so the filters must also have survived the repeated copying.
    for (const Filter &filter : filters) {
        EXPECT_EQ(filter.copy(), filter.stored.value) << filter.stored.key.toStdString();
    }
}

TEST_F(SettingsInitializerTest, UnusableStorageGivesFalseAndTheLaunchGoesOn)
{
    // Something of the wrong kind at a path the settings need. The folder flag says whether a
    // folder or a file is put there.
    struct Obstacle {
        const char *name;
        QString path;
        bool folder;
    };
    for (const Obstacle &obstacle : {Obstacle{"a file in place of the folder", SettingsFolder(), false},
                                     Obstacle{"a folder in place of the file", HistoryFile(), true}}) {
        // Clears the obstacle of the row before. Otherwise the file in place of the folder would
        // still be there when the second row creates its path.
        RemoveSettingsFolder();
        if (obstacle.folder) {
            ASSERT_TRUE(QDir().mkpath(obstacle.path));
        } else {
            WriteText(obstacle.path, "not a folder");
        }
        const SettingsInitializer initializer;

        // The optional must hold false: the creation has to finish and report the failure, not
        // break off.
        EXPECT_EQ(RunTask(initializer.CreateFilesForSettings()), std::optional<bool>(false)) << obstacle.name;
        // The same obstacle is still in place here, and the launch step has to get past it.
        EXPECT_TRUE(RunTask(initializer.InitializeDefaultFiles())) << obstacle.name;
    }
}

} // namespace
