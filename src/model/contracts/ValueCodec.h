/*
 * Connects JSON values with typed C++ members in both directions. For reading, RecordTable turns a
 * record's member list into slot functions; a slot converts a scalar with FromScalar or creates a
 * record or list, hands the result to its Store and, for a container, has ReadContext direct the
 * values that follow into it. For writing, WriteJson picks the JSON form by static type and
 * recurses into nested values. Both directions use the same members tuple, so a member added there
 * is read and written alike.
 */
#pragma once
// Reading and writing of each member type, and the per-record member tables built from the rows of
// WAVORET_RECORD. Everything here is resolved at compile time for the record and member at hand.

#include "model/Record.h"
#include "model/contracts/DateTimeText.h"
#include "model/contracts/JsonOut.h"
#include "model/contracts/ReadContext.h"
#include "model/contracts/WireMember.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Wavoret::Contracts {

// Matches only a shared_ptr to a class derived from Model::Record; another shared_ptr stays false
// and ends at a static_assert unless it is a list.
template <class T>
struct IsRecordPointer : std::false_type {};
template <class R>
    requires std::derived_from<R, Model::Record>
struct IsRecordPointer<std::shared_ptr<R>> : std::true_type {
    using Record = R;
};

// A list counts as one only behind a shared_ptr, which lets a missing list differ from an empty
// one.
template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::shared_ptr<QList<E>>> : std::true_type {
    using Element = E;
};

// Reading of the scalar forms of each type; records and lists only take JSON null here.
template <class T>
bool FromScalar(const Scalar &value, T &out, ReadContext &context)
{
    using Kind = Scalar::Kind;
    if constexpr (std::is_same_v<T, QString>) {
        // The service tags its directory records with numbers ("TYPE":5) although the member is text:
        // a number is taken as the text it was written as.
        if (value.kind == Kind::String || value.kind == Kind::Integer || value.kind == Kind::BigUnsigned
            || value.kind == Kind::Double) {
            out = context.SharedText(value.text);
            return true;
        }
        if (value.kind == Kind::Null) {
            // JSON null becomes a null QString, not an empty one, and WriteJson turns it back into
            // null.
            out = QString();
            return true;
        }
        return context.WrongJsonType("a text", ReadContext::KindName(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.kind == Kind::Bool) {
            out = value.boolean;
            return true;
        }
        return value.kind == Kind::Null ? context.NullFor("bool")
                                        : context.WrongJsonType("a boolean", ReadContext::KindName(value));
    } else if constexpr (std::is_same_v<T, qint32> || std::is_enum_v<T>) {
        // 2147483648 is refused as a larger number, and 5.0 is refused too, because a token with a
        // point or exponent arrives as Double. For an enumeration only the range is checked, not
        // whether an enumerator has the value.
        if (value.kind == Kind::Integer && value.integer >= std::numeric_limits<qint32>::min() &&
            value.integer <= std::numeric_limits<qint32>::max()) {
            out = T(qint32(value.integer));
            return true;
        }
        if (value.kind == Kind::Null)
            return context.NullFor(std::is_enum_v<T> ? "enumeration" : "int32");
        const bool integral = value.kind == Kind::Integer || value.kind == Kind::BigUnsigned;
        return context.WrongJsonType("a 32-bit integer",
                                     integral ? "a larger number" : ReadContext::KindName(value));
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (value.kind == Kind::Integer) {
            out = value.integer;
            return true;
        }
        if (value.kind == Kind::Null)
            return context.NullFor("int64");
        return context.WrongJsonType("a 64-bit integer", value.kind == Kind::BigUnsigned
                                                             ? "a larger number"
                                                             : ReadContext::KindName(value));
    } else if constexpr (std::is_same_v<T, double>) {
        switch (value.kind) {
        case Kind::Double:
            // NumberScalar gives infinity for a token such as 1e400, and that must not get into a
            // record: JsonOut::Number fails for it.
            if (!std::isfinite(value.number))
                return context.WrongJsonType("a number", "a number beyond the range of double");
            out = value.number;
            return true;
        // Whole numbers are accepted as well, but beyond 2^53 they may be rounded to the nearest
        // double.
        case Kind::BigUnsigned: out = double(value.bigUnsigned); return true;
        case Kind::Integer: out = double(value.integer); return true;
        case Kind::Null: return context.NullFor("double");
        default: return context.WrongJsonType("a number", ReadContext::KindName(value));
        }
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (value.kind == Kind::String) {
            if (auto parsed = ParseDateTime(QString::fromUtf8(value.text.data(), qsizetype(value.text.size())))) {
                out = *parsed;
                return true;
            }
            return context.WrongJsonType("a date-time", "another text");
        }
        return value.kind == Kind::Null ? context.NullFor("date-time")
                                        : context.WrongJsonType("a date-time", ReadContext::KindName(value));
    } else if constexpr (std::is_same_v<T, QVariant>) {
        switch (value.kind) {
        case Kind::Null: out = QVariant(); break;
        case Kind::Bool: out = value.boolean; break;
        // The casts settle the variant's type as LongLong or ULongLong, which WriteJson handles.
        // On platforms where std::int64_t is long, the uncast value would have another type id and
        // fail the write.
        case Kind::Integer: out = qint64(value.integer); break;
        case Kind::BigUnsigned: out = quint64(value.bigUnsigned); break;
        case Kind::Double:
            if (!std::isfinite(value.number))
                return context.WrongJsonType("a number", "a number beyond the range of double");
            out = value.number;
            break;
        case Kind::String: out = QString::fromUtf8(value.text.data(), qsizetype(value.text.size())); break;
        }
        return true;
    } else {
        static_assert(IsRecordPointer<T>::value || IsList<T>::value, "no JSON form for this member type");
        if (value.kind == Kind::Null) {
            out = nullptr;
            return true;
        }
        return context.WrongJsonType(IsList<T>::value ? "an array" : "an object", ReadContext::KindName(value));
    }
}

// Where a slot puts the value it read.
template <class R, class Member>
struct MemberStore {
    using Value = typename Member::Value;
    // owner must have been made from an R pointer, since the cast from void cannot check it;
    // SlotObject passes exactly that to BeginRecord.
    static void Put(void *owner, Value &&value) { (static_cast<R *>(owner)->*Member::set)(std::move(value)); }
};

template <class E>
struct AppendStore {
    using Value = E;
    static void Put(void *owner, E &&value) { static_cast<QList<E> *>(owner)->append(std::move(value)); }
};

template <class V>
struct RootStore {
    using Value = V;
    static void Put(void *owner, V &&value) { *static_cast<V *>(owner) = std::move(value); }
};

template <class Store>
bool SlotScalar(void *owner, const Scalar &value, ReadContext &context);
template <class Store>
bool SlotObject(void *owner, ReadContext &context);
template <class Store>
bool SlotArray(void *owner, ReadContext &context);

// There is one such object per Store in the whole program, so its address can serve
// ReadContext::SharedText as the identity of a place.
template <class Store>
inline constexpr SlotOps kSlot{&SlotScalar<Store>, &SlotObject<Store>, &SlotArray<Store>};

// Holds the reader's view of a record, built from wireMembers() at compile time. The order of that
// tuple is both the order of writing and the order in which OnKey expects names, so text in the
// same order is read fastest.
template <class R>
struct RecordTable {
    static constexpr auto members = R::wireMembers();
    using Members = std::remove_const_t<decltype(members)>;
    static constexpr int count = int(std::tuple_size_v<Members>);
    static_assert(count <= 128, "the reader keeps at most 128 members per record");

    template <std::size_t... I>
    static constexpr std::array<MemberOps, count> Build(std::index_sequence<I...>)
    {
        return {{MemberOps{std::get<I>(members).name,
                           kSlot<MemberStore<R, std::tuple_element_t<I, Members>>>}...}};
    }

    static constexpr std::array<MemberOps, count> memberOps = Build(std::make_index_sequence<count>{});
    static constexpr RecordOps ops{R::ContractName, R::ContractNamespace, memberOps.data(), count};
};

template <class Store>
bool SlotScalar(void *owner, const Scalar &value, ReadContext &context)
{
    // The value is read into a local first, so a failed conversion leaves the owner untouched.
    typename Store::Value read{};
    if (!FromScalar(value, read, context))
        return false;
    Store::Put(owner, std::move(read));
    return true;
}

template <class Store>
bool SlotObject(void *owner, ReadContext &context)
{
    using V = typename Store::Value;
    if constexpr (IsRecordPointer<V>::value) {
        using R = typename IsRecordPointer<V>::Record;
        // The record's full member count is charged, whatever the text holds: a type with 12
        // members costs 12 items even for {}. Charging first means that no record is created
        // beyond the limit.
        if (!context.CountItems(RecordTable<R>::count))
            return false;
        auto record = std::make_shared<R>();
        // The record is stored before its members are read, so its owner keeps it alive and a
        // setter sees it still empty. The raw pointer is taken first because the move empties
        // record; it stays valid when a list of such pointers grows, as only the pointers move.
        R *raw = record.get();
        Store::Put(owner, std::move(record));
        context.BeginRecord(RecordTable<R>::ops, raw);
        return true;
    } else {
        // An untyped QVariant member comes here as well: it takes scalars and arrays but no
        // objects.
        return context.WrongJsonType(IsList<V>::value ? "an array" : "a scalar", "an object");
    }
}

template <class Store>
bool SlotArray(void *owner, ReadContext &context)
{
    using V = typename Store::Value;
    if constexpr (IsList<V>::value) {
        using E = typename IsList<V>::Element;
        auto list = Model::NewList<E>();
        // As with records, the list goes to its owner first and is filled through this pointer
        // afterwards.
        QList<E> *raw = list.get();
        Store::Put(owner, std::move(list));
        context.BeginList(kSlot<AppendStore<E>>, raw);
        return true;
    } else if constexpr (std::is_same_v<V, QVariant>) {
        // an untyped member keeps an array as a list of untyped values
        context.BeginAnyArray(
            kSlot<AppendStore<QVariant>>,
            [](void *target, QVariantList &&values) { Store::Put(target, QVariant::fromValue(std::move(values))); },
            owner);
        // Nothing has been stored yet: the lambda runs when the array closes. For an array within
        // an array, owner is the outer frame's values, so the inner list is appended there.
        return true;
    } else {
        return context.WrongJsonType(IsRecordPointer<V>::value ? "an object" : "a scalar", "an array");
    }
}

template <class T>
void WriteJson(JsonOut &out, const T &value);

template <class R>
void WriteRecordJson(JsonOut &out, const R &record)
{
    // When BeginObject refuses, nothing was opened, so EndObject must not follow.
    if (!out.BeginObject(RecordTable<R>::count))
        return;
    bool first = true;
    std::apply(
        [&](const auto &...member) {
            (
                [&] {
                    using Member = std::remove_cvref_t<decltype(member)>;
                    // Each key carries its leading separator, which the first member has to drop.
                    // The fold over the comma operator runs from left to right, so first is true
                    // for exactly the first member of the tuple.
                    out.Raw(first ? member.key.substr(1) : member.key);
                    first = false;
                    WriteJson(out, (record.*Member::get)());
                }(),
                ...);
        },
        RecordTable<R>::members);
    out.EndObject();
}

template <class T>
void WriteJson(JsonOut &out, const T &value)
{
    if constexpr (std::is_same_v<T, QString>) {
        // A null string is written as null and an empty one as "", matching what FromScalar makes
        // of them.
        if (value.isNull())
            out.Null();
        else
            out.String(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Boolean(value);
    } else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint64>) {
        out.Integer(value);
    } else if constexpr (std::is_enum_v<T>) {
        out.Integer(qint32(value));
    } else if constexpr (std::is_same_v<T, double>) {
        out.Number(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        out.String(FormatDateTime(value));
    } else if constexpr (std::is_same_v<T, QVariant>) {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: out.Null(); break;
        case QMetaType::QString: WriteJson(out, value.toString()); break;
        case QMetaType::Bool: out.Boolean(value.toBool()); break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        // An unsigned int fits a signed 64-bit integer without loss. Only ULongLong needs the
        // unsigned form, for values such as 18446744073709551615.
        case QMetaType::UInt: out.Integer(value.toLongLong()); break;
        case QMetaType::ULongLong: out.Unsigned(value.toULongLong()); break;
        case QMetaType::Double: out.Number(value.toDouble()); break;
        case QMetaType::QVariantList: {
            const QVariantList list = value.toList();
            if (!out.BeginArray(list.size()))
                return;
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (i > 0)
                    out.Raw(",");
                // The elements are variants again, so lists may nest; BeginArray stops them at the
                // depth limit.
                WriteJson(out, list[i]);
            }
            out.EndArray();
            break;
        }
        default: out.Fail(); // no JSON form of its own
        }
    } else if constexpr (IsRecordPointer<T>::value) {
        // Records that point back at themselves do not recurse without end, because BeginObject
        // fails beyond the depth limit.
        if (value)
            WriteRecordJson(out, *value);
        else
            out.Null();
    } else {
        static_assert(IsList<T>::value, "no JSON form for this member type");
        // A missing list is written as null, while a list without elements gives [].
        if (!value) {
            out.Null();
            return;
        }
        if (!out.BeginArray(value->size()))
            return;
        bool first = true;
        for (const auto &element : *value) {
            if (!first)
                out.Raw(",");
            first = false;
            WriteJson(out, element);
        }
        out.EndArray();
    }
}

} // namespace Wavoret::Contracts
