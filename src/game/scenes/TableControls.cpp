/*
 * Provides the shared controls of the poker tables: styled buttons, captioned meters, places for
 * evenly spaced rows, a frame picture and the spot for small tips. The named buttons all pass
 * through NewTableButton, which gives them one look, and both row functions take their x positions
 * from RowCentres. Apart from the pay table link, the buttons come back without click actions,
 * which the caller adds.
 */
#include "game/scenes/TableControls.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/MiniTipSpot.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/cards/MyColor.h"
#include "game/machines/PayTable.h"
#include "game/machines/CreditsMeter.h"
#include "game/scenes/SpriteOrColour.h"

namespace table_controls {
namespace {
namespace palette = art::palette;
// Taken off the plate's width as a whole, so the text keeps 20 clear on each side.
constexpr float kMeterInset = 40;
constexpr const char* kFrameSprite = "tintFrame";
constexpr int kFramePixels = 48;
constexpr float kFrameBorder = 14;
}  // namespace

eng::Button& NewTableButton(eng::SceneObject& parent, std::string name, eng::ui::Place place,
                            const theme::ButtonStyle& style, std::string caption) {
    eng::Button& button = eng::ui::NewButton(
        parent, std::move(name), place, SpriteOrColour(style.sprite, style.fallback), std::move(caption),
        theme::Bold(theme::type::kBody, style.caption));
    if (eng::SceneObject* text = button.gameObject().Find("Text"))
        text->GetComponent<eng::Text>()->SetShadow(palette::kShadow);
    return button;
}

eng::Button& NewChooseBetButton(eng::SceneObject& parent, eng::ui::Place place) {
    // The "100" is only the caption at build time; the caller gets the button back and can change
    // it.
    return NewTableButton(parent, "btnChooseBet", place, theme::kGreenButton, "100");
}

eng::Button& NewMaxBetButton(eng::SceneObject& parent, std::string name, eng::ui::Place place) {
    return NewTableButton(parent, std::move(name), place, theme::kRedButton, "MAX BET");
}

eng::Button& NewDealButton(eng::SceneObject& parent, eng::ui::Place place) {
    return NewTableButton(parent, "btnDeal", place, theme::kGoldButton, "DEAL");
}

eng::Button& NewPaysButton(eng::SceneObject& parent, eng::ui::Place place) {
    return NewTableButton(parent, "btnPays", place, theme::kBlueButton, "PAYS");
}

void OpensPayTable(eng::Button& pays, PayTable& table) {
    // A click asks for the table to be shown and never toggles it, so closing must happen
    // elsewhere. The table is also passed as the listener's owner.
    pays.onClick.Add(table, [owner = &table] { owner->ShowPanel(true); });
}

// Turns widths into places along the bottom edge, in the same order. RowCentres returns one centre
// per width, so x[i] stays in range, and no widths give no places.
std::vector<eng::ui::Place> ButtonRow(std::span<const float> widths, float gap) {
    const std::vector<float> x = RowCentres(widths, gap);
    std::vector<eng::ui::Place> places;
    for (std::size_t i = 0; i < widths.size(); ++i)
        places.push_back({.at = {x[i], kButtonsY}, .size = {widths[i], kButtonHeight}, .edge = eng::ui::Edge::Bottom});
    return places;
}

// Returns the value's text, not the plate, so callers can write the number straight into it.
eng::Text& NewMeter(eng::SceneObject& parent, std::string plate, std::string value, eng::ui::Place place,
                    const std::string& caption) {
    eng::SceneObject& back =
        eng::ui::NewImage(parent, std::move(plate), place, SpriteOrColour(art::names::kPanel, palette::kNavyDark, false))
            .gameObject();
    const float width = place.size.x - kMeterInset;
    const float half = place.size.y / 2;
    // Both lines scale with the plate. At a height of 100 the caption covers 11.5 to 42.5 and the
    // value -39.5 to 10.5, so they stay apart and inside the plate.
    eng::ui::NewText(back, "txtCaption", caption, {.at = {0, half * 0.54f}, .size = {width, half * 0.62f}},
                     {.size = theme::type::kCaption, .color = palette::kSky, .style = eng::FontStyle::Bold, .bestFit = true});
    return eng::ui::NewText(back, std::move(value), "0", {.at = {0, -half * 0.29f}, .size = {width, half}},
                            {.size = theme::type::kTitle, .color = MyColor::yellow, .style = eng::FontStyle::Bold,
                             .bestFit = true});
}

void NewCreditsMeter(eng::SceneObject& parent, eng::ui::Place place) {
    // The component lands on the "txtCredits" object beside its text, because NewMeter returns
    // that text.
    NewMeter(parent, "creditsMeter", "txtCredits", place, "CREDITS").gameObject().AddComponent<CreditsMeter>();
}

std::vector<eng::ui::Place> MeterRow(int count, float width, float gap) {
    // A negative count is raised to zero first; converted to an unsigned size it would ask for an
    // enormous vector. Zero gives an empty row.
    const std::vector<float> widths(static_cast<std::size_t>(std::max(count, 0)), width);
    std::vector<eng::ui::Place> places;
    for (float x : RowCentres(widths, gap)) places.push_back({.at = {x, kMetersY}, .size = {width, kMeterHeight}, .edge = eng::ui::Edge::Bottom});
    return places;
}

eng::SpritePtr FrameSprite() {
    eng::SpriteLibrary& library = eng::SpriteLibrary::Get();
    // Painted on the first call only; later calls get the stored sprite. A sprite already in the
    // library under this name is used as it is.
    if (eng::SpritePtr known = library.Find(kFrameSprite)) return known;
    art::Painter p(kFramePixels, kFramePixels);
    const eng::Path edge = art::shapes::Inset(art::shapes::Shrink(p.bounds(), 3), 1.5f, 9);
    // The wide, faint stroke goes first and the narrow solid one over it, leaving a soft rim of
    // 1.25 on either side. Both are white, so a tint shows its own colour.
    p.Stroke(edge, 5, eng::Color{1, 1, 1, 0.45f});
    p.Stroke(edge, 2.5f, eng::Color::White());
    return library.Add(kFrameSprite, p.Take(), kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder);
}

std::vector<float> RowCentres(std::span<const float> widths, float gap) {
    // All widths plus one gap between each pair. The empty case is handled apart because size() -
    // 1 would wrap round to a huge number.
    const float total = std::accumulate(widths.begin(), widths.end(), 0.0f) +
                        gap * static_cast<float>(widths.empty() ? 0 : widths.size() - 1);
    std::vector<float> centres;
    // Walks from the left end of a row centred on 0. Widths 100 and 200 with a gap of 20 total
    // 320, so it starts at -160 and yields -110, then 60; the last edge falls on 160.
    float left = -total / 2;
    for (float width : widths) {
        centres.push_back(left + width / 2);
        left += width + gap;
    }
    return centres;
}

void NewMiniTipSpot(eng::SceneObject& parent, eng::Vec2 at) {
    // The object has no size because only its position counts.
    eng::ui::NewObject(parent, "objMiniTipSpot", {.at = at, .size = {0, 0}}).AddComponent<MiniTipSpot>();
}

}  // namespace table_controls
