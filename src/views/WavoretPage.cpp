/*
 * Builds a page on its markup and carries out the fixed steps of showing it before the page's own
 * OnNavigatedTo runs.
 */
#include "WavoretPage.h"

#include "modules/model/ActivePageKeeper.h"
#include "viewmodels/WavoretViewModel.h"

#include <QQuickItem>

namespace Wavoret::Shared::Views {

WavoretPage::WavoretPage(QQmlEngine &engine, const QString &markupPath, Common::FrameName frameName)
    : MarkupComponent(engine, ModuleUrl(markupPath)), frameName(frameName)
{
}

QQuickItem *WavoretPage::PageItem() const
{
    return qobject_cast<QQuickItem *>(Root());
}

void WavoretPage::NavigatedTo(const ViewModel::NavigationTriple &parameter)
{
    // The active page and the menu marks are settled first, so OnNavigatedTo finds both done;
    // without a ViewModel only the menu step is skipped.
    Model::ActivePageKeeper::Instance().set_ActivePage(frameName);
    if (parameter.ViewModel != nullptr) {
        parameter.ViewModel->PaneShell()->DeactivateAll();
    }
    OnNavigatedTo(parameter);
}

} // namespace Wavoret::Shared::Views
