#pragma once
// The content frame of the main pages, seen from the view models: it shows one page at a time by
// page type and keeps a back stack. The views implement it over a StackView; the view models never
// see the markup.

#include "IFramePage.h"
#include "NavigationTriple.h"

#include "model/enums/ApplicationEnums.h"

#include <QMap>
#include <QString>

namespace Wavoret::Shared::ViewModel {

// The page type of each page name, as the views name their pages ("DashboardPage", ...). A name
// that is missing or maps to empty text has no page.
using PageTypes = QMap<Common::FrameName, QString>;

class IFrame {
public:
    virtual ~IFrame() = default;

    // Shows a new page of the type, which receives the parameter, and puts it on the back stack.
    virtual void Navigate(const QString &pageType, const NavigationTriple &parameter) = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
    // The page in front; null when the frame is empty.
    virtual IFramePage *CurrentPage() const = 0;
};

} // namespace Wavoret::Shared::ViewModel
