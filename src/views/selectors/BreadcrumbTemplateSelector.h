#pragma once
// The template of a breadcrumb entry: only the radio and podcast pages show breadcrumbs, enabled
// while the entry leads somewhere.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>

namespace Wavoret::Shared::Templates {

class BreadcrumbTemplateSelector {
public:
    // page: the page that shows the breadcrumbs.
    explicit BreadcrumbTemplateSelector(Common::FrameName page) : page(page) {}

    // A null key is no template: on other pages, and for anything that is not a breadcrumb.
    QString SelectTemplateCore(const QObject *item) const;

private:
    const Common::FrameName page;
};

} // namespace Wavoret::Shared::Templates
