/*
 * Gives the markup one object for its template and style choices. Each method adds what the markup
 * does not pass, the stored device family and for tiles also the working mode, and hands the
 * choice to a selector. The tile margins are the exception: they are looked up once, at
 * construction.
 */
#include "TemplateSelectors.h"

#include "BreadcrumbTemplateSelector.h"
#include "GroupStyleHeaderTemplateSelector.h"
#include "ListItemContainerSelector.h"
#include "ListItemTemplateSelector.h"
#include "common/HouseKeeper.h"
#include "common/settings/LocalSettings.h"
#include "modules/resources/AppResources.h"

#include <QQmlEngine>

namespace Wavoret::Shared::Templates {

using Common::Settings::LocalSettings;
using ViewModel::Modules::AppResources;

namespace {

// A missing resource, or one that does not convert to margins, gives zero margins.
QMarginsF Thickness(const char *key)
{
    return AppResources::Find(QLatin1String(key)).value_or(QVariant()).value<QMarginsF>();
}

} // namespace

// The designated initialisers must follow the field order of Margins: desktop, xbox, phone.
TemplateSelectors::TemplateSelectors(QObject *parent)
    : QObject(parent), tiles({.desktop = Thickness("Thickness_Tile_Desktop_Margin"),
                              .xbox = Thickness("Thickness_Tile_Xbox_Margin"),
                              .phone = Thickness("Thickness_Tile_Phone_Margin")})
{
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

// Any page number other than RADIO's or PODCAST's ends in an empty key.
QString TemplateSelectors::BreadcrumbTemplateKey(int page, QObject *breadcrumb) const
{
    return BreadcrumbTemplateSelector(static_cast<Common::FrameName>(page)).SelectTemplateCore(breadcrumb);
}

} // namespace Wavoret::Shared::Templates
