#pragma once
#include <array>

#include "engine/core/Math.h"

// The game's small palette.
struct MyColor {
    static constexpr eng::Color red{1, 0, 0, 1};
    static constexpr eng::Color gray{0.5f, 0.5f, 0.5f, 1};
    static constexpr eng::Color yellow = eng::Color::Rgb255(255, 235, 4);
    // Told apart per winning hand kind in the multi-hand results; entries 1, 7 and 8 are alike.
    static constexpr std::array<eng::Color, 8> extraGroupColor{
        eng::Color::Rgb255(25, 85, 125),  eng::Color::Rgb255(50, 100, 125), eng::Color::Rgb255(150, 85, 125),
        eng::Color::Rgb255(200, 85, 125), eng::Color::Rgb255(25, 100, 125), eng::Color::Rgb255(25, 85, 200),
        eng::Color::Rgb255(25, 85, 125),  eng::Color::Rgb255(25, 85, 125),
    };
};
