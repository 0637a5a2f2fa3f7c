#pragma once
// Opens what a list entry leads to through the podcast navigation.

#include "modules/command/ICommand.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {
class FrameNavigatorViewModel;
class PodcastNavigationViewModel;
}

namespace Wavoret::Shared::Command::Navigation {

class NavigationPodcastListItemCommand : public Wavoret::Shared::Command::ICommand {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // The frame navigator is not owned; either may be null.
    NavigationPodcastListItemCommand(ViewModel::FrameNavigatorViewModel *frameNavigator,
                                     std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation,
                                     QObject *parent = nullptr);

    bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

private:
    ViewModel::FrameNavigatorViewModel *frameNavigator;
    std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation;
};

} // namespace Wavoret::Shared::Command::Navigation
