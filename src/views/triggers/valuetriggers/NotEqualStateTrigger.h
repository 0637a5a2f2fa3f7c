/*
 * Gives the base false, so that an unequal comparison activates the trigger, and offers the base's
 * comparand as NotEqualTo.
 */
#pragma once
// Active while Value differs from NotEqualTo.

#include "EqualityStateTrigger.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class NotEqualStateTrigger : public Wavoret::Shared::CustomStateTriggers::EqualityStateTrigger {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant NotEqualTo READ NotEqualTo WRITE SetNotEqualTo)

public:
    // One absent side and one present side count as different, hence active; two absent sides are
    // inactive.
    explicit NotEqualStateTrigger(QObject *parent = nullptr) : EqualityStateTrigger(false, parent) {}

    QVariant NotEqualTo() const { return Comparand(); }
    void SetNotEqualTo(QVariant newValue) { SetComparand(std::move(newValue)); }
};

} // namespace Wavoret::Shared::CustomStateTriggers
