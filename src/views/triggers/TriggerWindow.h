#pragma once
// The window a trigger belongs to: the window of the nearest item among the trigger's parents,
// followed as that item moves between windows. A trigger's evaluations end with the trigger, so a
// page that goes away takes its triggers along instead of leaving them to the window.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Wavoret::Shared::Views::Triggers {

class TriggerWindow : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // A child of the trigger; Attach finds the holder.
    explicit TriggerWindow(QObject *trigger);

    // Looks for the holding item (or window) among the trigger's parents. Markup sets a parent
    // only after construction, so a trigger calls this again once its component is complete.
    void Attach();
    // Null while the holder is in no window, or when there is no holder.
    QQuickWindow *Window() const { return window; }

signals:
    // The trigger moved to another window, or its window's size or visibility changed.
    void Changed();

private:
    void SetWindow(QQuickWindow *newWindow);

    QPointer<QQuickWindow> window;
    QMetaObject::Connection holderLink;
    QList<QMetaObject::Connection> windowLinks;
};

} // namespace Wavoret::Shared::Views::Triggers
