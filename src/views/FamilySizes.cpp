/*
 * Keeps one fixed set of sizes per device family and hands out the one whose family name matches.
 */
#include "FamilySizes.h"

namespace Wavoret::Shared::Views {

FamilyMetrics::FamilyMetrics(const Values &values, QObject *parent)
    : QObject(parent), pageTitle(values.pageTitle), header(values.header), row(values.row), logo(values.logo),
      name(values.name), detail(values.detail), margin(values.margin), gap(values.gap)
{
}

// The three sets are members and also children of this object. They are destroyed before the
// QObject base and leave its child list then, so they are not deleted twice.
FamilySizes::FamilySizes(QObject *parent)
    : QObject(parent),
      desktop({.pageTitle = 28, .header = 20, .row = 64, .logo = 48, .name = 15, .detail = 12, .margin = 12, .gap = 16},
              this),
      phone({.pageTitle = 24, .header = 18, .row = 72, .logo = 56, .name = 16, .detail = 13, .margin = 12, .gap = 12},
            this),
      xbox({.pageTitle = 40, .header = 28, .row = 96, .logo = 72, .name = 22, .detail = 16, .margin = 24, .gap = 24},
           this)
{
}

// The comparison is exact and case-sensitive: "Xbox" finds its set, while "xbox" gets the
// desktop's.
FamilyMetrics *FamilySizes::of(const QString &family) const
{
    // Children of the singleton: QML takes them as owned by C++.
    auto *self = const_cast<FamilySizes *>(this);
    if (family == QLatin1String("Phone"))
        return &self->phone;
    if (family == QLatin1String("Xbox"))
        return &self->xbox;
    return &self->desktop;
}

} // namespace Wavoret::Shared::Views
