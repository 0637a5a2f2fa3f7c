/*
 * Keeps guarded pointers to member triggers and counts the active ones anew at each evaluation, so
 * there is no running total to keep in step. Join and Leave edit the list and its signal links
 * together, and their callers evaluate afterwards.
 */
#include "CompositeStateTrigger.h"

#include <algorithm>

namespace Wavoret::Shared::CustomStateTriggers {

QList<CompositeStateTrigger::StateTrigger *> CompositeStateTrigger::StateTriggers() const
{
    QList<StateTrigger *> current;
    for (const auto &member : members) {
        current << member.data();
    }
    return current;
}

void CompositeStateTrigger::SetStateTriggers(const QList<StateTrigger *> &newMembers)
{
    // StateTriggers returns a copy, so Leave can shrink members during the loop.
    for (StateTrigger *member : StateTriggers()) {
        Leave(member);
    }
    for (StateTrigger *member : newMembers) {
        Join(member);
    }
    EvaluateTriggers();
}

void CompositeStateTrigger::AddStateTrigger(StateTrigger *member)
{
    Join(member);
    EvaluateTriggers();
}

void CompositeStateTrigger::RemoveStateTrigger(StateTrigger *member)
{
    Leave(member);
    EvaluateTriggers();
}

void CompositeStateTrigger::SetOperator(LogicalOperator newValue)
{
    logicalOperator = newValue;
    EvaluateTriggers();
}

void CompositeStateTrigger::Join(StateTrigger *member)
{
    // A second entry would count twice and make OnlyOne fail for a single active trigger.
    if (member == nullptr || members.contains(member)) {
        return;
    }
    members << member;
    connect(member, &StateTrigger::activeChanged, this, &CompositeStateTrigger::EvaluateTriggers);
    // QPointer forgets a member before its destroyed signal.
    connect(member, &QObject::destroyed, this, [this] {
        // Cleared entries must go, or And would compare against a size no count can reach.
        members.removeIf([](const QPointer<StateTrigger> &gone) { return gone.isNull(); });
        EvaluateTriggers();
    });
}

void CompositeStateTrigger::Leave(StateTrigger *member)
{
    if (member != nullptr && members.removeAll(member) > 0) {
        // Ends both links made in Join, activeChanged and destroyed.
        member->disconnect(this);
    }
}

void CompositeStateTrigger::EvaluateTriggers()
{
    const auto count = std::count_if(members.cbegin(), members.cend(),
                                     [](const QPointer<StateTrigger> &member) { return member && member->Active(); });
    // With no members And would hold, as 0 equals 0.
    if (members.isEmpty()) {
        SetActive(false);
        return;
    }
    // With two of three active, Or holds, while And (2 against 3) and OnlyOne do not.
    switch (logicalOperator) {
    case LogicalOperator::And:
        SetActive(count == members.size());
        break;
    case LogicalOperator::Or:
        SetActive(count > 0);
        break;
    case LogicalOperator::OnlyOne:
        SetActive(count == 1);
        break;
    }
}

} // namespace Wavoret::Shared::CustomStateTriggers
