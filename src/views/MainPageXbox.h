#pragma once
// The main page of the console: a row of page buttons above the content frame, the footer below it
// and the overlay of the blocking message. The buttons go through the frame navigator; moving down
// from any of them lands in the content frame. Everything else is the desktop's main page.

#include "MainPageBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class MainPageXbox : public Wavoret::Shared::Views::MainPageBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application object makes the main page")

public:
    MainPageXbox(QQmlEngine &engine, std::shared_ptr<IDialogService> dialogs);

protected:
    void ActivateNavigation() override;
    // The navigator has no advertisement page: that button opens nothing here.
    void NavigateFromMenu(Common::FrameName page, const char *handler) override;
    // The settings page in the content frame, the one frame this page shows.
    void ShowSettingsPage() override { NavigateFromMenu(Common::FrameName::SETTING, "CommandInvokedHandler"); }
};

} // namespace Wavoret::Shared::Views
