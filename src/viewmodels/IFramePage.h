#pragma once
// A page as the content frame shows it, seen from the view models: its type, and whether it takes
// new navigation data while it is in front instead of being navigated to anew (the single station
// page does). The views' base page implements it.

#include "NavigationTriple.h"

#include <QString>

namespace Wavoret::Shared::ViewModel {

class IFramePage {
public:
    virtual ~IFramePage() = default;

    // The page type the frame was navigated to, as in PageTypes.
    virtual QString PageType() const = 0;
    virtual bool SupportsSetNavigationData() const = 0;
    virtual void SetNavigationData(const NavigationTriple &parameter) = 0;
};

} // namespace Wavoret::Shared::ViewModel
