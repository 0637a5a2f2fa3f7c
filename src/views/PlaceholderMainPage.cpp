#include "PlaceholderMainPage.h"

#include "common/Localization.h"

#include <QQuickItem>

namespace Wavoret::Shared::Views {

PlaceholderMainPage::PlaceholderMainPage(QQmlEngine &engine)
    : MarkupComponent(engine, ModuleUrl(QStringLiteral("Views/PlaceholderMainPage.qml")))
{
    InitializeComponent();
}

QQuickItem *PlaceholderMainPage::PageItem() const
{
    return qobject_cast<QQuickItem *>(Root());
}

void PlaceholderMainPage::SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> newLaunchParameters,
                                              ApplicationExecutionState newExecutionState)
{
    Q_UNUSED(newExecutionState);
    // Takes over the caller's pointer; a later call replaces the parameters kept before.
    launchParameters = std::move(newLaunchParameters);
}

void PlaceholderMainPage::Connect()
{
    titleText = FindElement(QStringLiteral("titleText"), "QQuickLabel");
    // Without a titleText element in the markup the page simply stays untitled.
    if (titleText) {
        titleText->setProperty("text", Common::Localization::GetString(QStringLiteral("appDisplayName")));
    }
}

} // namespace Wavoret::Shared::Views
