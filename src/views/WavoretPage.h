#pragma once
// The base of every page that the content frame shows: the page's markup, change notifications of the
// page's own properties, and the hook through which the frame navigator hands new navigation data to
// the page in front instead of showing a new one (only a page that says so takes it). The main pages
// are not content pages and do not derive from it.
//
// Used on the user interface thread.

#include "MarkupComponent.h"
#include "model/enums/ApplicationEnums.h"
#include "viewmodels/IFramePage.h"

#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Wavoret::Shared::Views {

class WavoretPage : public Wavoret::Shared::Views::MarkupComponent, public ViewModel::IFramePage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The page's markup item; null when it failed to load.
    QQuickItem *PageItem() const;

    // The page's class name ("DashboardPage"), as the page types of the frame name it.
    QString PageType() const override { return ClassName(); }
    bool SupportsSetNavigationData() const override { return supportsSetNavigationData; }
    // Nothing unless a page takes new data while it is shown.
    void SetNavigationData(const ViewModel::NavigationTriple &parameter) override { Q_UNUSED(parameter); }

    // The frame shows the page with its navigation data: the page becomes the active page, the shell's
    // menu items lose their active mark, and the page takes the data.
    void NavigatedTo(const ViewModel::NavigationTriple &parameter);
    // The frame is about to show another page (or go back from this one).
    void NavigatingFrom() { OnNavigatingFrom(); }

    void RaisePropertyChanged(const QString &propertyName) { Q_EMIT PropertyChanged(propertyName); }

Q_SIGNALS:
    void PropertyChanged(const QString &name);

protected:
    // frameName: what the page is, for the active page keeper. The page loads its markup itself.
    WavoretPage(QQmlEngine &engine, const QString &markupPath, Common::FrameName frameName);

    void SetSupportsSetNavigationData(bool value) { supportsSetNavigationData = value; }
    virtual void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) { Q_UNUSED(parameter); }
    virtual void OnNavigatingFrom() {}

private:
    const Common::FrameName frameName;
    bool supportsSetNavigationData = false;
};

} // namespace Wavoret::Shared::Views
