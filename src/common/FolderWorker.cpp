/*
 * Resolves each kind of folder through a Role, a record that binds a default folder name to its
 * settings and state. Find and Check share one path: look up the stored token, and if its folder
 * is unusable, register the default folder afresh and try again, then report. Register is the one
 * place that changes a role's path and token. Most public methods just pick a role and run such a
 * helper on the pool. CleanTemporaryFiles also rescues interrupted continuous recordings before it
 * deletes leftovers.
 */
#include "FolderWorker.h"

#include "Core.h"
#include "IWavoretClient.h"
#include "NameCleaner.h"
#include "PoolWork.h"
#include "ResumeContext.h"
#include "logs/ImprovedLogger.h"
#include "platform/FolderAccessList.h"
#include "settings/ApplicationSettings.h"
#include "settings/LocalSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

namespace Wavoret::Common {

using Settings::ApplicationSettings;
using Platform::FolderAccessList;

namespace {

// The settings are reached through function pointers, so the same helpers serve all three roles.
// The role objects live as long as the process, which lets pool work hold plain pointers to them.
struct Role {
    const char *defaultFolder;
    QString (*path)();
    void (*setPath)(const QString &);
    QString (*token)();
    void (*setToken)(const QString &);
    // A file is temporary when its name contains one of these texts anywhere.
    const QStringList temporaryMarkers;
    // True from a reported failure until the role next works; atomic because pool threads set and
    // clear it.
    std::atomic<bool> reported{false};
};

Role cutSongs{"Wavoret Recorded Music",
              &ApplicationSettings::LocationRecordedTracks, &ApplicationSettings::SetLocationRecordedTracks,
              &ApplicationSettings::LocationRecordedTracksToken, &ApplicationSettings::SetLocationRecordedTracksToken,
              {QStringLiteral("aWRsaW5n"), QStringLiteral("dGVtcGN1dGZpbGU=")}};
// A continuous recording left under its temporary name is kept, not deleted (CONTINUE_MARKER).
Role continuous{"Wavoret Recorded Streams",
                &ApplicationSettings::LocationContinuousRecordings, &ApplicationSettings::SetLocationContinuousRecordings,
                &ApplicationSettings::LocationContinuousRecordingsToken,
                &ApplicationSettings::SetLocationContinuousRecordingsToken,
                {QStringLiteral("aWRsaW5n")}};
// No markers, as the cleaning does not visit the podcast folder.
Role podcasts{"Wavoret Podcasts",
              &ApplicationSettings::LocationPodcasts, &ApplicationSettings::SetLocationPodcasts,
              &ApplicationSettings::LocationPodcastsToken, &ApplicationSettings::SetLocationPodcastsToken,
              {}};

// Registrations of one role replace each other's tokens: one at a time.
std::mutex registerMutex;

// On Linux, creating a file in a folder takes both write and execute (search) permission, so both
// are checked.
bool IsUsable(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable() && info.isExecutable();
}

// Nobody awaits this task, so each exception must end here, in the log, or it would be lost.
QCoro::Task<> TellClient(IWavoretClient *client)
{
    const QString failure = QStringLiteral("FolderWorker : ShowWindowsLibraryError : EXCEPTION ");
    try {
        co_await client->ShowWindowsLibraryError();
    } catch (const std::exception &e) {
        Logs::ImprovedLogger::Instance().AddToLog({failure, QString::fromUtf8(e.what())});
    } catch (...) {
        Logs::ImprovedLogger::Instance().AddToLog({failure, {}});
    }
}

// Said once until the role works again, so a recorder asking per song does not repeat it.
void ReportUnusable(Role &role, const QString &operation)
{
    // exchange returns the old value, so of several threads failing at once just one goes on to
    // report.
    if (role.reported.exchange(true)) {
        return;
    }
    Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("FolderWorker : %1 : Error").arg(operation),
                                               QStringLiteral("no usable folder for \"%1\"").arg(QLatin1String(role.defaultFolder))});
    if (Core::WavoretClient() != nullptr) {
        // Callers run on the pool, while the dialog belongs to the main loop. The client is
        // fetched again there because it may have been withdrawn before the posted call runs.
        ResumeContext::MainLoop().Post([] {
            if (auto *client = Core::WavoretClient()) {
                TellClient(client);  // detached: the frame frees itself when the dialog closes
            }
        });
    }
}

// Turns the role's token into a folder that can be used right now. It changes no settings, so a
// folder that is briefly gone, such as an unplugged disk, keeps its token unless a fallback
// replaces it.
std::optional<QString> Lookup(Role &role)
{
    const QString token = role.token();
    if (token.isEmpty()) {
        return std::nullopt;
    }
    auto folder = FolderAccessList::Instance().GetFolder(token);
    if (!folder || !IsUsable(*folder)) {
        return std::nullopt;
    }
    // Success re-arms the report, so a later failure is told again.
    role.reported = false;
    return folder;
}

// Each failing check comes before the first setter, so a refused folder leaves path and token as
// they were.
bool Register(Role &role, const QString &folder)
{
    if (!IsUsable(folder)) {
        return false;
    }
    std::lock_guard lk(registerMutex);
    auto &list = FolderAccessList::Instance();
    const QString token = list.Add(folder);
    if (token.isEmpty()) {
        return false;
    }
    // Read before setToken overwrites it, and removed from the list only after the new token is
    // stored, so the setting does not name a removed entry in between.
    const QString replaced = role.token();
    role.setPath(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    role.setToken(token);
    if (!replaced.isEmpty()) {
        list.Remove(replaced);
    }
    role.reported = false;
    return true;
}

// Null means an unknown pair of types, which the caller answers with empty text and without a
// report.
bool Reset(Role &role)
{
    const QString root = FolderWorker().GetDefaultFolderDueToDeviceFamily();
    if (root.isEmpty()) {
        return false;
    }
    // mkpath also succeeds when the folder already exists, so resetting a role twice is harmless
    // to its files.
    const QString folder = QDir(root).filePath(QLatin1String(role.defaultFolder));
    return QDir().mkpath(folder) && Register(role, folder);
}

// One registration afresh at a time: a second one would drop the token that the first has just
// handed to callers looking the folder up.
std::mutex resetMutex;

// The registered folder, or the default one registered afresh; a second failure is reported.
QString Find(Role &role, const QString &operation)
{
    // The usual case ends here without taking a lock.
    if (auto folder = Lookup(role)) {
        return *folder;
    }
    {
        std::lock_guard lock(resetMutex);
        // Looked up again under the lock, since another thread may have restored the role while
        // this one waited; a second reset would then be needless.
        if (auto folder = Lookup(role)) {
            return *folder;
        }
        // Reset takes registerMutex inside resetMutex. Keep that order: code that held
        // registerMutex while asking for resetMutex could deadlock.
        if (Reset(role)) {
            if (auto folder = Lookup(role)) {
                return *folder;
            }
        }
    }
    ReportUnusable(role, operation);
    return {};
}

// Stricter than Find: the path setting must be filled in as well as the token, so a role with a
// valid token but no path is reset here. A successful Reset is enough, without another lookup.
bool Check(Role &role, const QString &operation)
{
    if (!role.path().isEmpty() && Lookup(role)) {
        return true;
    }
    {
        std::lock_guard lock(resetMutex);
        if ((!role.path().isEmpty() && Lookup(role)) || Reset(role)) {
            return true;
        }
    }
    ReportUnusable(role, operation);
    return false;
}

Role *RecordingRole(const QString &contentType, const QString &formatType)
{
    if (contentType != QLatin1String("radio")) {
        return nullptr;
    }
    if (formatType == QLatin1String("individual")) {
        return &cutSongs;
    }
    if (formatType == QLatin1String("continual")) {
        return &continuous;
    }
    return nullptr;
}

// Stops at the first file that cannot be removed, leaving those after it in place. With no markers
// nothing matches.
bool DeleteTemporaryFiles(const QString &folder, const QStringList &markers)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const bool temporary = std::any_of(markers.begin(), markers.end(), [&](const QString &m) { return name.contains(m); });
        if (temporary && !QFile::remove(dir.filePath(name))) {
            return false;
        }
    }
    return true;
}

// A continuous recording's temporary name is "~" + this marker + "-" + its result name in file-safe
// base64, or a digest of that where the whole would be too long for a file name.
const QString CONTINUE_MARKER = QStringLiteral("dGVtcGNvbnRpbnVlZmlsZQ==");

// The result name a continuous recording's temporary name holds. One that holds none (a digest)
// is named by the time it was last written, with the extension its bytes show: an MP3 recording
// begins with its tag.
QString ResultNameOf(const QFileInfo &file)
{
    const QString head = QLatin1Char('~') + CONTINUE_MARKER + QLatin1Char('-');
    if (file.fileName().startsWith(head)) {
        const auto decoded = QByteArray::fromBase64Encoding(
            file.fileName().mid(head.size()).toLatin1(),
            QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Converting to QString is what runs the decoder, so hasError() below has an answer only
        // after this line. A failed base64 decoding leaves the name empty, and its missing suffix
        // then leads to the fallback.
        const QString name = decoded ? QString(utf8(*decoded)) : QString();
        const QString suffix = QFileInfo(name).suffix();
        // The suffix is compared in exact case, so a decoded name ending in ".MP3" also takes the
        // fallback.
        if (!utf8.hasError() && (suffix == QLatin1String("mp3") || suffix == QLatin1String("aac"))) {
            return name;
        }
    }
    QFile audio(file.filePath());
    // A file that cannot be opened or is shorter than three bytes counts as AAC.
    const bool mp3 = audio.open(QIODevice::ReadOnly) && audio.read(3) == "ID3";
    return QStringLiteral("Recording %1.%2")
        .arg(file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")),
             mp3 ? QStringLiteral("mp3") : QStringLiteral("aac"));
}

// What a run that ended without stopping its recording had recorded is kept under the name a stop
// would have given it, or a free one beside it.
bool KeepInterruptedRecordings(const QString &folder, QStringList *kept)
{
    // The list is taken before the loop starts, so files renamed on the way are not visited again.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!file.fileName().contains(CONTINUE_MARKER)) {
            continue;
        }
        // Used only to split the name: "Show.12.mp3" gives the base "Show.12" and the suffix
        // "mp3". Any directory part is dropped, so the result stays in this folder.
        const QFileInfo result(ResultNameOf(file));
        const QString target = NameCleaner::FreePath(folder, result.completeBaseName(), u'.' + result.suffix());
        // QFile::rename does not overwrite, so a target that appeared since FreePath chose it
        // makes this fail instead of being lost. Names already added to kept stay there.
        if (!QFile::rename(file.filePath(), target)) {
            return false;
        }
        if (kept != nullptr) {
            kept->append(QFileInfo(target).fileName());
        }
    }
    return true;
}

} // namespace

QString FolderWorker::GetDefaultFolderDueToDeviceFamily() const
{
    // Can be empty when the system names no cache location; Reset and the log folder both check
    // for that.
    if (Settings::LocalSettings::DeviceFamily() == DeviceFamily::XBOX) {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QDir::homePath() + QStringLiteral("/Music") : music;
}

QCoro::Task<QString> FolderWorker::GetFolderForRecording(QString contentType, QString formatType) const
{
    Role *role = RecordingRole(contentType, formatType);
    if (role == nullptr) {
        co_return QString();
    }
    // The lambda may stand inside co_await because it captures just a pointer, whose destruction
    // does nothing.
    co_return co_await PoolWork::Run([role] { return Find(*role, QStringLiteral("GetFolderForRecording")); });
}

QCoro::Task<QString> FolderWorker::GetFolderForPodcastDownloading(QString contentType, QString formatType) const
{
    if (contentType != QLatin1String("podcast") || formatType != QLatin1String("individual")) {
        co_return QString();
    }
    co_return co_await PoolWork::Run([] { return Find(podcasts, QStringLiteral("GetFolderForPodcastDownloading")); });
}

// The log folder has no role: it has no token and no setting, and a failure yields empty text
// without a report to the client.
QCoro::Task<QString> FolderWorker::GetFolderForLogging() const
{
    const QString root = GetDefaultFolderDueToDeviceFamily();
    // Named, not written inside co_await: g++ 12 destroys a capturing lambda made there twice.
    auto find = [root] {
        const QString folder = QDir(root).filePath(QStringLiteral("Wavoret Logs"));
        // The conditional covers the whole chain, and the test of root comes first so that no
        // folder is made relative to the current directory.
        return !root.isEmpty() && QDir().mkpath(folder) && IsUsable(folder) ? folder : QString();
    };
    co_return co_await PoolWork::Run(std::move(find));
}

QString FolderWorker::EpisodeHistoryFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Settings/")
           + QLatin1String(EPISODE_HISTORY_FILE);
}

QCoro::Task<QString> FolderWorker::GetEpisodeHistoryFile() const
{
    co_return co_await PoolWork::Run([] {
        const QString file = EpisodeHistoryFilePath();
        // A folder of that name or an unreadable file counts as no history.
        const QFileInfo info(file);
        return info.isFile() && info.isReadable() ? file : QString();
    });
}

QCoro::Task<bool> FolderWorker::ResetTrackFolder() const
{
    co_return co_await PoolWork::Run([] { return Reset(cutSongs); });
}

QCoro::Task<bool> FolderWorker::ResetContinuousFolder() const
{
    co_return co_await PoolWork::Run([] { return Reset(continuous); });
}

QCoro::Task<bool> FolderWorker::ResetPodcastFolder() const
{
    co_return co_await PoolWork::Run([] { return Reset(podcasts); });
}

// Unlike the coroutines, the three setters run on the caller's thread, and may wait there for a
// registration in progress.
bool FolderWorker::SetTrackFolder(const QString &folder) const
{
    return Register(cutSongs, folder);
}

bool FolderWorker::SetContinuousFolder(const QString &folder) const
{
    return Register(continuous, folder);
}

bool FolderWorker::SetPodcastFolder(const QString &folder) const
{
    return Register(podcasts, folder);
}

QCoro::Task<bool> FolderWorker::CheckForCutFolderExisting() const
{
    co_return co_await PoolWork::Run([] { return Check(cutSongs, QStringLiteral("CheckForCutFolderExisting")); });
}

QCoro::Task<bool> FolderWorker::CheckForContinueFolderExisting() const
{
    co_return co_await PoolWork::Run([] { return Check(continuous, QStringLiteral("CheckForContinueFolderExisting")); });
}

QCoro::Task<bool> FolderWorker::CheckForPodcastFolderExisting() const
{
    co_return co_await PoolWork::Run([] { return Check(podcasts, QStringLiteral("CheckForPodcastFolderExisting")); });
}

// Runs the checks one after another and drops their results: each check does its own fallback and
// report, so one failing role does not keep the next from being checked.
QCoro::Task<> FolderWorker::CheckForFolderExisting() const
{
    co_await CheckForCutFolderExisting();
    co_await CheckForContinueFolderExisting();
    co_await CheckForPodcastFolderExisting();
}

// keptRecordings is filled from a pool thread, so it must outlive the task and be left alone until
// the task ends.
QCoro::Task<bool> FolderWorker::CleanTemporaryFiles(QStringList *keptRecordings) const
{
    co_return co_await PoolWork::Run([keptRecordings] {
        for (Role *role : {&cutSongs, &continuous}) {
            const QString folder = Find(*role, QStringLiteral("CleanTemporaryFiles"));
            // Keeping comes before deleting, so a continuous recording whose name also contains a
            // deletion marker is renamed first. The first failure ends the run: trouble with the
            // cut songs leaves the continuous folder untouched.
            if (folder.isEmpty() || (role == &continuous && !KeepInterruptedRecordings(folder, keptRecordings))
                || !DeleteTemporaryFiles(folder, role->temporaryMarkers)) {
                return false;
            }
        }
        return true;
    });
}

} // namespace Wavoret::Common
