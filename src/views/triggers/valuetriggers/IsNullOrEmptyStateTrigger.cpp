/*
 * Tests a value for emptiness when it is written and, if it is an item model, again whenever its
 * rows or its contents change.
 */
#include "IsNullOrEmptyStateTrigger.h"

#include "ValueComparison.h"

#include <QAbstractItemModel>
#include <QAssociativeIterable>
#include <QSequentialIterable>

namespace Wavoret::Shared::CustomStateTriggers {

void IsNullOrEmptyStateTrigger::SetValue(QVariant newValue)
{
    // Writing the same model again would otherwise connect it twice.
    if (watched) {
        watched->disconnect(this);
    }
    value = std::move(newValue);
    // Null for a value that is no item model; nothing is watched then.
    watched = value.value<QAbstractItemModel *>();
    if (watched) {
        // These two signals share one signature, so one loop serves both; modelReset differs and
        // is connected apart.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
            connect(watched, signal, this, &IsNullOrEmptyStateTrigger::UpdateTrigger);
        }
        connect(watched, &QAbstractItemModel::modelReset, this, &IsNullOrEmptyStateTrigger::UpdateTrigger);
    }
    UpdateTrigger();
}

bool IsNullOrEmptyStateTrigger::IsNullOrEmpty(const QVariant &value)
{
    if (IsAbsent(value)) {
        return true;
    }
    if (value.metaType() == QMetaType::fromType<QString>()) {
        return value.toString().isEmpty();
    }
    if (const auto *model = value.value<QAbstractItemModel *>()) {
        return model->rowCount() == 0;
    }
    if (value.canConvert<QVariantMap>() || value.canConvert<QVariantHash>()) {
        return value.value<QAssociativeIterable>().size() == 0;
    }
    if (value.canConvert<QVariantList>()) {
        return value.value<QSequentialIterable>().size() == 0;
    }
    // What is neither text nor collection counts as filled, even 0 or false.
    return false;
}

} // namespace Wavoret::Shared::CustomStateTriggers
