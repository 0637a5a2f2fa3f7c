#pragma once
// How C++ hands a record it owns to QML. Without an explicit owner the JavaScript collector takes over
// an object returned by a Q_INVOKABLE and may delete it while a shared_ptr still holds it.

#include <QObject>

#include <memory>

namespace Wavoret::Model {

// Marks object as owned by C++ for every QML engine; null is ignored.
void KeepOwnedByCpp(QObject *object);

template <class T>
T *ForQml(const std::shared_ptr<T> &record)
{
    KeepOwnedByCpp(record.get());
    return record.get();
}

} // namespace Wavoret::Model
