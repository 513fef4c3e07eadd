#pragma once
#include <string>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// UTF-8 text set in the object's rect with one of the game's fonts. The
// layout is kept between frames and redone only when the text, a setting,
// the rect's size, the output scale or the font's atlas changes.
class Text : public Graphic, public ILayoutElement {
public:
    // Drawn behind the letters: a shadow at an offset, or an outline made of
    // four copies at (+-x, +-y). Offsets are in canvas units.
    struct Effect {
        enum class Kind { None, Shadow, Outline };
        Kind kind = Kind::None;
        Color color = Color::Rgb255(0, 0, 0, 128);
        Vec2 distance{1, -1};
    };

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float fontSize() const { return style_.size; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool wrap() const { return style_.wrap; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    // Shrinks from fontSize down to minSize until the text fits its rect.
    bool bestFit() const { return style_.bestFit; }
    void SetBestFit(bool bestFit, float minSize = 8);

    const Effect& effect() const { return effect_; }
    void SetShadow(Color color, Vec2 distance = {2, -2});
    void SetOutline(Color color, float width = 2);
    void ClearEffect() { effect_ = {}; }

    // A plain plate drawn behind the letters, hugging them with `padding` to
    // spare on each side: a label that reads over a busy picture. A clear
    // colour draws none.
    Color plateColor() const { return plateColor_; }
    void SetPlate(Color color, Vec2 padding = {4, 2});

    Font& font() const { return Fonts::Get(fontStyle_); }
    // The size the text takes: unbounded, or wrapped at the rect's width when wrapping.
    Vec2 PreferredSize() const override;

    void Populate(UiMeshWriter& out, const Rect& rect) override;

private:
    void Invalidate() { layoutValid_ = false; }
    TextStyle StyleFor(float pixelsPerUnit) const;
    static float MagnificationStep(float magnification);
    void LayOut(Vec2 box, float pixelsPerUnit);
    void DrawQuads(UiMeshWriter& out, Vec2 topLeft, Color color) const;
    void DrawPlate(UiMeshWriter& out, Vec2 topLeft, float alpha) const;

    std::string text_;
    FontStyle fontStyle_ = FontStyle::Regular;
    TextStyle style_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Effect effect_;
    Color plateColor_ = Color::Clear();
    Vec2 platePadding_;

    TextLayoutResult layout_;
    bool layoutValid_ = false;
    Vec2 laidOutBox_;
    float laidOutScale_ = 1;
};

}  // namespace eng
