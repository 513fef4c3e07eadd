#include "game/scenes/TableBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/GameMaskTap.h"
#include "game/machines/TableKeys.h"
#include "game/scenes/MultiPlayBuilder.h"
#include "game/scenes/MultiStrikeBuilder.h"
#include "game/scenes/NormalPlayBuilder.h"
#include "game/scenes/SpriteOrColour.h"

namespace table_builder {
namespace {
namespace names = art::names;

// One per play mode; each adds its machine under the controller.
constexpr std::array<MachineBuilder, 3> kMachineBuilders{
    &BuildNormalPlay,
    &BuildMultiPlay,
    &BuildMultiStrike,
};

constexpr eng::ui::Place kLogo{.at = {0, 120}, .size = {600, 200}};
constexpr eng::ui::Place kLogoShine{.at = {0, 120}, .size = {720, 720}};

eng::SpritePtr Picture(const std::string& name) { return eng::SpriteLibrary::Get().Find(name); }

// Null entries stand for pictures not baked: the count is what matters to the deck.
std::vector<eng::SpritePtr> Pictures(const std::vector<std::string>& names) {
    std::vector<eng::SpritePtr> pictures;
    for (const std::string& name : names) pictures.push_back(Picture(name));
    return pictures;
}

void SetPictures(MachineCtrl& ctrl) {
    ctrl.listCardTypeOf4 = Pictures(art::SuitNames());
    ctrl.listCardIcon = Pictures(art::FaceIconNames());
    ctrl.Wild = Picture(names::kWild);
    ctrl.sprWild = Picture(names::kSprWild);
    ctrl.LittleWild = Picture(names::kLittleWild);
    ctrl.CardBG = Picture(names::kCardBG);
}

eng::Image& NewLogo(eng::SceneObject& parent, std::string name, const char* sprite, eng::ui::Place place) {
    eng::Image& logo =
        eng::ui::NewImage(parent, std::move(name), place, SpriteOrColour(sprite, eng::Color::Clear(), false));
    logo.SetPreserveAspect(true);
    return logo;
}

}  // namespace

MachineCtrl& BuildTable(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::ui::NewStretched(parent, "MachineCtrl");
    eng::ui::NewCover(root, "imgTable", SpriteOrColour(names::kTableBackground, art::palette::kFelt, false),
                      eng::CanvasCover::Fit::KeepAspect);
    MachineCtrl& ctrl = root.AddComponent<MachineCtrl>();
    root.AddComponent<TableKeys>();
    SetPictures(ctrl);
    for (MachineBuilder build : kMachineBuilders) build(root);
    // Last, so it lies over every machine while cards move.
    ctrl.objGameMask = eng::ui::NewMask(root, "objGameMask", eng::Color::Clear()).gameObject();
    ctrl.objGameMask->AddComponent<GameMaskTap>();
    // Beside the controller, not in it: they show while it is scaled to nothing.
    ctrl.imgLogo2 = NewLogo(parent, "imgLogo2", names::kTableLogoShine, kLogoShine);
    ctrl.imgLogo = NewLogo(parent, "imgLogo", names::kTableLogo, kLogo);
    return ctrl;
}

}  // namespace table_builder
