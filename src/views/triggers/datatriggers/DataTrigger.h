#pragma once
// The base of the data triggers: active while the bound DataValue equals the fixed TriggerValue. Each
// write of either value decides anew, also one that keeps the value it found; a trigger whose values
// were never written is inactive, even though both start equal. The markup names a fixed state
// (triggerValue: "PLAYING"); a bound number converts, but a number written there is no name to it.

#include "views/triggers/StateTriggerBase.h"

#include <QString>

namespace Wavoret::Shared::CustomStateTriggers {

// Texts compare ordinally; an absent (null) text equals only another absent one.
inline bool SameValue(const QString &a, const QString &b)
{
    return a.isNull() || b.isNull() ? a.isNull() == b.isNull() : a == b;
}

template <class T>
bool SameValue(const T &a, const T &b)
{
    return a == b;
}

// Self declares the two properties and their change signals DataValueChanged and TriggerValueChanged.
template <class Self, class T>
class DataTrigger : public Views::Triggers::StateTriggerBase {
public:
    T DataValue() const { return dataValue; }
    T TriggerValue() const { return triggerValue; }
    void SetDataValue(T value) { Write(dataValue, std::move(value), &Self::DataValueChanged); }
    void SetTriggerValue(T value) { Write(triggerValue, std::move(value), &Self::TriggerValueChanged); }

protected:
    DataTrigger(T defaultValue, QObject *parent)
        : StateTriggerBase(parent), dataValue(defaultValue), triggerValue(std::move(defaultValue))
    {
    }

private:
    void Write(T &field, T value, void (Self::*changed)())
    {
        const bool differs = !SameValue(field, value);
        field = std::move(value);
        if (differs) {
            emit(static_cast<Self *>(this)->*changed)();
        }
        SetActive(SameValue(dataValue, triggerValue));
    }

    T dataValue;
    T triggerValue;
};

} // namespace Wavoret::Shared::CustomStateTriggers
