#pragma once
// Active while Value compares with CompareTo as Comparison says (Equal by default); decides at every
// write of the three. Values that cannot be compared answer NotComparable.

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class CompareStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
    Q_PROPERTY(QVariant CompareTo READ CompareTo WRITE SetCompareTo)
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::Comparison Comparison READ Comparison WRITE SetComparison)

public:
    using StateTriggerBase::StateTriggerBase;

    QVariant Value() const { return value; }
    void SetValue(QVariant newValue);
    QVariant CompareTo() const { return compareTo; }
    void SetCompareTo(QVariant newValue);
    CustomStateTriggers::Comparison Comparison() const { return comparison; }
    void SetComparison(CustomStateTriggers::Comparison newValue);

private:
    void UpdateTrigger();

    QVariant value;
    QVariant compareTo;
    CustomStateTriggers::Comparison comparison = CustomStateTriggers::Comparison::Equal;
};

} // namespace Wavoret::Shared::CustomStateTriggers
