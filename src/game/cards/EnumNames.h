#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

// Enumerator names are shown to players, used as storage keys and typed on the
// command line, so each enumeration lists its names once, in value order, in
// its own EnumNameTable<E>: `first` is the value of names[0].
template <class E>
struct EnumNameTable;

// The enumerator's name; empty for a value the enumeration does not name.
template <class E>
constexpr std::string_view EnumName(E value) {
    using Table = EnumNameTable<E>;
    const long long index = static_cast<long long>(value) - Table::first;
    if (index < 0 || index >= static_cast<long long>(Table::names.size())) return {};
    return Table::names[static_cast<std::size_t>(index)];
}

// The value named exactly so (case-sensitive), if any.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    using Table = EnumNameTable<E>;
    for (std::size_t i = 0; i < Table::names.size(); ++i)
        if (Table::names[i] == name) return static_cast<E>(Table::first + static_cast<int>(i));
    return std::nullopt;
}
