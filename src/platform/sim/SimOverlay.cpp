/*
 * Builds the simulators' screens out of engine UI parts. Open creates a canvas with a full
 * backdrop and returns it as the parent for the rest; Card, Label, Badge and Button then add
 * children under whatever parent they are given. Cards and buttons refer to one shared sprite by
 * name, and only Open registers it, so a successful Open has to come before them. Close destroys
 * the canvas and clears the caller's handle.
 */
#include "platform/sim/SimOverlay.h"

#include "engine/Runtime.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/render/Path.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

namespace sim_overlay {
namespace {
constexpr const char* kRoundedSprite = "sim/rounded";
constexpr int kRoundedSize = 64;
constexpr float kCornerRadius = 24;

// A white rounded square, nine-sliced, tinted by each card and button.
void EnsureRoundedSprite() {
    auto& library = eng::SpriteLibrary::Get();
    // The sprite is drawn once; later overlays find it in the library under the same name.
    if (library.Find(kRoundedSprite)) return;
    eng::Bitmap bitmap(kRoundedSize, kRoundedSize);
    eng::Raster raster(bitmap);
    eng::Path path;
    path.AddRoundedRect({0, 0, static_cast<float>(kRoundedSize), static_cast<float>(kRoundedSize)}, kCornerRadius);
    raster.Fill(path, eng::Paint::Solid(eng::Color::White()));
    // The slice borders equal the corner radius, so stretching never bends a corner: of the 64
    // pixels, 24 stay fixed on each side and the middle 16 stretch.
    library.Add(kRoundedSprite, std::move(bitmap), kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius);
}
}  // namespace

eng::SceneObject* Open(const std::string& name, eng::Color backdrop) {
    if (!eng::Runtime::exists()) return nullptr;
    eng::Scene* scene = eng::Runtime::current().scenes().activeScene();
    if (!scene) return nullptr;
    EnsureRoundedSprite();
    eng::SceneObject& canvas = eng::ui::NewCanvas(*scene, name, kSortingOrder);
    eng::ui::NewMask(canvas, "backdrop", backdrop);
    return &canvas;
}

// The handle is taken by reference and emptied, so closing the same overlay twice does nothing the
// second time.
void Close(eng::Ref<eng::SceneObject>& overlay) {
    if (overlay) eng::Destroy(*overlay);
    overlay = nullptr;
}

eng::SceneObject& Card(eng::SceneObject& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                       eng::Color color) {
    return eng::ui::NewImage(parent, name, {.at = at, .size = size}, {.sprite = kRoundedSprite, .color = color})
        .gameObject();
}

void Badge(eng::SceneObject& parent, const std::string& text, eng::Vec2 at, eng::Vec2 size, float fontSize) {
    eng::SceneObject& badge = Card(parent, "badge", at, size, kBadgeColor);
    // The text box is 20 narrower and 8 lower than the badge to keep the words off its rounded
    // edge: a 200 by 48 badge gives 180 by 40.
    Label(badge, "txtBadge", text, {0, 0}, {size.x - 20, size.y - 8}, fontSize, kInk, true);
}

eng::Text& Label(eng::SceneObject& parent, const std::string& name, const std::string& text, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, eng::Color color, bool bold) {
    return eng::ui::NewText(parent, name, text, {.at = at, .size = size},
                            {.size = fontSize,
                             .color = color,
                             .style = bold ? eng::FontStyle::Bold : eng::FontStyle::Regular,
                             .wrap = true,
                             .bestFit = true});
}

eng::Button& Button(eng::SceneObject& parent, const std::string& name, const std::string& caption, eng::Vec2 at,
                    eng::Vec2 size, eng::Color color, eng::Color textColor, std::function<void()> onClick) {
    eng::Button& button = eng::ui::NewButton(parent, name, {.at = at, .size = size},
                                             {.sprite = kRoundedSprite, .color = color}, caption,
                                             {.size = 34, .color = textColor, .style = eng::FontStyle::Bold});
    button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace sim_overlay
