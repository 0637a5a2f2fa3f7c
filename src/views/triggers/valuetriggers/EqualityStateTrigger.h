#pragma once
// The base of EqualsStateTrigger and NotEqualStateTrigger: Value against a comparand, either converted
// to the other's type; decides at every write of either.

#include "views/triggers/StateTriggerBase.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class EqualityStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)

public:
    QVariant Value() const { return value; }
    void SetValue(QVariant newValue);

protected:
    EqualityStateTrigger(bool activeWhenEqual, QObject *parent) : StateTriggerBase(parent), activeWhenEqual(activeWhenEqual) {}

    QVariant Comparand() const { return comparand; }
    void SetComparand(QVariant newValue);

private:
    void UpdateTrigger();

    const bool activeWhenEqual;
    QVariant value;
    QVariant comparand;
};

} // namespace Wavoret::Shared::CustomStateTriggers
