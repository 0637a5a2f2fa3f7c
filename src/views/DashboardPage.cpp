#include "DashboardPage.h"

#include "common/Localization.h"
#include "viewmodels/WavoretViewModel.h"

namespace Wavoret::Shared::Views {

DashboardPage::DashboardPage(QQmlEngine &engine)
    : WavoretPage(engine, QStringLiteral("Views/DashboardPage.qml"), Common::FrameName::DASHBOARD)
{
    InitializeComponent();
}

void DashboardPage::Connect()
{
    pageTitle = FindElement(QStringLiteral("pageTitle"), "QQuickLabel");
    if (pageTitle) {
        pageTitle->setProperty("text", Common::Localization::GetString(QStringLiteral("dashboardPage_title")));
    }
}

void DashboardPage::OnNavigatedTo(const ViewModel::NavigationTriple &parameter)
{
    if (parameter.ViewModel != nullptr)
        parameter.ViewModel->PaneShell()->DashboardItem()->set_IsItemActive(true);
}

} // namespace Wavoret::Shared::Views
