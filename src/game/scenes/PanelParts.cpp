/*
 * Builds the shared pieces of a modal panel as plain UI objects. A caller makes the body first,
 * then passes it to the other functions, which hang their parts on it as children; the title and
 * the close control take their positions from its size. Coordinates start at the parent's centre
 * with y upwards, so half the height is the top edge. Nothing is kept here between calls.
 */
#include "game/scenes/PanelParts.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/store/LobbyPanel.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace panel_parts {
namespace {
namespace palette = art::palette;
constexpr float kCloseInset = 14;  // from the panel's top and right edges to the control's
constexpr float kBorder = 8;       // the body's frame, which a title keeps clear of
constexpr float kTitleGap = 14;    // between a title's longest line and the close control
}  // namespace

// Only the picture is told about takesTaps, as the body has none of its own. The pay table on the
// felt passes false, so its background catches no taps.
eng::SceneObject& NewPanelBody(eng::SceneObject& parent, std::string name, eng::Vec2 size, bool takesTaps) {
    eng::SceneObject& body = eng::ui::NewObject(parent, std::move(name), {.size = size});
    eng::ui::NewImage(body, kBackgroundName, {.size = size}, SpriteOrColour(theme::kPanelSprite, theme::kPanelFallback, takesTaps));
    return body;
}

eng::Text& NewTitle(eng::SceneObject& panel, std::string name, std::string text, float height) {
    // Read once, so the panel needs its final size before this call. With a panel 800 high and a
    // title of 96, the centre lies at 400 - 8 - 48 = 344.
    const eng::Vec2 size = panel.rectSize();
    // Centred, so it keeps clear of the close control on both sides; a long title shrinks.
    eng::ui::TextOptions look = theme::Bold(height * theme::kTitleShare, theme::kTextAccent);
    look.bestFit = true;
    return eng::ui::NewText(panel, std::move(name), std::move(text),
                            {.at = {0, size.y / 2 - kBorder - height / 2},
                             .size = {size.x - 2 * (theme::kCloseSize + kCloseInset + kTitleGap), height}},
                            look);
}

eng::Button& NewCloseButton(eng::SceneObject& panel, std::function<void()> close) {
    const eng::Vec2 size = panel.rectSize();
    // A place gives the centre, so half the control's size comes off too, leaving its outer edges
    // kCloseInset inside the panel.
    const eng::Vec2 at{size.x / 2 - kCloseInset - theme::kCloseSize / 2, size.y / 2 - kCloseInset - theme::kCloseSize / 2};
    // The drawn icon carries its own cross; a plain square needs the letter.
    const bool drawn = eng::SpriteLibrary::Get().Find(art::names::kButtonClose) != nullptr;
    eng::Button& button = eng::ui::NewButton(panel, "btnClose", {.at = at, .size = {theme::kCloseSize, theme::kCloseSize}},
                                             SpriteOrColour(art::names::kButtonClose, palette::kBackRed),
                                             drawn ? "" : "X", {.size = theme::type::kTitle, .style = eng::FontStyle::Bold});
    // Runs at a later press, so close must not hold references to the caller's locals.
    button.onClick.Add(std::move(close));
    return button;
}

eng::SceneObject& NewShortOfCoinsNote(eng::SceneObject& panel, eng::Vec2 at, float width) {
    eng::SceneObject& note = eng::ui::NewObject(panel, LobbyPanel::kNoteName, {.at = at, .size = {width, 140}});
    // In the note's height of 140 the ribbon covers 26 to 70 and the text below it -68 to 24,
    // which leaves a gap of 2.
    eng::SceneObject& ribbon = eng::ui::NewImage(note, "imgShortOfCoins", {.at = {0, 48}, .size = {width, 44}},
                                                 SpriteOrColour(art::names::kButtonRed, palette::kBackRed, false))
                                   .gameObject();
    eng::Text& title = eng::ui::NewText(ribbon, "txtShortOfCoins", LobbyPanel::kShortOfCoins, {.size = {width - 30, 34}},
                                        theme::Bold(theme::type::kLabel, palette::kWhite));
    title.SetOutline(palette::kBackRedDark, 2);
    eng::ui::TextOptions ways = theme::Bold(theme::type::kCaption, palette::kGoldLight);
    ways.bestFit = true;
    eng::Text& text = eng::ui::NewText(note, LobbyPanel::kFreeWaysName, "", {.at = {0, -22}, .size = {width, 92}}, ways);
    text.SetLineSpacing(1.05f);
    note.SetActive(false);
    return note;
}

}  // namespace panel_parts
