/*
 * Gives the base true as the comparison result that activates the trigger and offers the base's
 * comparand as EqualTo; storage and comparison stay in the base.
 */
#pragma once
// Active while Value equals EqualTo.

#include "EqualityStateTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class EqualsStateTrigger : public Wavoret::Shared::CustomStateTriggers::EqualityStateTrigger {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant EqualTo READ EqualTo WRITE SetEqualTo)

public:
    explicit EqualsStateTrigger(QObject *parent = nullptr) : EqualityStateTrigger(true, parent) {}

    QVariant EqualTo() const { return Comparand(); }
    // Writing the comparand also decides.
    void SetEqualTo(QVariant newValue) { SetComparand(std::move(newValue)); }
};

} // namespace Wavoret::Shared::CustomStateTriggers
