#pragma once
// The contracts the codec knows, by name: every record contract, list contract and enumeration. Lets
// callers that hold a contract's name (tests, the fuzz target) read and write by it.

#include "model/contracts/Codec.h"

#include <QMetaObject>

#include <span>
#include <string_view>
#include <vector>

namespace Wavoret::Contracts {

struct ContractEntry {
    enum class Kind { Record, List, Enumeration };

    std::string_view name;
    Kind kind = Kind::Record;
    // records only
    std::span<const MemberOps> members;
    const QMetaObject *metaObject = nullptr;
    // Reads the text by this contract and writes what it read back.
    std::optional<QByteArray> (*reread)(QByteArrayView json, ReadError *error) = nullptr;
};

const std::vector<ContractEntry> &AllContracts();
const ContractEntry *FindContract(std::string_view name);

template <class V>
std::optional<QByteArray> Reread(QByteArrayView json, ReadError *error)
{
    auto read = ReadValue<V>(json);
    if (!read) {
        if (error)
            *error = *read.error;
        return std::nullopt;
    }
    return WriteValue(read.value);
}

template <class R>
ContractEntry RecordContract()
{
    return {R::ContractName, ContractEntry::Kind::Record, RecordTable<R>::memberOps, &R::staticMetaObject,
            &Reread<std::shared_ptr<R>>};
}

template <class E>
ContractEntry ListContract(std::string_view name)
{
    return {name, ContractEntry::Kind::List, {}, nullptr, &Reread<Model::ListOf<E>>};
}

template <class E>
ContractEntry EnumerationContract(std::string_view name)
{
    return {name, ContractEntry::Kind::Enumeration, {}, nullptr, &Reread<E>};
}

} // namespace Wavoret::Contracts
