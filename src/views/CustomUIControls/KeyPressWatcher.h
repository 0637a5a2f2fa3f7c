#pragma once
// Tells when a key is pressed while the watched item, or an item inside it, has the focus, and
// leaves the key to it: the web view of a dialog band takes the person's keys itself, so a key that
// follows a link counts as their action only when seen on its way there.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class KeyPressWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)

public:
    explicit KeyPressWatcher(QObject *parent = nullptr);

    QQuickItem *item() const { return watched; }
    void setItem(QQuickItem *value);

Q_SIGNALS:
    void itemChanged();
    void keyPressed();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void Watch(QQuickWindow *window);

    QPointer<QQuickItem> watched;
    QPointer<QQuickWindow> window;
};

} // namespace Wavoret::Shared::Views
