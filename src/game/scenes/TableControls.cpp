#include "game/scenes/TableControls.h"

#include <numeric>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/cards/MyColor.h"
#include "game/scenes/SpriteOrColour.h"

namespace table_controls {
namespace {
namespace palette = art::palette;
constexpr float kCaptionSize = 34;
constexpr float kMeterCaptionSize = 24;
constexpr float kMeterValueSize = 42;
constexpr float kMeterInset = 40;
constexpr const char* kFrameSprite = "tintFrame";
constexpr int kFramePixels = 48;
constexpr float kFrameBorder = 14;
}  // namespace

eng::Button& NewTableButton(eng::SceneObject& parent, std::string name, eng::ui::Place place, const char* sprite,
                            eng::Color fallback, std::string caption) {
    eng::Button& button = eng::ui::NewButton(
        parent, std::move(name), place, SpriteOrColour(sprite, fallback), std::move(caption),
        {.size = kCaptionSize, .color = palette::kWhite, .style = eng::FontStyle::Bold, .bestFit = true});
    if (eng::SceneObject* text = button.gameObject().Find("Text"))
        text->GetComponent<eng::Text>()->SetShadow(palette::kShadow);
    return button;
}

eng::Text& NewMeter(eng::SceneObject& parent, std::string plate, std::string value, eng::ui::Place place,
                    const std::string& caption) {
    eng::SceneObject& back =
        eng::ui::NewImage(parent, std::move(plate), place, SpriteOrColour(art::names::kPanel, palette::kNavyDark, false))
            .gameObject();
    const float width = place.size.x - kMeterInset;
    const float half = place.size.y / 2;
    eng::ui::NewText(back, "txtCaption", caption, {.at = {0, half * 0.54f}, .size = {width, half * 0.62f}},
                     {.size = kMeterCaptionSize, .color = palette::kSky, .style = eng::FontStyle::Bold, .bestFit = true});
    return eng::ui::NewText(back, std::move(value), "0", {.at = {0, -half * 0.29f}, .size = {width, half}},
                            {.size = kMeterValueSize, .color = MyColor::yellow, .style = eng::FontStyle::Bold,
                             .bestFit = true});
}

eng::SpritePtr FrameSprite() {
    eng::SpriteLibrary& library = eng::SpriteLibrary::Get();
    if (eng::SpritePtr known = library.Find(kFrameSprite)) return known;
    art::Painter p(kFramePixels, kFramePixels);
    const eng::Path edge = art::shapes::Inset(art::shapes::Shrink(p.bounds(), 3), 1.5f, 9);
    p.Stroke(edge, 5, eng::Color{1, 1, 1, 0.45f});
    p.Stroke(edge, 2.5f, eng::Color::White());
    return library.Add(kFrameSprite, p.Take(), kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder);
}

std::vector<float> RowCentres(std::span<const float> widths, float gap) {
    const float total = std::accumulate(widths.begin(), widths.end(), 0.0f) +
                        gap * static_cast<float>(widths.empty() ? 0 : widths.size() - 1);
    std::vector<float> centres;
    float left = -total / 2;
    for (float width : widths) {
        centres.push_back(left + width / 2);
        left += width + gap;
    }
    return centres;
}

}  // namespace table_controls
