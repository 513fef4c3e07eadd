#include "game/lobby/LevelChoosePanel.h"

#include "engine/anim/Tweening.h"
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

void LevelChoosePanel::ShowPanel(bool isTrue) {
    if (!isTrue) {
        gameObject().SetActive(false);
        if (AnimTool::instance) AnimTool::instance->ShowMask(false, &gameObject());
        return;
    }
    CloseAllPlay();
    UILobby* lobby = UILobby::instance.get();
    if (!lobby) return gameObject().SetActive(true);
    lobby->PanelExchangeAnim(
        [] {
            if (!UILobby::instance) return;
            UILobby::instance->ShowPanel(false);
            UILobby::instance->ShowTimeCollect(true);
        },
        eng::WhileAlive(*this, [this] {
            gameObject().SetActive(true);
            if (UILobby::instance) UILobby::instance->ShowTimeCollect(true);
        }));
}

void LevelChoosePanel::OnBtnNormalPlay() { OpenList(PlayMode::NormalPlay); }
void LevelChoosePanel::OnBtnMultiPlay() { OpenList(PlayMode::MultiPlay); }
void LevelChoosePanel::OnBtnMultiStrike() { OpenList(PlayMode::MultiStrike); }

void LevelChoosePanel::OpenList(PlayMode mode) {
    ShowPanel(true);
    SoundManager::PlayIfRunning(sound::names::kBtnLucky);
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

void LevelChoosePanel::OnBtnLeft() { Page(+kPageStep); }
void LevelChoosePanel::OnBtnRight() { Page(-kPageStep); }

void LevelChoosePanel::Page(float dx) {
    auto* row = GetComponentInChildren<eng::HorizontalLayoutGroup>();
    if (!row) return;
    auto* scroll = row->gameObject().GetComponentInParent<eng::ScrollRect>();
    if (!scroll) return;
    const float position = scroll->horizontalNormalizedPosition();
    const bool roomThatWay = dx > 0 ? position > kEdge : position < 1 - kEdge;
    if (roomThatWay) eng::tween::LocalMove(row->gameObject(), {dx, 0}, kPageSeconds)->SetRelative();
}
