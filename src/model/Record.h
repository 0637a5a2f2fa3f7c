#pragma once
// Base of every record: a QObject shared through std::shared_ptr and changed in place. Records that the
// user interface binds to raise PropertyChanged with the property's name after each store.

#include "model/RecordMacros.h"

#include <QList>
#include <QObject>

#include <memory>
#include <tuple>

namespace Wavoret::Model {

class Record : public QObject, public std::enable_shared_from_this<Record> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Record() = default;

    // The wire members of a record start with those of its bases; the root has none.
    static constexpr auto wireMembers() { return std::tuple<>{}; }

Q_SIGNALS:
    void PropertyChanged(const QString &name);
};

// Lists are shared and nullable like records: a null list travels as JSON null.
template <class E>
using ListOf = std::shared_ptr<QList<E>>;
template <class R>
using RecordList = ListOf<std::shared_ptr<R>>;

template <class E>
ListOf<E> NewList()
{
    return std::make_shared<QList<E>>();
}

template <class R>
RecordList<R> NewRecordList()
{
    return NewList<std::shared_ptr<R>>();
}

// Presence properties: true while the member they name is set.
template <class T>
bool IsPresent(const std::shared_ptr<T> &value)
{
    return value != nullptr;
}

} // namespace Wavoret::Model
