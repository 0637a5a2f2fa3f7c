#include "DashboardPage.h"

#include "common/Localization.h"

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

} // namespace Wavoret::Shared::Views
