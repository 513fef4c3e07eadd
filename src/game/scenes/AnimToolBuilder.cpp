/*
 * Assembles the object tree that an AnimTool component works on. The component is added first to
 * an object stretched over the parent; the mask and the coin group are then built as its children
 * and their references stored in the component. The coins follow the mask, so they come later in
 * the child order.
 */
#include "game/scenes/AnimToolBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/presentation/AnimTool.h"
#include "game/scenes/SpriteOrColour.h"

namespace {
// Three screens each way: the mask lies under panels that are scaled and
// off centre, and must still cover the whole screen.
constexpr eng::Vec2 kMaskSize{720 * 3, 1280 * 3};
constexpr eng::Vec2 kCoinSize{64, 64};

// The picture is clear, so the mask adds no tint of its own until its colour is changed. The
// button shares the mask's object.
eng::Image& BuildMask(eng::SceneObject& tool) {
    eng::Image& mask = eng::ui::NewImage(tool, "mask", {.size = kMaskSize}, {.color = eng::Color::Clear()});
    mask.gameObject().AddComponent<eng::Button>();
    return mask;
}

eng::SceneObject& BuildCoinTemplate(eng::SceneObject& tool, int coinCount) {
    eng::SceneObject& group = eng::ui::NewObject(tool, "objCoinAnim", {.size = {0, 0}});
    for (int i = 0; i < coinCount; ++i)
        eng::ui::NewImage(group, "listCoinTrans_" + std::to_string(i), {.size = kCoinSize},
                          SpriteOrColour(art::names::kCoin, art::palette::kGold, false));
    // Switched off once the coins are in place, so the group does not show as ten coins stacked on
    // one spot.
    group.SetActive(false);
    return group;
}
}  // namespace

AnimTool& BuildAnimTool(eng::SceneObject& parent, int coinCount) {
    eng::SceneObject& object = eng::ui::NewStretched(parent, "AnimTool");
    AnimTool& tool = object.AddComponent<AnimTool>();
    tool.mask = BuildMask(object);
    tool.objCoinAnim = BuildCoinTemplate(object, coinCount);
    return tool;
}
