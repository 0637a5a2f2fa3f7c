#pragma once
// Drives the radio page: loads the radio home, follows a tile's navigation path (relative paths
// resolve against the base path of the last list), lists an artist's stations, searches, refreshes,
// and turns each answer into the page's state, breadcrumb, base path and buttons. It tells the caller
// which page the answer belongs to ("Radio" or "Play") and, when asked to, shows it.
//
// Used on the user interface thread; the navigation module creates one per activation.

#include "NavigationLinks.h"

#include "viewmodels/NavigationTriple.h"

#include "modules/model/pagestate/RadioPageStateModel.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel;

class RadioNavigationViewModel : public std::enable_shared_from_this<RadioNavigationViewModel> {
public:
    using Answer = NavigationLinks::Answer;
    using Result = std::optional<NavigationTriple>;
    using RadioPageStateModel = Model::PageStateModel::RadioPageStateModel;

    // The root view model outlives every page view model.
    RadioNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links);

    const std::shared_ptr<RadioPageStateModel> &BroadcastPageState() const { return broadcastPageState; }

    // The path a tile's navigation path is requested as: a path under the radio home as it is; any
    // other resolved as a relative reference against basePath, with its "?query=" part kept apart.
    static QString ResolveNavigationPath(const QString &navigationUrl, const QString &basePath);

    QCoro::Task<> LoadRadioPage();
    QCoro::Task<> RefreshRadioPage();
    QCoro::Task<Result> RadioSearch(QString hexQuery);
    QCoro::Task<Result> RadioItemNavigation(std::shared_ptr<Types::Base::BroadcastBaseItem> broadcastBaseItem,
                                            QString resourceType, Common::FrameName sourceFrame,
                                            bool makeAutoNavigation);
    // Artist entries only (a media artist or a radio artist with a uid); none for anything else.
    QCoro::Task<Result> RadioArtistItemNavigation(std::shared_ptr<Types::Base::BroadcastBaseItem> broadcastBaseItem,
                                                  QString resourceType, Common::FrameName sourceFrame,
                                                  bool makeAutoNavigation);
    // The station view of a uid, unprocessed; none for an empty uid.
    QCoro::Task<Answer> GetRadioItemFromUid(QString itemUid, QString resourceType);

    // Puts a station or radio list answer (by exact type) into the page state; none for any other.
    Result ResponseProcessing(const Answer &broadcastAnswer, bool makeAutoNavigation, const QString &resourceType);
    void MakeAutoNavigation(const Result &parameters);
    void ReactivateTemplateSelectors();
    void NullableSource();

private:
    int ColumnCount(bool ignoreLayoutRules = false) const;
    void UpdatePageContent() const;

    WavoretViewModel &wavoretViewModel;
    NavigationLinks links;
    std::shared_ptr<RadioPageStateModel> broadcastPageState;
};

} // namespace Wavoret::Shared::ViewModel
