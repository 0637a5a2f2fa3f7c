#pragma once
// Drives the dashboard: loads the service's start view and shows all its tiles as one block, runs the
// global search (stations, podcasts, episodes, artists and the user's own recordings) and shows the
// results in titled blocks, and tells what a tap on a dashboard tile opens. Nothing here navigates:
// the caller turns the returned triple into a page change.
//
// Used on the user interface thread; the navigation module creates one per activation.

#include "NavigationLinks.h"

#include "viewmodels/NavigationTriple.h"

#include "modules/model/pagestate/DashboardPageStateModel.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/local/BroadcastLocalListItem.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel;

class DashboardNavigationViewModel : public QObject, public std::enable_shared_from_this<DashboardNavigationViewModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::Model::PageStateModel::DashboardPageStateModel *BroadcastPageState READ
                   BroadcastPageState CONSTANT)

public:
    using Answer = NavigationLinks::Answer;
    using Result = std::optional<NavigationTriple>;
    using DashboardPageStateModel = Model::PageStateModel::DashboardPageStateModel;
    using LocalItems = QList<std::shared_ptr<Types::Local::BroadcastLocalListItem>>;

    // The root view model outlives every page view model.
    DashboardNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links);

    DashboardPageStateModel *BroadcastPageState() const { return broadcastPageState.get(); }

    // A failed request shows an empty dashboard rather than the previous one.
    QCoro::Task<> LoadDashboardPage();
    // Repeats the search while a useful query is stored, else reloads the start view.
    QCoro::Task<> RefreshDashboardPage();
    // None when the service does not answer; the dashboard then stays cleared.
    QCoro::Task<std::optional<NavigationTriple>> DashboardSearch(QString hexQuery, QString textQuery);
    QCoro::Task<std::optional<NavigationTriple>> DashboardItemNavigation(
        std::shared_ptr<Types::Base::BroadcastBaseItem> selectedItem);
    QCoro::Task<Result> DashboardServerItemNavigation(std::shared_ptr<Types::Base::BroadcastBaseItem> selectedItem);
    Result DashboardLocalItemNavigation(const std::shared_ptr<Types::Base::BroadcastBaseItem> &selectedItem) const;

    // The start view as one untitled block, a search result as its label blocks and three titled
    // blocks; any other answer changes nothing.
    void ConstructServerPartDueLayout(const Answer &broadcastAnswer);
    // Appends the local items to a search result's local list; any other answer is left alone.
    static Answer AttachLocalItemsToMainList(Answer broadcastAnswer, const LocalItems &localItems);
    void NullableSource();

private:
    int ColumnCount(bool ignoreLayoutRules) const;
    void FinishPage() const;

    WavoretViewModel &wavoretViewModel;
    // The root goes with its page while a request is out: nothing is touched after that.
    QPointer<WavoretViewModel> root;
    NavigationLinks links;
    std::shared_ptr<DashboardPageStateModel> broadcastPageState;
};

} // namespace Wavoret::Shared::ViewModel
