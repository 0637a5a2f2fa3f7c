#pragma once
// The list of episode downloads kept in the download-history file, from which running transfers are
// picked up again after a restart. Every change rewrites the whole file; writes never overtake each other.

#include "model/living/DownloadingItem.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

namespace Wavoret::Downloader {

class HistoryDownloadingOperator : public QObject {
    Q_OBJECT
public:
    using Item = Types::LivingItems::DownloadingItem;
    using ItemList = QList<std::shared_ptr<Item>>;

    HistoryDownloadingOperator();

    ItemList HistoryDownloadingList() const;
    void set_HistoryDownloadingList(ItemList list);

    // Reads the file into the list; a missing, empty or unreadable file leaves the list as it was.
    QCoro::Task<> GetAllActualHistoryDownloading();
    void AddReadyDownloadHistoryList(std::shared_ptr<Item> historyItem);
    std::shared_ptr<Item> GetItemByDownloadingGuid(const QString &downloadGuid) const;
    void RemoveFromDownloadHistoryList(const QString &downloadGuid);
    void ClearDownloadingHistoryList();

Q_SIGNALS:
    void PropertyChanged(const QString &name);

private:
    struct FileWrites;

    // Takes the text of the whole list now (the caller holds the lock) and writes it on the pool.
    void ReSaveHistoryList();

    mutable QMutex lockObject;
    ItemList historyDownloadingList;
    std::shared_ptr<FileWrites> writes;
};

} // namespace Wavoret::Downloader
