#pragma once
// How a record member looks to QML: records as QObject pointers and lists as plain lists, so that
// bindings reach nested members directly. Storage and the codec keep the shared C++ types; every record
// QML sees stays owned by C++.

#include "model/ForQml.h"

#include <QList>
#include <QObject>
#include <QVariant>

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

// A list of records is a list of objects to QML (its tooling knows no list of pointers but this one).
template <class R>
    requires std::derived_from<R, Record>
struct QmlValue<std::shared_ptr<QList<std::shared_ptr<R>>>> {
    using Type = QVariantList;
    static QVariantList ToQml(const std::shared_ptr<QList<std::shared_ptr<R>>> &value)
    {
        QVariantList objects;
        if (value) {
            objects.reserve(value->size());
            for (const auto &record : *value)
                objects.append(QVariant::fromValue<QObject *>(ForQml(record)));
        }
        return objects;
    }
    static std::shared_ptr<QList<std::shared_ptr<R>>> FromQml(const QVariantList &objects)
    {
        auto list = std::make_shared<QList<std::shared_ptr<R>>>();
        list->reserve(objects.size());
        for (const QVariant &object : objects)
            list->append(SharedFromQml<R>(object.value<QObject *>()));
        return list;
    }
};

template <class T>
using QmlType = typename QmlValue<T>::Type;

} // namespace Wavoret::Model
