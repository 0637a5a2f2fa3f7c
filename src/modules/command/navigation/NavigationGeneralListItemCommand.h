#pragma once
// Opens what a list entry or a group's header leads to, through the navigation view model of the
// page in front (dashboard, stations, podcasts or recordings).

#include "modules/command/ICommand.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
class DashboardNavigationViewModel;
class RadioNavigationViewModel;
class PodcastNavigationViewModel;
}
namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {
class RecordNavigationViewModel;
}

namespace Wavoret::Shared::Command::Navigation {

class NavigationGeneralListItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using RecordNavigationViewModel = ViewModel::RecordingTabViewModel::RecordNavigationViewModel;

    // The frame navigator is not owned; any may be null.
    NavigationGeneralListItemCommand(ViewModel::FrameNavigatorViewModel *frameNavigator,
                                     std::shared_ptr<ViewModel::DashboardNavigationViewModel> dashboardNavigation,
                                     std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation,
                                     std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation,
                                     std::shared_ptr<RecordNavigationViewModel> recordNavigation,
                                     QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    ViewModel::FrameNavigatorViewModel *frameNavigator;
    std::shared_ptr<ViewModel::DashboardNavigationViewModel> dashboardNavigation;
    std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation;
    std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation;
    std::shared_ptr<RecordNavigationViewModel> recordNavigation;
};

} // namespace Wavoret::Shared::Command::Navigation
