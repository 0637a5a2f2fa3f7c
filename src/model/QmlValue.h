#pragma once
// How a record member looks to QML: records as QObject pointers and lists as plain lists, so that
// bindings reach nested members directly. Storage and the codec keep the shared C++ types; every record
// QML sees stays owned by C++.

#include "model/ForQml.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>

#include <concepts>
#include <memory>

namespace Wavoret::Model {

class Record;

template <class T>
struct QmlValue {
    using Type = T;
    static const T &ToQml(const T &value) { return value; }
    static T FromQml(const T &value) { return value; }
};

// QML hands back objects it got from us; one that no shared_ptr owns cannot be stored.
template <class R>
std::shared_ptr<R> SharedFromQml(QObject *object)
{
    auto *record = qobject_cast<R *>(object);
    return record ? std::static_pointer_cast<R>(record->weak_from_this().lock()) : nullptr;
}

template <class R>
    requires std::derived_from<R, Record>
struct QmlValue<std::shared_ptr<R>> {
    using Type = R *;
    static R *ToQml(const std::shared_ptr<R> &value) { return ForQml(value); }
    static std::shared_ptr<R> FromQml(R *value) { return SharedFromQml<R>(value); }
};

template <class E>
struct QmlValue<std::shared_ptr<QList<E>>> {
    using Type = QList<E>;
    static QList<E> ToQml(const std::shared_ptr<QList<E>> &value) { return value ? *value : QList<E>(); }
    static std::shared_ptr<QList<E>> FromQml(const QList<E> &value) { return std::make_shared<QList<E>>(value); }
};

// A list of records is a list property to QML, which reads the stored list as it is at each read.
template <class R>
    requires std::derived_from<R, Record>
struct QmlValue<std::shared_ptr<QList<std::shared_ptr<R>>>> {
    using Type = QQmlListProperty<R>;
};

template <class R>
QQmlListProperty<R> RecordListProperty(QObject *owner, const std::shared_ptr<QList<std::shared_ptr<R>>> &list)
{
    using List = std::shared_ptr<QList<std::shared_ptr<R>>>;
    return QQmlListProperty<R>(
        owner, const_cast<List *>(&list),
        [](QQmlListProperty<R> *property) -> qsizetype {
            const List &records = *static_cast<List *>(property->data);
            return records ? records->size() : 0;
        },
        [](QQmlListProperty<R> *property, qsizetype index) -> R * {
            const List &records = *static_cast<List *>(property->data);
            return records && index >= 0 && index < records->size() ? ForQml(records->at(index)) : nullptr;
        });
}

template <class T>
using QmlType = typename QmlValue<T>::Type;

} // namespace Wavoret::Model
