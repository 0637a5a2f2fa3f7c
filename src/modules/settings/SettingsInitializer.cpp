/*
 * Prepares settings and files at start. Empty application settings are filled from a table of
 * defaults, the stream settings are then copied into ApiRequestsSettings, and the episode history
 * file is created separately if missing. Values that are already set and existing file contents
 * are kept, so running it again is harmless to them.
 */
#include "SettingsInitializer.h"

#include "api/requests/ApiRequestsSettings.h"
#include "common/FolderWorker.h"
#include "common/PoolWork.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/ApplicationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace Wavoret::Shared {

using Api::Requests::ApiRequestsSettings;
using Common::Settings::ApplicationSettings;

namespace {

// Pairs a setting's accessors with its default, so that one loop can treat all rows alike.
struct Default {
    QString (*get)();
    void (*set)(const QString &);
    QString value;
};

// In the order they are written. Empty text is replaced like a missing value: for the secondary
// language, whose default is empty, that leaves an empty value as it was.
const std::array<Default, 8> &Defaults()
{
    // The size must match the number of rows: a spare entry would hold null function pointers,
    // which the loop would call.
    static const std::array<Default, 8> defaults{{
        {&ApplicationSettings::VolumeValue, &ApplicationSettings::SetVolumeValue, QStringLiteral("100")},
        {&ApplicationSettings::LayoutStyle, &ApplicationSettings::SetLayoutStyle, QStringLiteral("SpacedTiles")},
        {&ApplicationSettings::PodcastMediaType, &ApplicationSettings::SetPodcastMediaType, QStringLiteral("all")},
        {&ApplicationSettings::PodcastPrimaryLanguage, &ApplicationSettings::SetPodcastPrimaryLanguage,
         QStringLiteral("en")},
        {&ApplicationSettings::PodcastSecondaryLanguage, &ApplicationSettings::SetPodcastSecondaryLanguage,
         QStringLiteral("")},
        {&ApplicationSettings::IsPodcastSecondaryLanguageInUse, &ApplicationSettings::SetIsPodcastSecondaryLanguageInUse,
         QStringLiteral("0")},
        {&ApplicationSettings::MinimumLengthOfRecordedSong, &ApplicationSettings::SetMinimumLengthOfRecordedSong,
         QStringLiteral("35")},
        {&ApplicationSettings::UseMinimumLengthOfRecordedSong, &ApplicationSettings::SetUseMinimumLengthOfRecordedSong,
         QStringLiteral("1")},
    }};
    return defaults;
}

// Empty text when the file exists afterwards, else what went wrong.
QString OpenOrCreate(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("cannot create the folder %1").arg(folder);
    }
    // Nothing is written; the file closes when history goes out of scope.
    QFile history(file);
    // ReadWrite creates a missing file and never truncates an existing one.
    if (!history.open(QIODevice::ReadWrite)) {
        return QStringLiteral("cannot open %1: %2").arg(file, history.errorString());
    }
    return {};
}

} // namespace

QCoro::Task<> SettingsInitializer::InitializeDefaultSettings() const
{
    co_await InitializeDefaultApplicationSettings();
    InitializeApiSettings();
}

QCoro::Task<> SettingsInitializer::InitializeDefaultFiles() const
{
    // A failure to open the file is logged by the callee, so its result is dropped here and the
    // start goes on.
    co_await CreateFilesForSettings();
}

QCoro::Task<> SettingsInitializer::InitializeDefaultApplicationSettings() const
{
    for (const Default &row : Defaults()) {
        // An empty volume becomes "100", while a stored "40" stays.
        if (row.get().isEmpty()) {
            row.set(row.value);
        }
    }
    co_await Common::FolderWorker().CheckForFolderExisting();
}

// None of the settings copied here has a row in Defaults(), so an unset one is passed on just as
// its getter gives it.
void SettingsInitializer::InitializeApiSettings() const
{
    ApiRequestsSettings::SetMp3StreamFormatState(ApplicationSettings::Mp3StreamFormatState());
    ApiRequestsSettings::SetAacStreamFormatState(ApplicationSettings::AacStreamFormatState());
    ApiRequestsSettings::SetMp3StreamMinQuality(ApplicationSettings::Mp3StreamMinQuality());
    ApiRequestsSettings::SetAacStreamMinQuality(ApplicationSettings::AacStreamMinQuality());
    ApiRequestsSettings::SetShowOnlyBestStreams(ApplicationSettings::ShowOnlyBestStreams());
    ApiRequestsSettings::SetShowBlacklistedStations(ApplicationSettings::ShowBlacklistedStations());
    ApiRequestsSettings::SetStreamSettingsDefault(ApplicationSettings::StreamSettingsDefault());
    ApiRequestsSettings::SetStreamSettingsAll(ApplicationSettings::StreamSettingsAll());
    ApiRequestsSettings::SetStreamSettingsCustom(ApplicationSettings::StreamSettingsCustom());
    // Reads from ApiRequestsSettings itself and not from the application settings, so keep it
    // after the setters above, whose values it may depend on.
    ApiRequestsSettings::SetStreamFormat(ApiRequestsSettings::GetStreamFormat());
}

QCoro::Task<bool> SettingsInitializer::CreateFilesForSettings() const
{
    // The path is fetched before the work moves to the pool, and the closure owns its copy. The
    // failure comes back as text, so logging happens after the await and not inside the file work.
    auto open = [file = Common::FolderWorker::EpisodeHistoryFilePath()] { return OpenOrCreate(file); };
    const QString failure = co_await Common::PoolWork::Run(std::move(open));
    if (!failure.isEmpty()) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("SettingsInitializer : CreateFilesForSettings : Error"), failure});
        co_return false;
    }
    co_return true;
}

} // namespace Wavoret::Shared
