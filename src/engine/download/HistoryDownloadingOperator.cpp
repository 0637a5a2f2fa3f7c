/*
 * Keeps the download history in memory and mirrors it to a file. Adding, removing and clearing
 * change the list under lockObject and, still under it, take the text and number of the next
 * write, which a pool job then carries out. Loading goes the other way and replaces the whole list
 * without writing it back. The items are shared pointers, so callers hold the same objects as the
 * list.
 */
#include "HistoryDownloadingOperator.h"

#include "common/FileWorker.h"
#include "common/FolderWorker.h"
#include "common/ObjectConverter.h"
#include "common/PoolWork.h"

#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace Wavoret::Downloader {

using Common::FileWorker;
using Common::FolderWorker;
using Common::ObjectConverter;

// Pool writes can start in any order: each carries its number, and one that finds a later text
// already written drops its own.
struct HistoryDownloadingOperator::FileWrites {
    // Held during a whole file write, so two pool jobs never write at once. It guards written,
    // while issued is guarded by the operator's lockObject.
    std::mutex writing;
    quint64 issued = 0;
    quint64 written = 0;
};

HistoryDownloadingOperator::HistoryDownloadingOperator()
    : writes(std::make_shared<FileWrites>())
{
}

HistoryDownloadingOperator::ItemList HistoryDownloadingOperator::HistoryDownloadingList() const
{
    QMutexLocker lock(&lockObject);
    return historyDownloadingList;
}

void HistoryDownloadingOperator::set_HistoryDownloadingList(ItemList list)
{
    {
        QMutexLocker lock(&lockObject);
        historyDownloadingList = std::move(list);
    }
    // Emitted after the lock is released: QMutex is not recursive, so a directly connected slot
    // that reads the list would deadlock otherwise.
    Q_EMIT PropertyChanged(QStringLiteral("HistoryDownloadingList"));
}

QCoro::Task<> HistoryDownloadingOperator::GetAllActualHistoryDownloading()
{
    const QString file = co_await FolderWorker().GetEpisodeHistoryFile();
    if (file.isEmpty())
        co_return;
    const QString text = co_await FileWorker().ReadFile(file);
    if (text.isEmpty())
        co_return;
    if (auto list = ObjectConverter::Deserialize<ItemList>(text))
        set_HistoryDownloadingList(std::move(*list));
}

void HistoryDownloadingOperator::AddReadyDownloadHistoryList(std::shared_ptr<Item> historyItem)
{
    QMutexLocker lock(&lockObject);
    historyDownloadingList.append(std::move(historyItem));
    ReSaveHistoryList();
}

std::shared_ptr<HistoryDownloadingOperator::Item> HistoryDownloadingOperator::GetItemByDownloadingGuid(
    const QString &downloadGuid) const
{
    QMutexLocker lock(&lockObject);
    for (const auto &item : historyDownloadingList) {
        if (item && item->DownloadGuid() == downloadGuid)
            return item;
    }
    return nullptr;
}

void HistoryDownloadingOperator::RemoveFromDownloadHistoryList(const QString &downloadGuid)
{
    QMutexLocker lock(&lockObject);
    // Null entries are skipped, and only the first match is removed. An unknown guid causes no
    // write.
    const auto found = std::find_if(historyDownloadingList.begin(), historyDownloadingList.end(),
        [&](const auto &item) { return item && item->DownloadGuid() == downloadGuid; });
    if (found == historyDownloadingList.end())
        return;
    historyDownloadingList.erase(found);
    ReSaveHistoryList();
}

void HistoryDownloadingOperator::ClearDownloadingHistoryList()
{
    QMutexLocker lock(&lockObject);
    historyDownloadingList.clear();
    ReSaveHistoryList();
}

void HistoryDownloadingOperator::ReSaveHistoryList()
{
    auto list = std::make_shared<ItemList>(historyDownloadingList);
    // Serialized here and not on the pool, because the copied list still shares its items with
    // callers who may change them.
    const QByteArray text = ObjectConverter::Serialize(list).toUtf8();
    const quint64 number = ++writes->issued;
    // The job holds its own reference to the write state, so it can finish after the operator is
    // gone.
    Common::PoolWork::Start(QStringLiteral("ReSaveHistoryList"), [state = writes, number, text] {
        std::lock_guard lock(state->writing);
        // If writes 1 and 2 are issued and 2 runs first, written is 2 and write 1 drops its older
        // text.
        if (number < state->written)
            return;
        // only the file the start-up made is written: a missing one stays missing
        const QString file = FolderWorker::EpisodeHistoryFilePath();
        if (!QFileInfo(file).isFile())
            return;
        FileWorker::WriteWholeFile(file, text);
        state->written = number;
    });
}

} // namespace Wavoret::Downloader
