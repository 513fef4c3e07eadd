#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Enumerator names are shown to players, used as storage keys and typed on the
// command line. VPOKER_NAMED_ENUM lists each enumerator once and derives its
// EnumNameTable<E> from that list: `first` is the value of names[0], and only
// the first enumerator may be given a value (the rest follow one by one).
template <class E>
struct EnumNameTable;

namespace enum_names_detail {

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "a, b, c," holds three names.
constexpr std::size_t CountNames(std::string_view list) {
    std::size_t count = 0;
    while (!Trim(list).empty()) {
        ++count;
        const std::size_t comma = list.find(',');
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return count;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        names[i] = Trim(item.substr(0, item.find('=')));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

// The value given to the first enumerator ("None = -1"), or 0.
constexpr int FirstValue(std::string_view list) {
    const std::string_view item = list.substr(0, list.find(','));
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) return 0;
    std::string_view digits = Trim(item.substr(equals + 1));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return negative ? -value : value;
}

}  // namespace enum_names_detail

#define VPOKER_NAMED_ENUM(Type, ...)                                                                        \
    enum class Type : std::int32_t { __VA_ARGS__ };                                                         \
    template <>                                                                                              \
    struct EnumNameTable<Type> {                                                                             \
        static constexpr int first = enum_names_detail::FirstValue(#__VA_ARGS__);                           \
        static constexpr auto names =                                                                        \
            enum_names_detail::SplitNames<enum_names_detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);       \
    }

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
