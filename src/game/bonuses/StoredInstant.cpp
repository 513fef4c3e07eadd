/*
 * Turns a local date-time into tagged UTC ticks and back, using the clock's offset at the moment
 * of each call. If that offset changes between writing and reading, the decoded local time shifts
 * by the difference.
 */
#include "game/bonuses/StoredInstant.h"

#include <charconv>
#include <cstdint>

namespace {
constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
constexpr std::uint64_t kUtcFlag = std::uint64_t{1} << 62;
constexpr std::uint64_t kTickBits = kUtcFlag - 1;

std::int64_t OffsetTicks() { return eng::Clock::Current().UtcOffsetSeconds() * eng::DateTime::kTicksPerSecond; }

std::int64_t LastTick() {
    return eng::DateTime::FromParts(9999, 12, 31, 23, 59, 59).Ticks() + eng::DateTime::kTicksPerSecond - 1;
}

bool Representable(std::int64_t ticks) { return ticks >= 0 && ticks <= LastTick(); }
}  // namespace

std::string StoredInstant::Encode(const eng::DateTime& local) {
    const auto utc = static_cast<std::uint64_t>(local.Ticks() - OffsetTicks()) & kTickBits;
    // The top bit makes the signed value negative, so the text written starts with a minus sign.
    return std::to_string(static_cast<std::int64_t>(utc | kLocalFlag));
}

std::optional<eng::DateTime> StoredInstant::Decode(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that is no digit, so "12a" ends short of the text and
    // is refused.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(value);
    const auto ticks = static_cast<std::int64_t>(bits & kTickBits);
    if (!Representable(ticks)) return std::nullopt;
    // A value with neither flag holds wall-clock ticks already.
    const bool inUtc = (bits & (kLocalFlag | kUtcFlag)) != 0;
    const std::int64_t local = inUtc ? ticks + OffsetTicks() : ticks;
    // The offset can push a valid UTC instant out of range, as tick 0 with a negative offset.
    if (!Representable(local)) return std::nullopt;
    return eng::DateTime::FromTicks(local);
}
