#pragma once
// One button of a tile's surface menu as the strip's markup draws it: its name, style key, size and
// icons, the command it runs with its parameter, and the item it serves. Used on the user interface
// thread.

#include "model/QmlValue.h"
#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"

#include <QPointer>

namespace Wavoret::Model {

// The command module owns its commands and makes new ones at every activation: a button keeps only a
// guarded reference, null once the command is gone.
template <>
struct QmlValue<QPointer<QObject>> {
    using Type = QObject *;
    static QObject *ToQml(const QPointer<QObject> &value) { return value.data(); }
    static QPointer<QObject> FromQml(QObject *value) { return value; }
};

} // namespace Wavoret::Model

namespace Wavoret::Shared::Model::SurfaceMenu {

class SurfaceMenuButton : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(SurfaceMenuButton, Wavoret::Model::Record, "Wavoret.Shared.Model.SurfaceMenu",
        member(QString, Tag, {}),
        member(QString, Style, {}),
        member(double, ItemWidth, 0),
        member(double, ItemHeight, 0),
        member(QString, IconSource1, {}),
        // two-state buttons only
        member(QString, IconSource2, {}),
        member(guarded(QObject), Command, {}),
        // the item, or for the context-menu button the button itself
        member(guarded(QObject), CommandParameter, {}),
        member(record(Wavoret::Types::Base::BroadcastBaseItem), DataContext, {}))
};

} // namespace Wavoret::Shared::Model::SurfaceMenu
