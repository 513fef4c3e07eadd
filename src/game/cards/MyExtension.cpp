#include "game/cards/MyExtension.h"

#include "engine/ui/NumberFormat.h"

namespace {

struct Scale {
    std::int64_t from;
    std::int64_t unit;
    // Must equal the number of zeros in unit, or the padding in ScaledText comes out wrong.
    int decimals;
    char suffix;
};

// Largest first. Every value at or above `from` is written as val / unit.
constexpr Scale kScales[] = {
    {1'000'000'000, 1'000'000'000, 9, 'B'},
    {1'000'000, 1'000'000, 6, 'M'},
    {10'000, 1'000, 3, 'K'},
};
constexpr Scale kThousands{1'000, 1'000, 3, 'K'};

// The exact quotient: whole part, then the remainder as a fraction without trailing zeros.
std::string ScaledText(std::int64_t val, const Scale& scale) {
    std::string fraction = std::to_string(val % scale.unit);
    // Restores leading zeros: 1,050,000 leaves 50000, padded to "050000" and trimmed to "05",
    // giving "1.05M".
    fraction.insert(0, static_cast<std::size_t>(scale.decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = std::to_string(val / scale.unit);
    if (!fraction.empty()) text += "." + fraction;
    return text + scale.suffix;
}

}  // namespace

std::string MyExtension::ToString2(std::int64_t val) {
    for (const Scale& scale : kScales)
        if (val >= scale.from) return ScaledText(val, scale);
    return eng::NumberFormat::N0(val);
}

std::string MyExtension::ToShortForm(std::int64_t val) {
    return val >= kThousands.from && val < kScales[1].from ? ScaledText(val, kThousands) : ToString2(val);
}
