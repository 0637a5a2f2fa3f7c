#pragma once
// Stands in for the main pages until they exist: it fills the window with the program's name, so the
// start shows, and keeps the launch parameters it is given. MainPageFactory is where the real pages
// take its place.

#include "IMainPage.h"
#include "MarkupComponent.h"

#include <QPointer>

namespace Wavoret::Shared::Views {

class PlaceholderMainPage : public MarkupComponent, public IMainPage {
    Q_OBJECT

public:
    explicit PlaceholderMainPage(QQmlEngine &engine);

    QQuickItem *PageItem() const override;
    void SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters,
                             ApplicationExecutionState newExecutionState) override;
    // Nothing to show an item on yet: the parameters are kept.
    QCoro::Task<bool> ActivateLaunchParameters() override { co_return false; }

protected:
    void Connect() override;

private:
    QPointer<QObject> titleText;
    std::shared_ptr<Types::LivingItems::LaunchParameters> launchParameters;
};

} // namespace Wavoret::Shared::Views
