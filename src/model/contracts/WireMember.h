#pragma once
// One entry of a record's member table: the wire name and the accessors the codec reads and
// stores through. Records build their tables with WAVORET_RECORD.

#include <string_view>
#include <type_traits>

namespace Wavoret::Contracts {

template <class Getter>
struct GetterTraits;

template <class C, class R>
struct GetterTraits<R (C::*)() const> {
    using Owner = C;
    using Value = std::remove_cvref_t<R>;
};

template <auto Getter, auto Setter>
struct WireMember {
    using Owner = typename GetterTraits<decltype(Getter)>::Owner;
    using Value = typename GetterTraits<decltype(Getter)>::Value;
    static constexpr auto get = Getter;
    static constexpr auto set = Setter;

    std::string_view name;
    std::string_view key; // ,"name": ready for the writer
};

} // namespace Wavoret::Contracts
