/*
 * Lays out a string and writes its glyph quads, with an optional plate and a shadow or outline
 * behind them. Setters that affect the layout only mark it stale, so several changes in a row cost
 * one layout. Populate lays out again when needed, then draws plate, effect and letters in that
 * order, each over the last. Effect and plate are read while drawing and leave the layout alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"

namespace eng {

void Text::SetText(std::string text) {
    // Setting the same text every frame therefore keeps the layout.
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    style_.size = size;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    style_.wrap = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    Invalidate();
}

void Text::SetBestFit(bool bestFit, float minSize) {
    style_.bestFit = bestFit;
    style_.minSize = minSize;
    Invalidate();
}

void Text::SetShadow(Color color, Vec2 distance) { effect_ = {Effect::Kind::Shadow, color, distance}; }

void Text::SetOutline(Color color, float width) { effect_ = {Effect::Kind::Outline, color, {width, width}}; }

TextStyle Text::StyleFor(float pixelsPerUnit) const {
    TextStyle style = style_;
    // The anchors are declared row by row, three to a row: MiddleRight is 5, which gives column 2
    // and row 1. Reordering TextAnchor, HAlign or VAlign would break this.
    const int i = static_cast<int>(alignment_);
    style.hAlign = static_cast<HAlign>(i % 3);
    style.vAlign = static_cast<VAlign>(i / 3);
    style.pixelsPerUnit = pixelsPerUnit;
    return style;
}

Vec2 Text::PreferredSize() const {
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    const Vec2 box{style_.wrap ? gameObject().rectSize().x : kUnbounded, kUnbounded};
    // Measures at the scale of the last layout, or 1 before the first. Best fit goes off in this
    // copy so the result is for the full font size, not a shrunken one.
    TextStyle style = StyleFor(laidOutScale_);
    style.bestFit = false;
    return MeasureText(font(), text_, style, box).size;
}

void Text::LayOut(Vec2 box, float pixelsPerUnit) {
    layout_ = LayoutText(font(), text_, StyleFor(pixelsPerUnit), box);
    laidOutBox_ = box;
    laidOutScale_ = pixelsPerUnit;
    layoutValid_ = true;
}

void Text::DrawQuads(UiMeshWriter& out, Vec2 topLeft, Color color) const {
    Vec2 corners[4], uvs[4];
    for (const GlyphQuad& q : layout_.quads) {
        q.Corners(topLeft, YAxis::Up, corners, uvs);
        out.Quad(layout_.texture, corners, uvs, color);
    }
}

void Text::SetPlate(Color color, Vec2 padding) {
    plateColor_ = color;
    platePadding_ = padding;
}

void Text::DrawPlate(UiMeshWriter& out, Vec2 topLeft, float alpha) const {
    if (plateColor_.a <= 0 || layout_.quads.empty()) return;
    // Starting from an inverted box lets the first corner replace both limits. The early return on
    // empty quads keeps that inverted box from being drawn.
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar}, high{-kFar, -kFar};
    Vec2 corners[4], uvs[4];
    for (const GlyphQuad& q : layout_.quads) {
        q.Corners(topLeft, YAxis::Up, corners, uvs);
        for (const Vec2& c : corners) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
    }
    const Rect plate{low.x - platePadding_.x, low.y - platePadding_.y, high.x - low.x + 2 * platePadding_.x,
                     high.y - low.y + 2 * platePadding_.y};
    out.Quad(kNoTexture, plate, {0, 0}, {0, 0}, {plateColor_.r, plateColor_.g, plateColor_.b, plateColor_.a * alpha});
}

// A text grown beyond its size (a tweened scale) is set again for the next
// whole step of its magnification, so its letters stay sharp; a text shrunk
// or popping in keeps its layout and is only drawn smaller.
float Text::MagnificationStep(float magnification) {
    constexpr float kTolerance = 0.25f;  // a pop-in's overshoot stays as it is
    constexpr float kLargest = 4;
    if (magnification <= 1 + kTolerance) return 1;
    // A magnification of 1.5 gives ceil(1.25) = 2, and 2.2 still gives ceil(1.95) = 2. Just above
    // 3.25 it reaches 4 and stays there.
    return std::min(std::ceil(magnification - kTolerance), kLargest);
}

void Text::Populate(UiMeshWriter& out, const Rect& rect) {
    if (text_.empty()) return;
    const Vec2 box{rect.width, rect.height};
    // The quotient is the object's own scale without the canvas's. A canvas scale of zero counts
    // as no magnification, which avoids dividing by it.
    const float magnified = MagnificationStep(out.canvasScale() > 0 ? out.outputScale() / out.canvasScale() : 1);
    const float rasterScale = out.canvasScale() * magnified;
    if (!layoutValid_ || !(box == laidOutBox_) || rasterScale != laidOutScale_ || !layout_.IsCurrent(font()))
        LayOut(box, rasterScale);
    // Local y points up, so the top of the rect is yMax.
    const Vec2 topLeft = out.PixelAligned({rect.x, rect.yMax()});
    const Color color = drawColor();
    // Multiplying by the text's alpha makes the effect fade together with the letters.
    const Color behind{effect_.color.r, effect_.color.g, effect_.color.b, effect_.color.a * color.a};
    // An outline or shadow keeps its width on screen however far the text is magnified.
    const Vec2 d = effect_.distance * (1 / magnified);
    DrawPlate(out, topLeft, color.a);
    switch (effect_.kind) {
        case Effect::Kind::None: break;
        case Effect::Kind::Shadow: DrawQuads(out, topLeft + d, behind); break;
        case Effect::Kind::Outline:
            for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}})
                DrawQuads(out, topLeft + offset, behind);
            break;
    }
    DrawQuads(out, topLeft, color);
}

}  // namespace eng
