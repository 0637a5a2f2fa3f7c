/*
 * Keeps the list of recorded files in step with the two recording folders, deletes files after
 * asking the user, and searches the folders by name. An update scans both folders, reuses the
 * items already listed, then merges, sorts and hands the result to ApplyScan, which changes the
 * list in one go without waiting. Deleting ends in the same update, so rows go by what the folders
 * hold. Coroutines that use members after a wait first check that the viewer still exists.
 */
#include "RecordedStreamsViewer.h"

#include "api/broadcast/BroadcastHelper.h"
#include "common/Localization.h"
#include "common/PoolWork.h"
#include "common/logs/ImprovedLogger.h"
#include "model/ForQml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <array>

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {

using Common::Localization;
using Kind = RecordViewerHelper::Kind;

namespace {

// Used by both the scan and the search, so the two agree on what a recording is. ListFiles
// compares with the dot included.
const QStringList RECORDING_EXTENSIONS{QStringLiteral(".mp3"), QStringLiteral(".aac")};

QString PathOf(const std::shared_ptr<Types::Local::BroadcastLocalListItem> &item)
{
    return item->file()->fullPath();
}

QString Text(const char *key)
{
    return Localization::GetString(QLatin1String(key));
}

} // namespace

RecordedStreamsViewer::RecordedStreamsViewer(NavigationLinks::MessageDialog showMessageDialog)
    : showMessageDialog(std::move(showMessageDialog))
{
}

RecordedStreamsViewer::BlockParametersModel *RecordedStreamsViewer::qml_BlockParameters() const
{
    return Wavoret::Model::ForQml(blockParameters);
}

RecordedStreamsViewer::Items RecordedStreamsViewer::MixedFiles() const
{
    Items items;
    // The downcast relies on the list holding nothing but local items, which is what ApplyScan
    // inserts.
    for (int row = 0; row < mixedFilesList.rowCount(); ++row)
        items.append(std::static_pointer_cast<BroadcastLocalListItem>(mixedFilesList.At(row)));
    return items;
}

QCoro::Task<> RecordedStreamsViewer::RefreshRecordedList()
{
    co_await UpdateSlicedFilesList();
}

// Uses no member of the viewer, so it can run on after the viewer is gone. The map is taken by
// value to stay valid across the waits.
QCoro::Task<RecordedStreamsViewer::Items>
RecordedStreamsViewer::ScanFolder(Kind kind, QHash<QString, std::shared_ptr<BroadcastLocalListItem>> listed)
{
    Items items;
    const QString folder = co_await RecordViewerHelper::GetRecordingFolders(kind.placeType);
    if (folder.isEmpty())
        co_return items;
    const QStringList files = co_await RecordViewerHelper::ListFiles(folder, RECORDING_EXTENSIONS);
    for (const QString &path : files) {
        // each new song rescans the folders: only files not listed yet are read
        if (const auto known = listed.value(path)) {
            // The item is passed on as it is: tags changed in a file that is already listed are
            // not read again.
            items.append(known);
            continue;
        }
        const RecordViewerHelper::StoredFile storedFile = co_await RecordViewerHelper::ReadStoredFile(path, nullptr);
        auto item = RecordViewerHelper::CreateItem(storedFile, kind);
        const auto &tags = storedFile.tags;
        // Both parts are needed for "Artist - Title"; otherwise the file's name from CreateItem
        // stays.
        if (tags && !tags->Artist.isEmpty() && !tags->Title.isEmpty())
            item->file()->set_displayName(tags->Artist + QStringLiteral(" - ") + tags->Title);
        items.append(std::move(item));
    }
    co_return items;
}

QCoro::Task<> RecordedStreamsViewer::UpdateSlicedFilesList()
{
    QPointer<RecordedStreamsViewer> self(this);
    QHash<QString, std::shared_ptr<BroadcastLocalListItem>> listed;
    // Taken before the waits and used only to spare reading. ApplyScan looks at the list afresh,
    // as it may have changed by then.
    for (const auto &item : MixedFiles())
        listed.insert(PathOf(item), item);
    Items found = co_await ScanFolder(RecordViewerHelper::CUT_SONGS, listed);
    const Items continual = co_await ScanFolder(RecordViewerHelper::CONTINUOUS_RECORDINGS, listed);
    if (!self)
        co_return;
    found += continual;
    // one entry per file: a folder chosen for both kinds lists its files as cut songs
    Items sorted;
    QSet<QString> paths;
    for (const auto &item : std::as_const(found)) {
        // The first entry of a path wins, and cut songs come first in the merged list.
        if (!paths.contains(PathOf(item))) {
            paths.insert(PathOf(item));
            sorted.append(item);
        }
    }
    // Stable, so files with equal dates keep the order of the scan, cut songs before continuous
    // recordings.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a->file()->dateCreated() < b->file()->dateCreated();
    });
    // Nothing is awaited from here on: an update that overlapped this one has changed the list wholly
    // before or wholly after.
    ApplyScan(sorted);
}

// Changes only the differences, so rows of files that remain keep their items. Rows are matched by
// path, not by pointer: two overlapping updates can each have made an item for the same new file,
// and only one may be listed.
void RecordedStreamsViewer::ApplyScan(const Items &sorted)
{
    const Items current = MixedFiles();
    QSet<QString> sortedPaths;
    QSet<QString> currentPaths;
    for (const auto &item : sorted)
        sortedPaths.insert(PathOf(item));
    for (const auto &item : current)
        currentPaths.insert(PathOf(item));
    for (const auto &item : current) {
        if (sortedPaths.contains(PathOf(item)))
            continue;
        // The row is looked up anew because each removal shifts those below. With A, B, C listed
        // and only C found, A goes from row 0 and B is then at row 0 too, not 1.
        const Items now = MixedFiles();
        mixedFilesList.Remove(static_cast<int>(now.indexOf(item)));
    }
    // oldest first, each on top: the newest ends up first
    for (const auto &item : sorted) {
        if (!currentPaths.contains(PathOf(item)))
            mixedFilesList.Insert(0, item);
    }
    auto numbered = Wavoret::Model::NewRecordList<Types::Base::BroadcastBaseItem>();
    for (const auto &item : MixedFiles())
        numbered->append(item);
    // Runs once the rows are settled and over all of them, since every insertion at the top shifts
    // the rest.
    Api::Broadcast::BroadcastHelper::NumerateTheItems(numbered);
    Q_EMIT PropertyChanged(QStringLiteral("MixedFilesList"));
    Q_EMIT MixedFilesListChanged();
    blockParameters->set_ItemsInBlock(mixedFilesList.rowCount());
}

// The result tells whether the file belongs to this kind's folder, not whether it was deleted: a
// refusal by the user and a failed removal also give true. False lets DeleteItem try the next
// kind.
QCoro::Task<bool> RecordedStreamsViewer::DeleteFrom(Kind kind, QString path, QString title)
{
    const QString folder = co_await RecordViewerHelper::GetRecordingFolders(kind.placeType);
    const QFileInfo file(path);
    // The file must lie directly in the folder; one in a subfolder is turned down.
    if (folder.isEmpty() || path.isEmpty() || !file.exists() || QDir(file.absolutePath()) != QDir(folder))
        co_return false;
    QPointer<RecordedStreamsViewer> self(this);
    // Stays 0 when there is no dialog to ask with, so nothing is deleted without a confirmation.
    int choice = 0;
    if (showMessageDialog) {
        // The copy keeps the callback alive while the dialog is open, even if the viewer is
        // destroyed meanwhile.
        const NavigationLinks::MessageDialog ask = showMessageDialog;
        // The answer is a position in this list: 1 is the delete button, which the test below
        // relies on.
        QStringList commands{Text("dialog_cancelButton"), Text("recordedViewer_deleteButton")};
        QString question = Text("recordedViewer_delete_Text").arg(RecordViewerHelper::DisplayName(path));
        // dismissing the dialog keeps the file
        choice = co_await ask(std::move(title), std::move(question), std::move(commands), 1, 0);
    }
    if (choice != 1 || !self)
        co_return true;
    auto remove = [path] { return QFile::remove(path); };
    const bool removed = co_await Common::PoolWork::Run(std::move(remove));
    if (!removed)
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("RecordedStreamsViewer : DeleteItem"), path + QStringLiteral(" : the file cannot be deleted")});
    // Also done after a failed removal, so the list shows what is really on disk. If the viewer
    // has gone, the deletion still counts and only the refresh is dropped.
    if (self)
        co_await UpdateSlicedFilesList();
    co_return true;
}

QCoro::Task<> RecordedStreamsViewer::DeleteItem(std::shared_ptr<BroadcastLocalListItem> item)
{
    // A missing item or file gives an empty path, which both DeleteFrom calls turn down, so the
    // user gets the message that there is no file.
    const QString path = item && item->file() ? PathOf(item) : QString();
    QPointer<RecordedStreamsViewer> self(this);
    QString cutTitle = Text("recordedViewer_deleteCutSong_Title");
    const bool cut = co_await DeleteFrom(RecordViewerHelper::CUT_SONGS, path, std::move(cutTitle));
    if (cut || !self)
        co_return;
    QString streamTitle = Text("recordedViewer_deleteStream_Title");
    const bool continual = co_await DeleteFrom(RecordViewerHelper::CONTINUOUS_RECORDINGS, path, std::move(streamTitle));
    if (continual || !self)
        co_return;
    if (showMessageDialog) {
        const NavigationLinks::MessageDialog tell = showMessageDialog;
        QString title = Text("recordedViewer_noFile_Title");
        QString content = Text("recordedViewer_noFile_Text");
        QStringList commands{Text("dialog_okButton")};
        co_await tell(std::move(title), std::move(content), std::move(commands), 0, 0);
    }
    // Drops the row of a file that has disappeared from its folder.
    if (self)
        co_await UpdateSlicedFilesList();
}

// Appends the matches to the list passed in and returns it. Only matches found here count towards
// the limit: with 3 the search ends at the third, cut songs first, and with 0 or less there is no
// limit.
QCoro::Task<RecordedStreamsViewer::Items> RecordedStreamsViewer::SearchByQueryFromRecordedFiles(QString query,
                                                                                               Items searchFilesList,
                                                                                               int tileCountDivider)
{
    int count = 0;
    const std::array<Kind, 2> kinds{RecordViewerHelper::CUT_SONGS, RecordViewerHelper::CONTINUOUS_RECORDINGS};
    for (const Kind &kind : kinds) {
        const QString folder = co_await RecordViewerHelper::GetRecordingFolders(kind.placeType);
        if (folder.isEmpty())
            continue;
        const QStringList files = co_await RecordViewerHelper::ListFiles(folder, RECORDING_EXTENSIONS);
        for (const QString &path : files) {
            // The name is tested before anything is read, so only matching files cost a read of
            // duration and tags. An empty query matches every file.
            if (!RecordViewerHelper::DisplayName(path).contains(query, Qt::CaseInsensitive))
                continue;
            auto item = co_await RecordViewerHelper::CreteLocalListItem(path, kind, nullptr);
            searchFilesList.append(std::move(item));
            ++count;
            if (tileCountDivider > 0 && count >= tileCountDivider)
                co_return searchFilesList;
        }
    }
    co_return searchFilesList;
}

} // namespace Wavoret::Shared::ViewModel::RecordingTabViewModel
