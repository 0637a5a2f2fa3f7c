/*
 * Keeps the interface's styling values in a single hash that is filled with defaults on first use.
 * Find, Table and Replace all reach it through Resources(), so a replacement is seen by the next
 * lookup without any notice being sent. Values are stored as QVariant, and the reader must ask for
 * the type that belongs to the key. There is no lock, so lookups and replacements have to stay on
 * one thread.
 */
#include "AppResources.h"

#include <QColor>
#include <QMarginsF>

#include <utility>

namespace Wavoret::Shared::ViewModel::Modules {

namespace {

// Icons are SVG path data in a 24 by 24 box, filled.
QVariantHash DefaultResources()
{
    // The tile measures are sums kept by hand: a desktop tile is 180 + 4 + 4 = 188 and a phone
    // tile 120 + 2 + 2 = 124, so a changed margin needs its WidthPlusMargin and HeightPlusMargin
    // changed too. Sizes are written as 188.0 to be stored as doubles, not integers. In the icon
    // paths capital letters are absolute and small ones relative: M8 5v14l11-7z goes from (8,5)
    // down to (8,19), across to (19,12) and back, a triangle pointing right. If a key is listed
    // twice, the later entry wins.
    return {
        // brushes, icons and thicknesses of the views
        {QStringLiteral("Brush_NavigationMenu_radio_Background"), QColor(0xd1, 0x34, 0x38)},
        {QStringLiteral("Brush_NavigationMenu_podcasts_Background"), QColor(0x87, 0x64, 0xb8)},
        {QStringLiteral("Brush_NavigationMenu_music_Background"), QColor(0x00, 0x78, 0xd4)},
        {QStringLiteral("Brush_NavigationMenu_login_Background"), QColor(0x10, 0x7c, 0x10)},
        {QStringLiteral("Brush_Pivot_ActiveHeader_Background"), QColor(0x00, 0x78, 0xd4)},
        {QStringLiteral("Brush_Pivot_InactiveHeader_Background"), QColor(0x76, 0x76, 0x76)},
        {QStringLiteral("Brush_Station_Foreground_Playing"), QColor(0x00, 0x99, 0xbc)},
        {QStringLiteral("Brush_Station_Foreground_NotPlaying"), QColor(0x8a, 0x8a, 0x8a)},
        {QStringLiteral("Brush_Arrow_Recording_Wait_Background"), QColor(0xff, 0xb9, 0x00)},
        {QStringLiteral("Brush_Arrow_Recording_Active_Background"), QColor(0xe8, 0x11, 0x23)},
        {QStringLiteral("Brush_FooterArea_Foreground_Normal"), QColor(0xa0, 0xa0, 0xa0)},
        // The space around a tile: the console's focus frame needs more room, a phone's screen less.
        {QStringLiteral("Thickness_Tile_Desktop_Margin"), QVariant::fromValue(QMarginsF(4, 4, 4, 4))},
        {QStringLiteral("Thickness_Tile_Xbox_Margin"), QVariant::fromValue(QMarginsF(6, 6, 6, 6))},
        {QStringLiteral("Thickness_Tile_Phone_Margin"), QVariant::fromValue(QMarginsF(2, 2, 2, 2))},
        {QStringLiteral("ic_tab_radio"), QStringLiteral("M3 9h18v12H3z M5.5 8L17 3.2l0.8 1.8L10.3 8z")},
        {QStringLiteral("ic_tab_podcasts"),
         QStringLiteral(
             "M9 2h6v11H9z M5 10h2v2a5 5 0 0 0 10 0v-2h2v2a7 7 0 0 1-6 6.9V21h3v2H8v-2h3v-2.1A7 7 0 0 1 5 12z")},
        {QStringLiteral("ic_tab_recordings"), QStringLiteral("M12 2a10 10 0 1 1 0 20a10 10 0 1 1 0-20z")},
        {QStringLiteral("ic_login"),
         QStringLiteral("M12 3a4.5 4.5 0 1 1 0 9a4.5 4.5 0 1 1 0-9z M3 22a9 8 0 0 1 18 0z")},
        {QStringLiteral("ic_cutQuality_lowest"), QStringLiteral("M2 18h4v4H2z")},
        {QStringLiteral("ic_cutQuality_low"), QStringLiteral("M2 18h4v4H2z M8 13h4v9H8z")},
        {QStringLiteral("ic_cutQuality_high"), QStringLiteral("M2 18h4v4H2z M8 13h4v9H8z M14 8h4v14h-4z")},
        {QStringLiteral("ic_cutQuality_highest"),
         QStringLiteral("M2 18h4v4H2z M8 13h4v9H8z M14 8h4v14h-4z M20 2h3v20h-3z")},
        {QStringLiteral("ic_placeholder_podcast"),
         QStringLiteral("M2 2h20v20H2z M10 5h4v8h-4z M7 11h1.5v1a3.5 3.5 0 0 0 7 0v-1H17v1a5 5 0 0 1-4.25 "
                        "4.95V19h-1.5v-2.05A5 5 0 0 1 7 12z")},
        {QStringLiteral("ic_placeholder_radioStation"),
         QStringLiteral("M3 9h18v12H3z M5.5 8L17 3.2l0.8 1.8L10.3 8z M7 12a3 3 0 1 1 0 6a3 3 0 1 1 0-6z")},
        // the page layout's measures: tiles are 180 square on a desktop and 120 on a phone, each with
        // the tile margins above included
        {QStringLiteral("Thickness_TabView_MainPanel_Padding"), QVariant::fromValue(QMarginsF(12, 0, 12, 0))},
        {QStringLiteral("Thickness_panelToolbarBackgroundAndControls_Margin"),
         QVariant::fromValue(QMarginsF(8, 0, 8, 0))},
        {QStringLiteral("Double_Tile_Desktop_WidthPlusMargin"), 188.0},
        {QStringLiteral("Double_Tile_Desktop_HeightPlusMargin"), 188.0},
        {QStringLiteral("Double_Tile_Phone_WidthPlusMargin"), 124.0},
        {QStringLiteral("Double_Tile_Phone_HeightPlusMargin"), 124.0},
        // the surface menu on tiles: the item kinds' colours are the navigation menu's above
        {QStringLiteral("Brush_NavigationMenu_generic_item_Background"), QColor(0x5d, 0x5a, 0x58)},
        {QStringLiteral("Double_TileItem_MenuCommand_Width"), 36.0},
        {QStringLiteral("Double_TileItem_MenuCommand_Height"), 36.0},
        {QStringLiteral("ic_footer_play"), QStringLiteral("M8 5v14l11-7z")},
        {QStringLiteral("ic_footer_pause"), QStringLiteral("M6 5h4v14H6z M14 5h4v14h-4z")},
        {QStringLiteral("ic_record_start"), QStringLiteral("M12 4a8 8 0 1 1 0 16a8 8 0 1 1 0-16z")},
        {QStringLiteral("ic_record_stop"), QStringLiteral("M6 6h12v12H6z")},
        {QStringLiteral("ic_download"),
         QStringLiteral("M11 3h2v10l3.5-3.5l1.4 1.4L12 16.8l-5.9-5.9l1.4-1.4L11 13z M5 19h14v2H5z")},
        {QStringLiteral("ic_delete"), QStringLiteral("M9 3h6v2h5v2H4V5h5z M6 8h12l-1 13H7z")},
        {QStringLiteral("ic_navForward"), QStringLiteral("M8.6 5.4L10 4l8 8l-8 8l-1.4-1.4L15.2 12z")},
        // the pictures behind the pages: desktop and console, the phone's dashboard, its other pages
        {QStringLiteral("bitmap_frameBackgroundImage"), QStringLiteral("qrc:/Images/frameBackgroundImage.png")},
        {QStringLiteral("bitmap_phoneDashboardViewBackgroundImage"),
         QStringLiteral("qrc:/Images/phoneDashboardViewBackgroundImage.png")},
        {QStringLiteral("bitmap_phoneViewsOtherThanDashboardBackgroundImage"),
         QStringLiteral("qrc:/Images/phoneViewsOtherThanDashboardBackgroundImage.png")},
        {QStringLiteral("ic_menuToolbar"),
         QStringLiteral("M12 4a2 2 0 1 1 0 4a2 2 0 1 1 0-4z M12 10a2 2 0 1 1 0 4a2 2 0 1 1 0-4z "
                        "M12 16a2 2 0 1 1 0 4a2 2 0 1 1 0-4z")},
    };
}

QVariantHash &Resources()
{
    // Built at the first call rather than at program start, so it does not depend on the order in
    // which other static objects are set up.
    static QVariantHash resources = DefaultResources();
    // Handed out as a reference so that Replace can write to the very table the lookups read.
    return resources;
}

} // namespace

std::optional<QVariant> AppResources::Find(const QString &key)
{
    // constFind neither inserts a missing key nor detaches the hash from its copies, as the
    // non-const operator[] could.
    const auto found = Resources().constFind(key);
    // The value is copied into the optional, so it stays valid after a later Replace. An empty
    // optional means the key is missing, which differs from a key stored with an invalid QVariant.
    return found == Resources().constEnd() ? std::nullopt : std::optional(*found);
}

// The reference is to the live table: after a Replace it shows the new contents, and iterators
// taken before must not be used. Copy the hash to keep a fixed state.
const QVariantHash &AppResources::Table()
{
    return Resources();
}

// Swaps the whole table and merges nothing: after a Replace with one key, Find answers nothing for
// each of the others. Passing the returned hash to a second call restores the former state.
QVariantHash AppResources::Replace(QVariantHash resources)
{
    // If no lookup came before, Resources() first builds the defaults, so the returned table is
    // complete even then.
    return std::exchange(Resources(), std::move(resources));
}

} // namespace Wavoret::Shared::ViewModel::Modules
