/*
 * Chooses a breadcrumb's template key by the page given at construction and the entry's navigation
 * URL; the device family plays no part.
 */
#include "BreadcrumbTemplateSelector.h"

#include "model/base/BroadcastBreadcrumb.h"

namespace Wavoret::Shared::Templates {

QString BreadcrumbTemplateSelector::SelectTemplateCore(const QObject *item) const
{
    // The cast gives null for a null item too, so one check covers both.
    const auto *breadcrumb = qobject_cast<const Types::Base::BroadcastBreadcrumb *>(item);
    if (breadcrumb == nullptr || (page != Common::FrameName::RADIO && page != Common::FrameName::PODCAST)) {
        return {};
    }
    // An empty path leads nowhere, as a missing one.
    return breadcrumb->navigationURL().isEmpty() ? QStringLiteral("DisabledBreadcrumb")
                                                 : QStringLiteral("EnabledBreadcrumb");
}

} // namespace Wavoret::Shared::Templates
