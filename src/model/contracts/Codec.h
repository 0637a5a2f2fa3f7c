#pragma once
// The one road between JSON text and records. A record is read as the class the caller asks for and
// written as the class it is declared as; nested records and lists follow their members' declared
// classes. Reading fails with a typed error; writing fails only for values JSON cannot hold (a
// non-finite double, nesting deeper than kMaxDepth as a cycle would make it).
//
//     auto read = Contracts::Read<BroadcastLabelItem>(json);   // read.value, or read.error
//     std::optional<QByteArray> text = Contracts::Write(*item);

#include "model/contracts/ValueCodec.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace Wavoret::Contracts {

template <class V>
struct ReadResult {
    V value{};
    std::optional<ReadError> error;

    explicit operator bool() const { return !error; }
};

// Reads the top-level value as V: a record pointer, a list, a text, a number or an enumeration. A
// top-level JSON null gives a null record, list or text.
template <class V>
ReadResult<V> ReadValue(QByteArrayView json, const ReadLimits &limits = {})
{
    ReadResult<V> result;
    ReadContext context(limits);
    if (!context.Run(json, kSlot<RootStore<V>>, &result.value)) {
        result.value = V{};
        result.error = context.error();
    }
    return result;
}

template <class R>
ReadResult<std::shared_ptr<R>> Read(QByteArrayView json, const ReadLimits &limits = {})
{
    return ReadValue<std::shared_ptr<R>>(json, limits);
}

// A JSON array read element by element as records of class R, as the object converter's list
// reading needs it: a text that is well-formed but no array gives isArray false and no error.
template <class R>
struct ElementsResult {
    bool isArray = false;
    QList<std::shared_ptr<R>> elements;
    std::optional<ReadError> error;
};

template <class R>
ElementsResult<R> ReadElements(QByteArrayView json, const ReadLimits &limits = {})
{
    static constexpr SlotOps root{
        [](void *owner, const Scalar &, ReadContext &) {
            static_cast<ElementsResult<R> *>(owner)->isArray = false;
            return true;
        },
        [](void *owner, ReadContext &context) {
            static_cast<ElementsResult<R> *>(owner)->isArray = false;
            context.BeginSkip();
            return true;
        },
        [](void *owner, ReadContext &context) {
            auto *result = static_cast<ElementsResult<R> *>(owner);
            result->isArray = true;
            context.BeginList(kSlot<AppendStore<std::shared_ptr<R>>>, &result->elements);
            return true;
        },
    };
    ElementsResult<R> result;
    ReadContext context(limits);
    if (!context.Run(json, root, &result)) {
        result.elements.clear();
        result.error = context.error();
    }
    return result;
}

template <class V>
std::optional<QByteArray> WriteValue(const V &value)
{
    JsonOut out;
    WriteJson(out, value);
    return out.Take();
}

// Writes the record by the contract of R, whatever class the object is of.
template <class R>
    requires std::derived_from<R, Model::Record>
std::optional<QByteArray> Write(const R &record)
{
    JsonOut out;
    WriteRecordJson(out, record);
    return out.Take();
}

} // namespace Wavoret::Contracts
