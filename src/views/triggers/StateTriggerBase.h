#pragma once
// The base of every state trigger: a QML state applies while its trigger is active
// (State { when: trigger.active }). A trigger starts inactive and tells only of real changes.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class StateTriggerBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active READ Active NOTIFY activeChanged)

public:
    bool Active() const { return active; }

signals:
    void activeChanged();

protected:
    explicit StateTriggerBase(QObject *parent = nullptr) : QObject(parent) {}

    // Every evaluation reports here; the same outcome again changes nothing.
    void SetActive(bool value);

private:
    bool active = false;
};

} // namespace Wavoret::Shared::Views::Triggers
