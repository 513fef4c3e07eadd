/*
 * Joins a panel's scaling pop to the shared mask, handing both to the animation service. Open and
 * Close must name the same panel object, because the mask's stack finds the closing layer by it.
 * Without the service the tap action is dropped.
 */
#include "game/presentation/PanelPop.h"

#include "engine/core/SceneObject.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

void PanelPop::Open(eng::SceneObject& panel, std::function<void()> onMaskTap, bool openingClip) {
    AnimTool* anim = AnimTool::instance().get();
    if (!anim) return panel.SetActive(true);
    anim->ScaleOpen(panel, 0, openingClip);
    anim->ShowMask(true, &panel, std::move(onMaskTap));
}

void PanelPop::Close(eng::SceneObject& panel) {
    AnimTool* anim = AnimTool::instance().get();
    if (!anim) return panel.SetActive(false);
    anim->ScaleClose(panel, 0);
    anim->ShowMask(false, &panel);
}

void PanelPop::PlayCloseClick() {
    SoundManager::PlayIfRunning(sound::names::kBtnClick);
}
