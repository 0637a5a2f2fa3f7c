#pragma once
// A size trigger that never becomes active, whatever size it is told to watch; it watches nothing.

#include "StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::Triggers {

class VisualSizeTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Sizes PossibleSizes READ PossibleSizes WRITE SetPossibleSizes)

public:
    enum class Sizes : qint32 { Size_900 = 0, Size_720 = 1, Size_548 = 2, Size_0 = 3, Phone = 4 };
    Q_ENUM(Sizes)

    // The name is not used; the trigger starts inactive like every other.
    explicit VisualSizeTrigger(const QString & /*name*/ = {}, QObject *parent = nullptr) : StateTriggerBase(parent) {}

    Sizes PossibleSizes() const { return possibleSizes; }
    void SetPossibleSizes(Sizes value) { possibleSizes = value; }
    void SetTrigger() { SetActive(false); }

private:
    Sizes possibleSizes = Sizes::Size_900;
};

} // namespace Wavoret::Shared::Views::Triggers
