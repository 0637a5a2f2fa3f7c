#pragma once
// What a tile shows of its entry, by the entry's kind: a title, the line under it, the service
// address of its picture and, for labels, the colour they are drawn on. Read once when the tile is
// made: these members of the entries tell of no change.

#include <QString>
#include <QVariant>

class QObject;

namespace Wavoret::Shared::Views::ViewCustomControls {

struct TileContent {
    QString title;
    QString detail;
    // Empty: no picture.
    QString picture;
    // A colour or a colour's text; not set for entries other than labels.
    QVariant tint;

    static TileContent Of(const QObject *entry);
    // A tint so light that dark text reads better on it than white.
    static bool IsLightTint(const QVariant &tint);
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
