/*
 * Connects the recording tab's page to the recorded files' viewer. A refresh waits for the viewer
 * to rescan its folders and then derives the page's flag from the number of rows, so the flag is
 * only as current as the last finished refresh. Fast play wraps a local file into an answer
 * addressed to the root view model, and a search is passed straight on to the viewer.
 */
#include "RecordNavigationViewModel.h"

#include "model/ForQml.h"
#include "model/base/BroadcastAnswer.h"

#include <QPointer>

namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {

using Types::Local::BroadcastLocalSingleFileEntity;

RecordNavigationViewModel::RecordNavigationViewModel(WavoretViewModel &wavoretViewModel, const NavigationLinks &links)
    : wavoretViewModel(wavoretViewModel),
      recordedViewer(std::make_shared<RecordedStreamsViewer>(links.ShowMessageDialog))
{
}

RecordedStreamsViewer *RecordNavigationViewModel::qml_RecordedViewer() const
{
    return Wavoret::Model::ForQml(recordedViewer);
}

void RecordNavigationViewModel::set_AtLeastOneItemExist(bool value)
{
    atLeastOneItemExist = value;
    Q_EMIT PropertyChanged(QStringLiteral("AtLeastOneItemExist"));
    Q_EMIT AtLeastOneItemExistChanged();
}

QCoro::Task<> RecordNavigationViewModel::RefreshAllParts()
{
    QPointer<RecordNavigationViewModel> self(this);
    // the viewer is held: the next activation may replace this view model meanwhile
    const std::shared_ptr<RecordedStreamsViewer> recorded = recordedViewer;
    co_await recorded->RefreshRecordedList();
    // The pointer turns null when this object is destroyed during the wait, and no member may be
    // touched then.
    if (!self)
        co_return;
    // The check comes before the flag: once FirstTimeRefreshed is true, AtLeastOneItemExist
    // already rests on a real count.
    CheckForItemsExisting();
    firstTimeRefreshed = true;
}

QCoro::Task<> RecordNavigationViewModel::UpdateRecordedStreams()
{
    QPointer<RecordNavigationViewModel> self(this);
    const std::shared_ptr<RecordedStreamsViewer> recorded = recordedViewer;
    co_await recorded->RefreshRecordedList();
    if (self)
        CheckForItemsExisting();
}

void RecordNavigationViewModel::CheckForItemsExisting()
{
    set_AtLeastOneItemExist(recordedViewer->MixedFilesList().rowCount() > 0);
}

std::optional<NavigationTriple> RecordNavigationViewModel::LocalItemFastPlayNavigation(
    const std::shared_ptr<Types::Base::BroadcastBaseItem> &broadcastBaseItem) const
{
    // The cast gives null both for a null item and for another kind of item, so one test covers
    // both.
    const auto local = std::dynamic_pointer_cast<Types::Local::BroadcastLocalListItem>(broadcastBaseItem);
    if (!local || !local->file())
        return std::nullopt;
    auto entity = std::make_shared<BroadcastLocalSingleFileEntity>();
    entity->set_file(local->file());
    return LocalItemFastPlayNavigation(entity);
}

std::optional<NavigationTriple> RecordNavigationViewModel::LocalItemFastPlayNavigation(
    const std::shared_ptr<BroadcastLocalSingleFileEntity> &broadcastLocalSingleFileView) const
{
    // Checked here as well because callers can reach this overload directly, without the list
    // item's checks.
    if (!broadcastLocalSingleFileView)
        return std::nullopt;
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastSingleViewAnswer(broadcastLocalSingleFileView);
    return NavigationTriple{&wavoretViewModel, std::move(answer), QStringLiteral("immediately_start_to_play")};
}

QCoro::Task<RecordNavigationViewModel::Items> RecordNavigationViewModel::SearchByQueryFromFiles(QString query,
                                                                                               int tileCountDivider)
{
    // This copy is taken before the first wait and no member is used after it, so the search needs
    // no check that this object still exists.
    const std::shared_ptr<RecordedStreamsViewer> recorded = recordedViewer;
    Items found;
    co_return co_await recorded->SearchByQueryFromRecordedFiles(std::move(query), std::move(found), tileCountDivider);
}

} // namespace Wavoret::Shared::ViewModel::RecordingTabViewModel
