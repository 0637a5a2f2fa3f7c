#pragma once
// The view model of the recording tab: holds the block viewers, refreshes them all or one of them,
// keeps the flag that tells the page whether there is anything to list, turns a local file into the
// navigation data that plays it at once, and lets the global search look into the recordings.
//
// Used on the user interface thread; the navigation module makes one per activation.

#include "RecordedStreamsViewer.h"

#include "viewmodels/NavigationTriple.h"
#include "viewmodels/navigation/NavigationLinks.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {

class RecordNavigationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::ViewModel::RecordingTabViewModel::RecordedStreamsViewer *RecordedViewer READ
                   qml_RecordedViewer CONSTANT)
    Q_PROPERTY(bool AtLeastOneItemExist READ AtLeastOneItemExist NOTIFY AtLeastOneItemExistChanged)

public:
    using Items = RecordedStreamsViewer::Items;

    // The root view model outlives every view model of the tab; links.ShowMessageDialog asks the user.
    RecordNavigationViewModel(WavoretViewModel &wavoretViewModel, const NavigationLinks &links);

    const std::shared_ptr<RecordedStreamsViewer> &RecordedViewer() const { return recordedViewer; }
    // True from the start until the first check.
    bool AtLeastOneItemExist() const { return atLeastOneItemExist; }
    // Raises on every set.
    void set_AtLeastOneItemExist(bool value);
    // From the end of the first complete refresh on.
    bool FirstTimeRefreshed() const { return firstTimeRefreshed; }

    // The blocks one after the other, then the check. A failing block leaves the rest and the flags.
    QCoro::Task<> RefreshAllParts();
    QCoro::Task<> UpdateRecordedStreams();
    void CheckForItemsExisting();

    // The navigation data that plays a local list item's file on the local file page; none for
    // another kind of item or one without a file.
    std::optional<NavigationTriple> LocalItemFastPlayNavigation(
        const std::shared_ptr<Types::Base::BroadcastBaseItem> &broadcastBaseItem) const;
    std::optional<NavigationTriple> LocalItemFastPlayNavigation(
        const std::shared_ptr<Types::Local::BroadcastLocalSingleFileEntity> &broadcastLocalSingleFileView) const;

    // The recordings whose file name holds the query.
    QCoro::Task<Items> SearchByQueryFromFiles(QString query, int tileCountDivider);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void AtLeastOneItemExistChanged();

private:
    RecordedStreamsViewer *qml_RecordedViewer() const;

    WavoretViewModel &wavoretViewModel;
    // The ongoing and downloaded blocks join here as they are built.
    std::shared_ptr<RecordedStreamsViewer> recordedViewer;
    bool atLeastOneItemExist = true;
    bool firstTimeRefreshed = false;
};

} // namespace Wavoret::Shared::ViewModel::RecordingTabViewModel
