/*
 * Keeps one table of keyed colours, margins and icon paths for the whole process, filled with the
 * built-in defaults the first time it is asked for. Lookup and replacement both reach it through
 * the same accessor, so a replaced table answers the very next lookup. Nothing locks the table
 * once it is built.
 */
#include "AppResources.h"

#include <QColor>
#include <QMarginsF>

#include <utility>

namespace Wavoret::Shared::Converters {

namespace {

// Icons in a 24 by 24 box, filled.
QVariantHash DefaultResources()
{
    // The type put in here is the type a reader gets back: brushes hold a QColor, margins a
    // QMarginsF wrapped by fromValue, and icons plain text. Changing an entry's type affects
    // whoever reads that key.
    return {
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
    };
}

// Returned by reference, so that Replace changes the table itself and not a copy.
QVariantHash &Resources()
{
    // Built at the first call, not at program start, so it does not depend on the order in which
    // other static objects are set up.
    static QVariantHash resources = DefaultResources();
    return resources;
}

} // namespace

std::optional<QVariant> AppResources::Find(const QString &key)
{
    // constFind neither adds an entry for an unknown key nor detaches the hash, as operator[] on
    // it could.
    const auto found = Resources().constFind(key);
    // The value is copied out, so a result stays valid after a later Replace.
    return found == Resources().constEnd() ? std::nullopt : std::optional(*found);
}

QVariantHash AppResources::Replace(QVariantHash resources)
{
    // The whole table is swapped, not merged: a key absent from the new one is no longer found.
    // Handing the returned table back restores the earlier state.
    return std::exchange(Resources(), std::move(resources));
}

} // namespace Wavoret::Shared::Converters
