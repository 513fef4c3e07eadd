#pragma once
#include <cstdint>
#include <string>

class MyExtension {
public:
    // Coin amounts as they fit on a label: grouped digits up to 9,999, then an
    // exact decimal number of thousands, millions or billions ("12.5K", "2.025M").
    // One overload for every integer type, so no call is ambiguous where long is 32 bits.
    static std::string ToString2(std::int64_t val);
    // The same, in thousands from 1,000 on ("2.5K"): for a cell too narrow for the full figure.
    static std::string ToShortForm(std::int64_t val);
};
