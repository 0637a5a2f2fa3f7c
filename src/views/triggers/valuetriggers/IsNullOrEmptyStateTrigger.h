#pragma once
// Active while Value is absent, an empty text, or a collection without elements (a list, a map, or an
// item model, which is watched for rows coming and going). Value starts as the flag true, which is
// not empty; the trigger decides at each write.

#include "views/triggers/StateTriggerBase.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QAbstractItemModel;

namespace Wavoret::Shared::CustomStateTriggers {

class IsNullOrEmptyStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)

public:
    using StateTriggerBase::StateTriggerBase;

    QVariant Value() const { return value; }
    // Stops watching the model of the previous value, so only the current one decides.
    void SetValue(QVariant newValue);

    static bool IsNullOrEmpty(const QVariant &value);

private:
    void UpdateTrigger() { SetActive(IsNullOrEmpty(value)); }

    QVariant value = true;
    QPointer<QAbstractItemModel> watched;
};

} // namespace Wavoret::Shared::CustomStateTriggers
