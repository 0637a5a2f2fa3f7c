#pragma once
// The recording tab's "recorded" block: the songs cut from stations and the continuous recordings,
// from the top level of their two folders, in one list with the newest on top. Each update changes
// the list in place (the view keeps the rows that stay), deletion asks the user first, and a search
// looks through the files' names.
//
// A recording is its file: two recordings of one song are two entries. Files are read on the pool;
// the list lives and changes on the user interface thread.

#include "RecordViewerHelper.h"

#include "modules/model/recordingtab/BlockParametersModel.h"
#include "viewmodels/navigation/NavigationLinks.h"

#include "model/RecordListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {

class RecordedStreamsViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::Model::RecordingTabModel::BlockParametersModel *BlockParameters READ qml_BlockParameters
                   NOTIFY BlockParametersChanged)
    Q_PROPERTY(Wavoret::Model::RecordListModel *MixedFilesList READ qml_MixedFilesList NOTIFY MixedFilesListChanged)

public:
    using BroadcastLocalListItem = Types::Local::BroadcastLocalListItem;
    using Items = QList<std::shared_ptr<BroadcastLocalListItem>>;
    using BlockParametersModel = Model::RecordingTabModel::BlockParametersModel;

    // showMessageDialog: how the user is asked; without it nothing is deleted.
    explicit RecordedStreamsViewer(NavigationLinks::MessageDialog showMessageDialog = {});

    const std::shared_ptr<BlockParametersModel> &BlockParameters() const { return blockParameters; }
    // The entries as the list shows them, top first.
    Items MixedFiles() const;
    Wavoret::Model::RecordListModel &MixedFilesList() { return mixedFilesList; }

    QCoro::Task<> RefreshRecordedList();
    // Both folders anew: files gone leave the list, new files go on top, the others keep their place.
    QCoro::Task<> UpdateSlicedFilesList();
    // After the user's yes the file is deleted for good; then the list is scanned again.
    QCoro::Task<> DeleteItem(std::shared_ptr<BroadcastLocalListItem> item);
    // Cut songs, then continuous recordings, whose file name holds the query in any case, appended to
    // searchFilesList; at most tileCountDivider of them when it is above 0.
    QCoro::Task<Items> SearchByQueryFromRecordedFiles(QString query, Items searchFilesList, int tileCountDivider);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void BlockParametersChanged();
    void MixedFilesListChanged();

private:
    // The folder's recordings; a file already listed keeps its item, unread.
    static QCoro::Task<Items> ScanFolder(RecordViewerHelper::Kind kind, QHash<QString, std::shared_ptr<BroadcastLocalListItem>> listed);
    // True when the item's file was in the kind's folder: the user was asked, and it may be gone.
    QCoro::Task<bool> DeleteFrom(RecordViewerHelper::Kind kind, QString path, QString title);
    void ApplyScan(const Items &sorted);
    BlockParametersModel *qml_BlockParameters() const;
    Wavoret::Model::RecordListModel *qml_MixedFilesList() { return &mixedFilesList; }

    NavigationLinks::MessageDialog showMessageDialog;
    std::shared_ptr<BlockParametersModel> blockParameters = std::make_shared<BlockParametersModel>();
    Wavoret::Model::RecordListModel mixedFilesList{BroadcastLocalListItem::staticMetaObject};
};

} // namespace Wavoret::Shared::ViewModel::RecordingTabViewModel
