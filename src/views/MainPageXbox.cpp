/*
 * Puts the console's own markup on the shared main page and routes its menu through the frame
 * navigator.
 */
#include "MainPageXbox.h"

namespace Wavoret::Shared::Views {

MainPageXbox::MainPageXbox(QQmlEngine &engine, std::shared_ptr<IDialogService> dialogs)
    : MainPageBase(engine, QStringLiteral("Views/MainPageXbox.qml"), std::move(dialogs))
{
    // Called here because the markup binds to the view model and backends, which the base
    // constructor makes first.
    InitializeComponent();
}

void MainPageXbox::ActivateNavigation()
{
    ViewModel()->FrameNavigator()->ActivateModule(Frame(), nullptr, NavigatorPages());
}

void MainPageXbox::NavigateFromMenu(Common::FrameName page, const char *handler)
{
    Q_UNUSED(handler);
    ViewModel()->FrameNavigator()->NavigateTo(page, MenuTriple());
}

} // namespace Wavoret::Shared::Views
