#pragma once
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/poker/LevelScene.h"

class LevelChooseButton;

// The main screen's column of shortcuts: the favourite game (the one opened
// most often, counted in the settings store under the game's name) and two
// featured games drawn from two pools that take turns every five seconds.
// Both are copies of game buttons and open their game like the list does.
class LeftView : public eng::Component {
public:
    static constexpr float kFeaturedSeconds = 5;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kFavoriteDelay = 0.1f;
    static constexpr float kSecondFeaturedX = 300;
    static constexpr float kSlideOutX = 350;
    // Every game button of the lists has the same size, so the copy takes one
    // scale whichever column its game sits in.
    static constexpr float kFavoriteScale = 0.62f;

    eng::Ref<eng::SceneObject> transFeaturedLevel;
    eng::Ref<eng::SceneObject> BtnFather1;
    eng::Ref<eng::SceneObject> BtnFather2;
    std::vector<eng::Ref<eng::SceneObject>> featuredBtns1;
    std::vector<eng::Ref<eng::SceneObject>> featuredBtns2;
    eng::Ref<eng::SceneObject> levelBtn1;
    eng::Ref<eng::SceneObject> levelBtn2;
    bool AfterStart = false;
    eng::Ref<eng::SceneObject> transFavoriteLevel;

    // One more opening of the game, stored at once.
    void AddLevelEnterCount(LevelScene level);
    void GetFavoriteLevel();
    eng::Routine FeaturedAnim();

    void Start() override;
    void OnEnable() override;

private:
    static std::vector<eng::Ref<eng::SceneObject>> Gather(const eng::Ref<eng::SceneObject>& pool);
    static LevelScene MostOpened(int gameCount);
    static LevelChooseButton* FirstButtonOf(LevelScene level);
    void DrawFeatured();
    eng::SceneObject* CopyInto(eng::SceneObject& original, eng::SceneObject& holder, float x);
    void BeginShowing();
    eng::Routine FavoriteLater();
};
