#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GradientStop {
    float offset;  // 0..1 along the gradient
    Color color;   // straight alpha
};

// What a fill puts down: a solid colour or a gradient, in bitmap pixels. Gradients
// pad (hold their end colours beyond the ends) and blend premultiplied, so a fade
// to transparent keeps its hue instead of darkening.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::White();
    Vec2 start, end;     // linear: the line from the first stop to the last
    Vec2 centre;         // radial
    float radius = 0;    // radial: where the last stop sits
    std::vector<GradientStop> stops;

    static Paint Solid(Color color);
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 from, Vec2 to, Color first, Color last);
    static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
};

// Premultiplied RGBA in 0..1.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Evaluates a Paint per pixel from a precomputed colour ramp.
class PaintSampler {
public:
    explicit PaintSampler(const Paint& paint);
    bool solid() const { return paint_.kind == Paint::Kind::Solid; }
    // The colour at the centre of pixel (x, y).
    Premultiplied At(int x, int y) const;

private:
    static constexpr int kRampSize = 1024;
    float Position(float x, float y) const;

    Paint paint_;
    Premultiplied solidColor_;
    Vec2 axis_;  // linear: direction scaled by 1 / length^2
    std::vector<Premultiplied> ramp_;
};

Premultiplied Premultiply(Color c);

// Source-over of a premultiplied colour at some coverage (0..1) onto one
// straight-alpha RGBA pixel. Inline: it runs for every pixel a fill touches.
inline void BlendOver(std::uint8_t* p, const Premultiplied& source, float coverage) {
    constexpr float kByte = 1.0f / 255.0f;
    const float sourceAlpha = source.a * coverage;
    if (sourceAlpha <= 0) return;
    if (sourceAlpha >= 1) {
        p[0] = ChannelToByte(source.r), p[1] = ChannelToByte(source.g), p[2] = ChannelToByte(source.b), p[3] = 255;
        return;
    }
    const float keep = static_cast<float>(p[3]) * kByte * (1 - sourceAlpha);  // share of the destination left
    const float alpha = sourceAlpha + keep;
    const float toStraight = 1 / alpha, destination = keep * kByte;
    p[0] = ChannelToByte((source.r * coverage + static_cast<float>(p[0]) * destination) * toStraight);
    p[1] = ChannelToByte((source.g * coverage + static_cast<float>(p[1]) * destination) * toStraight);
    p[2] = ChannelToByte((source.b * coverage + static_cast<float>(p[2]) * destination) * toStraight);
    p[3] = ChannelToByte(alpha);
}

}  // namespace eng
