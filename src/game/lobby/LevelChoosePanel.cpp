/*
 * Opens one of three game lists and pages its row sideways. OpenList has ShowPanel hide every
 * list, then switches on the one for the mode. No field records the current mode: paging and the
 * arrows find the shown row through ShownScroll each time. Update sets the arrows from the row's
 * actual position, so they need no word from Page.
 */
#include "game/lobby/LevelChoosePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/lobby/UILobby.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace {
// A row brought to an edge by a page reads a hair off it.
constexpr float kEdge = 0.001f;
}  // namespace

void LevelChoosePanel::Start() {
    gameObject().SetLocalPosition({0, 0});
    gameObject().SetActive(false);
}

// Closing acts at once. Opening hides all lists and leaves the panel without one until the caller
// switches one on, as OpenList does; with a lobby present, the panel itself appears only when the
// exchange animation calls back.
void LevelChoosePanel::ShowPanel(bool isTrue) {
    if (!isTrue) {
        gameObject().SetActive(false);
        if (AnimTool::instance()) AnimTool::instance()->ShowMask(false, &gameObject());
        return;
    }
    CloseAllPlay();
    UILobby* lobby = UILobby::instance().get();
    if (!lobby) return gameObject().SetActive(true);
    // The callbacks look the lobby up again instead of keeping the pointer, so a lobby that is
    // gone by then is skipped. The second also uses this panel, hence its tie to the panel's life.
    lobby->PanelExchangeAnim(
        [] {
            if (!UILobby::instance()) return;
            UILobby::instance()->ShowPanel(false);
            UILobby::instance()->ShowTimeCollect(true);
        },
        eng::WhileAlive(*this, [this] {
            gameObject().SetActive(true);
            if (UILobby::instance()) UILobby::instance()->ShowTimeCollect(true);
        }));
}

void LevelChoosePanel::OnBtnNormalPlay() { OpenList(PlayMode::NormalPlay); }
void LevelChoosePanel::OnBtnMultiPlay() { OpenList(PlayMode::MultiPlay); }
void LevelChoosePanel::OnBtnMultiStrike() { OpenList(PlayMode::MultiStrike); }

void LevelChoosePanel::OpenList(PlayMode mode) {
    ShowPanel(true);
    SoundManager::PlayIfRunning(sound::names::kBtnLucky);
    // This has to follow ShowPanel, whose CloseAllPlay would hide the list again.
    if (eng::SceneObject* list = ListOf(mode)) list->SetActive(true);
}

eng::SceneObject* LevelChoosePanel::ListOf(PlayMode mode) const {
    switch (mode) {
        case PlayMode::NormalPlay: return objNormalPlayBG.get();
        case PlayMode::MultiPlay: return objMultiPlayBG.get();
        case PlayMode::MultiStrike: return objMultiStrikeBG.get();
    }
    return nullptr;
}

void LevelChoosePanel::CloseAllPlay() {
    for (PlayMode mode : {PlayMode::NormalPlay, PlayMode::MultiPlay, PlayMode::MultiStrike})
        if (eng::SceneObject* list = ListOf(mode)) list->SetActive(false);
}

void LevelChoosePanel::OnBtnLeft() { Page(-1); }
void LevelChoosePanel::OnBtnRight() { Page(+1); }

eng::ScrollRect* LevelChoosePanel::ShownScroll() const {
    auto* row = GetComponentInChildren<eng::HorizontalLayoutGroup>();
    return row ? row->gameObject().GetComponentInParent<eng::ScrollRect>() : nullptr;
}

void LevelChoosePanel::Page(int direction) {
    eng::ScrollRect* scroll = ShownScroll();
    eng::SceneObject* row = scroll ? scroll->content() : nullptr;
    if (!row) return;
    const float view = scroll->viewport().rectSize().x;
    // The reach is how far the row can travel. A row narrower than the view gives 0, so the target
    // equals the offset and the method returns below.
    const float reach = std::max(0.0f, row->rectSize().x - view);
    const float offset = scroll->horizontalNormalizedPosition() * reach;
    // With a view of 1000 and a row of 2600 the reach is 1600. At position 0.625 the offset is
    // 1000; a page right aims at 2000, is held to 1600, and the row moves by -600.
    const float target = std::clamp(offset + static_cast<float>(direction) * view, 0.0f, reach);
    if (std::abs(target - offset) < 0.5f) return;
    // Leftover scrolling and an unfinished page slide must end first, or they would move the row
    // along with the new slide.
    scroll->StopMovement();
    eng::tween::KillTweensOf(*row);
    // The row moves against the paging direction: going right, the target exceeds the offset and
    // the shift is negative.
    eng::tween::LocalMove(*row, {offset - target, 0}, kPageSeconds)->SetRelative();
}

void LevelChoosePanel::Update() {
    const eng::ScrollRect* scroll = ShownScroll();
    const float position = scroll ? scroll->horizontalNormalizedPosition() : 0;
    // A row that fits the view, give or take half a unit, has nothing to page to, so both arrows
    // are disabled whatever the position reads.
    const bool scrolls = scroll && scroll->content() &&
                         scroll->content()->rectSize().x > scroll->viewport().rectSize().x + 0.5f;
    if (btnLeft) btnLeft->SetInteractable(scrolls && position > kEdge);
    if (btnRight) btnRight->SetInteractable(scrolls && position < 1 - kEdge);
}
