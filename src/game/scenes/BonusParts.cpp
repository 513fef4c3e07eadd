/*
 * Thin helpers over the general UI functions, which fix the choices the bonus screens have in
 * common: pictures that do not take taps, caption size and colour taken from the button, and a
 * badge driven by a callback. They keep no state of their own; the callbacks passed in are moved
 * into the button or the badge component.
 */
#include "game/scenes/BonusParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/bonuses/BonusBadge.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace bonus_parts {
namespace {
constexpr float kBadgeSize = 34;
}  // namespace

eng::ui::ImageOptions Picture(const char* sprite, eng::Color fallback) { return SpriteOrColour(sprite, fallback, false); }

// The caption's font size is a share of the button's height, so place must carry its final size.
// Captions are dark on the gold button and white on others. The sprite is compared as a pointer,
// not letter by letter, so pass the names::kButtonGold constant itself to get the dark caption.
eng::Button& NewGlossyButton(eng::SceneObject& parent, std::string name, eng::ui::Place place, const char* sprite,
                             eng::Color fallback, std::string caption, std::function<void()> press) {
    const bool dark = sprite == art::names::kButtonGold;
    eng::Button& button = eng::ui::NewButton(parent, std::move(name), place, SpriteOrColour(sprite, fallback),
                                             std::move(caption), theme::Bold(place.size.y * theme::kCaptionShare,
                                                                      dark ? art::palette::kInk : art::palette::kWhite));
    button.onClick.Add(std::move(press));
    return button;
}

void AddBadge(eng::SceneObject& control, std::function<bool()> isDue) {
    // Read once, so the control needs its final size before this call. For a 104 by 104 control
    // the badge is centred at (42, 42) and reaches to 59, standing 7 units out over the corner.
    const eng::Vec2 size = control.rectSize();
    eng::SceneObject& badge =
        eng::ui::NewImage(control, "imgBadge", {.at = {size.x / 2 - 10, size.y / 2 - 10}, .size = {kBadgeSize, kBadgeSize}},
                          Picture(art::names::kBadge, art::palette::kBackRed))
            .gameObject();
    eng::ui::NewText(badge, "txtBadge", "!", {.at = {0, 1}, .size = {kBadgeSize, kBadgeSize}},
                     theme::Bold(theme::type::kCaption, art::palette::kWhite));
    // The watcher sits on the control and not on the badge, so hiding the badge does not switch
    // off the component that has to show it again.
    BonusBadge& watcher = control.AddComponent<BonusBadge>();
    watcher.imgBadge = badge;
    watcher.isDue = std::move(isDue);
}

}  // namespace bonus_parts
