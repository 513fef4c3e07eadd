#pragma once
#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "game/poker/LevelScene.h"
#include "game/poker/PlayMode.h"

// One game of a game list (or a copy of it in the favourite and featured
// column): pressing it opens that game on the table in its mode.
class LevelChooseButton : public eng::Component {
public:
    static constexpr float kCloseListSeconds = 0.5f;

    LevelScene Level = LevelScene::JACKS_OR_BETTER;
    PlayMode playMode = PlayMode::NormalPlay;

    void GotoLevel();
    void CloseLevelChoosePanel();

    void Start() override;

private:
    eng::Routine CloseListLater();
};
