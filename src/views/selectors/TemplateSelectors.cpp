#include "TemplateSelectors.h"

#include "BreadcrumbTemplateSelector.h"
#include "GroupStyleHeaderTemplateSelector.h"
#include "ListItemContainerSelector.h"
#include "ListItemTemplateSelector.h"
#include "common/HouseKeeper.h"
#include "common/settings/LocalSettings.h"

#include <QQmlEngine>

namespace Wavoret::Shared::Templates {

using Common::Settings::LocalSettings;

namespace {

// The space around a tile: the console's focus frame needs more room, a phone's screen less.
const TileItemTemplateSelector::Margins THICKNESS_TILE_MARGINS{
    .desktop = QMarginsF(4, 4, 4, 4),
    .xbox = QMarginsF(6, 6, 6, 6),
    .phone = QMarginsF(2, 2, 2, 2),
};

} // namespace

TemplateSelectors::TemplateSelectors(QObject *parent) : QObject(parent), tiles(THICKNESS_TILE_MARGINS) {}

void TemplateSelectors::RegisterQmlType()
{
    static const int registered = qmlRegisterSingletonType<TemplateSelectors>(
        "Wavoret", 1, 0, "TemplateSelectors", [](QQmlEngine *, QJSEngine *) { return new TemplateSelectors; });
    Q_UNUSED(registered)
}

TileChoice TemplateSelectors::Tile(QObject *item) const
{
    return tiles.SelectTemplateCore(item, LocalSettings::DeviceFamily(), Common::HouseKeeper::ApplicationWorkingMode());
}

QString TemplateSelectors::ListTemplateKey(QObject *item) const
{
    return ListItemTemplateSelector::SelectTemplateCore(item, LocalSettings::DeviceFamily());
}

QString TemplateSelectors::ListContainerStyleKey(QObject *item) const
{
    return ListItemContainerSelector::SelectStyleCore(item, LocalSettings::DeviceFamily());
}

QString TemplateSelectors::GroupStyleKey(QObject *group) const
{
    return GroupStyleHeaderTemplateSelector::SelectGroupStyleCore(group, LocalSettings::DeviceFamily());
}

QString TemplateSelectors::BreadcrumbTemplateKey(int page, QObject *breadcrumb) const
{
    return BreadcrumbTemplateSelector(static_cast<Common::FrameName>(page)).SelectTemplateCore(breadcrumb);
}

} // namespace Wavoret::Shared::Templates
