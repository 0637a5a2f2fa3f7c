#pragma once
// Combines other triggers (any kind) by Operator: And, all active; Or, any active; OnlyOne, exactly
// one active. Without members it is inactive. Decides whenever a member joins, leaves, is destroyed or
// changes its state, and at each write of Operator.

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class CompositeStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::LogicalOperator Operator READ Operator WRITE SetOperator)

public:
    using StateTrigger = Views::Triggers::StateTriggerBase;
    using StateTriggerBase::StateTriggerBase;

    QList<StateTrigger *> StateTriggers() const;
    void SetStateTriggers(const QList<StateTrigger *> &newMembers);
    void AddStateTrigger(StateTrigger *member);
    void RemoveStateTrigger(StateTrigger *member);

    LogicalOperator Operator() const { return logicalOperator; }
    void SetOperator(LogicalOperator newValue);

private:
    void Join(StateTrigger *member);
    void Leave(StateTrigger *member);
    void EvaluateTriggers();

    QList<QPointer<StateTrigger>> members;
    LogicalOperator logicalOperator = LogicalOperator::And;
};

} // namespace Wavoret::Shared::CustomStateTriggers
