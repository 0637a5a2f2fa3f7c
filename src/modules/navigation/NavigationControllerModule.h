#pragma once
// Holds the view models of the directory pages and of the list, status and side panels; pages bind
// to them through it, and the page view models, commands and handlers reach each other through it.
// Every activation makes them all anew, after the previous status updater and favourite-lists view
// model have let go of their events and timer, so that one of each works at a time.
//
// Until its first activation every view model is null. Used on the user interface thread.

#include "viewmodels/navigation/NavigationLinks.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <type_traits>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
class DashboardNavigationViewModel;
class RadioNavigationViewModel;
class PodcastNavigationViewModel;
class EpisodeNavigationViewModel;
class PageNavigationViewModel;
class StatusUpdaterViewModel;
class ItemsViewNavigationViewModel;
class MoreInfoViewModel;
class TilesViewModel;
class FavlistsViewModel;
}
namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {
class RecordNavigationViewModel;
}

namespace Wavoret::Shared::ViewModel::Modules::Navigation {

class NavigationControllerModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using RecordNavigationViewModel = RecordingTabViewModel::RecordNavigationViewModel;

    // The root view model must hold its session, request, playback and navigation modules and its
    // frame navigator already: the new view models take them from it.
    void ActivateModule(WavoretViewModel &wavoretViewModel);
    // What the view models of the next activations use of the other modules; requests left unbound
    // go to the root view model's request module with its session module's records.
    void SetLinks(NavigationLinks value) { links = std::move(value); }
    // How the view models of the next activations ask the user, until the next SetLinks.
    void SetMessageDialog(NavigationLinks::MessageDialog value) { links.ShowMessageDialog = std::move(value); }

    const std::shared_ptr<DashboardNavigationViewModel> &DashboardNavigation() const
    {
        return dashboardNavigationViewModel;
    }
    const std::shared_ptr<RadioNavigationViewModel> &RadioNavigation() const { return radioNavigationViewModel; }
    const std::shared_ptr<PodcastNavigationViewModel> &PodcastNavigation() const { return podcastNavigationViewModel; }
    const std::shared_ptr<EpisodeNavigationViewModel> &EpisodeNavigation() const { return episodeNavigationViewModel; }
    const std::shared_ptr<PageNavigationViewModel> &PageNavigation() const { return pageNavigationViewModel; }
    const std::shared_ptr<StatusUpdaterViewModel> &StatusUpdater() const { return statusUpdaterViewModel; }
    const std::shared_ptr<RecordNavigationViewModel> &RecordNavigation() const { return recordNavigationViewModel; }
    const std::shared_ptr<ItemsViewNavigationViewModel> &ItemsViewNavigation() const
    {
        return itemsViewNavigationViewModel;
    }
    const std::shared_ptr<MoreInfoViewModel> &MoreInfoNavigation() const { return moreInfoViewModel; }
    const std::shared_ptr<ViewModel::TilesViewModel> &TilesViewModel() const { return tilesViewModel; }
    const std::shared_ptr<FavlistsViewModel> &FavlistsNavigation() const { return favlistsViewModel; }

Q_SIGNALS:
    // After each view model but the tiles and favourite lists, with its property's name.
    void PropertyChanged(const QString &name);

private:
    template<class T>
    void Replace(std::shared_ptr<T> &field, std::type_identity_t<std::shared_ptr<T>> value, const char *notification)
    {
        field = std::move(value);
        if (notification != nullptr)
            Q_EMIT PropertyChanged(QString::fromLatin1(notification));
    }

    NavigationLinks links;
    std::shared_ptr<DashboardNavigationViewModel> dashboardNavigationViewModel;
    std::shared_ptr<RadioNavigationViewModel> radioNavigationViewModel;
    std::shared_ptr<PodcastNavigationViewModel> podcastNavigationViewModel;
    std::shared_ptr<EpisodeNavigationViewModel> episodeNavigationViewModel;
    std::shared_ptr<PageNavigationViewModel> pageNavigationViewModel;
    std::shared_ptr<StatusUpdaterViewModel> statusUpdaterViewModel;
    std::shared_ptr<RecordNavigationViewModel> recordNavigationViewModel;
    std::shared_ptr<ItemsViewNavigationViewModel> itemsViewNavigationViewModel;
    std::shared_ptr<MoreInfoViewModel> moreInfoViewModel;
    std::shared_ptr<ViewModel::TilesViewModel> tilesViewModel;
    std::shared_ptr<FavlistsViewModel> favlistsViewModel;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Navigation
