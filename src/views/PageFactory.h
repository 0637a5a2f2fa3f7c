#pragma once
// The content pages by page type, and the page type of each page name. A page type without a page
// yet ("PodcastPage" until the podcast page exists) creates nothing.

#include "WavoretPage.h"
#include "model/enums/ApplicationEnums.h"
#include "viewmodels/IFrame.h"

#include <initializer_list>
#include <memory>

namespace Wavoret::Shared::Views {

class PageFactory {
public:
    // Null for a type that has no page.
    static std::unique_ptr<WavoretPage> Create(const QString &pageType, QQmlEngine &engine);
    // "DashboardPage" for DASHBOARD and so on; empty text for a name that is no page (NONE, MAIN).
    static QString TypeOf(Common::FrameName name);
    // The page types of these names.
    static ViewModel::PageTypes TypesOf(std::initializer_list<Common::FrameName> names);
};

} // namespace Wavoret::Shared::Views
