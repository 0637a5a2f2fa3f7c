#pragma once
// The first page of the application, online and offline. For now it shows its title only; the
// dashboard's lists come with the dashboard's view model.

#include "WavoretPage.h"

#include <QPointer>

namespace Wavoret::Shared::Views {

class DashboardPage : public WavoretPage {
    Q_OBJECT

public:
    explicit DashboardPage(QQmlEngine &engine);

protected:
    void Connect() override;
    // The menu marks the dashboard as the page in front.
    void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) override;

private:
    QPointer<QObject> pageTitle;
};

} // namespace Wavoret::Shared::Views
