/*
 * Lets a platform test pin an environment variable, put together a draw list by hand and check the
 * pixels that come out. A list starts from Frame with its size and clear colour, gains one quad
 * per AddRect call, and the rendered bitmap is read with PixelAt and judged with Near. Rgba holds
 * its channels as ints, so they can be subtracted without wrapping.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "support/TempFolder.h"

namespace sdltest {

using TempFolder = testsupport::TempFolder;

// Sets an environment variable for a test and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before setenv runs, which may invalidate the pointer getenv gave. An unset
        // variable leaves previous_ empty, and so stays distinct from one set to an empty string.
        if (const char* old = getenv(name)) previous_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous_) setenv(name_.c_str(), previous_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

struct Rgba {
    int r, g, b, a;
    friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
        return out << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
    }
};

inline Rgba PixelAt(const eng::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Blending rounds differently between renderers; a step or two is no fault.
inline ::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 2) {
    const std::array<int, 4> delta{actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                                   actual.a - expected.a};
    // The tolerance is inclusive and per channel: with 2, an expected 128 accepts 126 to 130, and
    // one channel outside fails the colour.
    for (int d : delta)
        if (d > tolerance || d < -tolerance)
            return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
    return ::testing::AssertionSuccess();
}

// A bitmap of one colour.
inline eng::Bitmap Filled(int width, int height, Rgba colour) {
    eng::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap.at(x, y);
            // The cast keeps the low eight bits, so channels must lie in 0 to 255; 256 would be
            // stored as 0.
            p[0] = static_cast<std::uint8_t>(colour.r);
            p[1] = static_cast<std::uint8_t>(colour.g);
            p[2] = static_cast<std::uint8_t>(colour.b);
            p[3] = static_cast<std::uint8_t>(colour.a);
        }
    return bitmap;
}

inline eng::DrawList Frame(int width, int height, eng::Color clear) {
    eng::DrawList list;
    list.width = width;
    list.height = height;
    list.clearColor = clear;
    return list;
}

// An axis-aligned rect in output pixels (y down) showing the whole texture.
inline void AddRect(eng::DrawList& list, eng::TextureId texture, eng::Rect rect, eng::Color colour,
                    eng::Rect clip = {}) {
    const eng::Vec2 corners[4] = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()},
                                  {rect.x, rect.yMax()}};
    // Same order as corners, or the texture would come out turned or mirrored.
    const eng::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(texture, clip, corners, uvs, colour);
}

}  // namespace sdltest
