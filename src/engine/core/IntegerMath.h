#pragma once
#include <concepts>
#include <cstdint>
#include <limits>

namespace eng {

// a + b, held at the type's limit instead of wrapping: a counter that reaches
// the top stays there.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// a x 2^shift for a >= 0, held at the type's maximum instead of overflowing.
template <std::signed_integral T>
constexpr T SaturatingShiftLeft(T a, int shift) {
    if (a <= 0) return a;
    return a > (std::numeric_limits<T>::max() >> shift) ? std::numeric_limits<T>::max() : static_cast<T>(a << shift);
}

// The value `step` of `steps` equal steps from `from` to `to`, rounded to the
// nearest whole number. Exact for any two 64-bit values and never outside them, where
// floating point would lose the low digits or overflow near the limits.
constexpr std::int64_t StepBetween(std::int64_t from, std::int64_t to, int step, int steps) {
    if (steps <= 0 || step >= steps) return to;
    if (step <= 0) return from;
    const bool up = to >= from;
    const std::uint64_t span = up ? static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from)
                                  : static_cast<std::uint64_t>(from) - static_cast<std::uint64_t>(to);
    const auto n = static_cast<std::uint64_t>(steps);
    const auto k = static_cast<std::uint64_t>(step);
    const std::uint64_t rest = span % n * k;  // below n * n: no overflow
    const std::uint64_t part = span / n * k + rest / n + (rest % n * 2 >= n ? 1 : 0);
    const std::uint64_t base = static_cast<std::uint64_t>(from);
    return static_cast<std::int64_t>(up ? base + part : base - part);
}

}  // namespace eng
