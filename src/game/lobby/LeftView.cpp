/*
 * Fills a column of shortcuts with copies of game buttons. Start gathers the two pools once; each
 * showing then draws one featured copy from each pool, starts the endless slide loop and puts in
 * the favourite a moment later. The favourite rests on the counts that AddLevelEnterCount keeps in
 * the settings store, so writer and readers must build their key with the same function.
 */
#include "game/lobby/LeftView.h"

#include <string>

#include "engine/anim/Tweening.h"
#include "engine/core/IntegerMath.h"
#include "engine/core/Instantiate.h"
#include "engine/services/Random.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "game/lobby/LevelChooseButton.h"
#include "game/lobby/UILobby.h"

namespace {
constexpr int kFirstGame = static_cast<int>(LevelScene::JACKS_OR_BETTER);

// The enumerator's name is the stored key, so renaming one starts that game's count again from 0.
std::string CountKey(LevelScene level) { return std::string(EnumName(level)); }

// Every earlier copy goes, so the holder never shows two.
void EmptyHolder(eng::SceneObject& holder) {
    // A child already marked for destruction can still be listed here, and is not destroyed a
    // second time.
    for (const auto& child : holder.children())
        if (!child->destroyRequested()) eng::Destroy(*child);
}

// The reference is cleared at once, so that SlideTo skips a copy on its way out and an empty pool
// leaves no stale one behind.
void Forget(eng::Ref<eng::SceneObject>& copy) {
    if (copy) eng::Destroy(*copy);
    copy = nullptr;
}

void SlideTo(const eng::Ref<eng::SceneObject>& copy, float x) {
    if (!copy) return;
    eng::tween::LocalMove(*copy, {x, copy->localPosition().y}, LeftView::kSlideSeconds);
}
}  // namespace

void LeftView::AddLevelEnterCount(LevelScene level) {
    const std::int32_t count = eng::SettingsReader::Int(CountKey(level), 0, 0, INT32_MAX);
    // The addition saturates: a count at INT32_MAX stays there instead of wrapping to a negative
    // number, which would never win as favourite.
    eng::Settings::Store().SetInt(CountKey(level), eng::SaturatingAdd(count, 1));
}

void LeftView::Start() {
    AfterStart = true;
    // Each count that is no count is named once here; the choice of the favourite
    // reads it again on every showing, as 0 like the reader.
    using Games = EnumNameTable<LevelScene>;
    for (int v = kFirstGame; v < Games::first + static_cast<int>(Games::names.size()); ++v)
        eng::SettingsReader::Int(CountKey(static_cast<LevelScene>(v)), 0, 0, INT32_MAX);
    featuredBtns1 = Gather(BtnFather1);
    featuredBtns2 = Gather(BtnFather2);
    BeginShowing();
}

void LeftView::OnEnable() {
    // Before Start the pools are not gathered and there is nothing to draw from, so Start makes
    // the first showing and this method the later ones.
    if (!AfterStart) return;
    // The old copies go first: drawing overwrites both references, and the previous pair would
    // stay in the holder with nothing pointing to it.
    Forget(levelBtn1);
    Forget(levelBtn2);
    BeginShowing();
}

void LeftView::BeginShowing() {
    DrawFeatured();
    StartCoroutine(FeaturedAnim());
    StartCoroutine(FavoriteLater());
}

std::vector<eng::Ref<eng::SceneObject>> LeftView::Gather(const eng::Ref<eng::SceneObject>& pool) {
    std::vector<eng::Ref<eng::SceneObject>> candidates;
    if (!pool) return candidates;
    for (const auto& child : pool->children()) candidates.emplace_back(child.get());
    return candidates;
}

void LeftView::DrawFeatured() {
    if (!transFeaturedLevel) return;
    const auto draw = [](const std::vector<eng::Ref<eng::SceneObject>>& pool) -> eng::SceneObject* {
        // An empty pool has no valid index to draw, so it yields null and its half of the column
        // stays empty.
        if (pool.empty()) return nullptr;
        return pool[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pool.size())))].get();
    };
    if (eng::SceneObject* first = draw(featuredBtns1)) levelBtn1 = CopyInto(*first, *transFeaturedLevel, 0);
    if (eng::SceneObject* second = draw(featuredBtns2))
        levelBtn2 = CopyInto(*second, *transFeaturedLevel, kSecondFeaturedX);
}

eng::SceneObject* LeftView::CopyInto(eng::SceneObject& original, eng::SceneObject& holder, float x) {
    // The copy gets a fresh layout that takes only the size from the original, so the place the
    // original had in its own list does not carry over. It is also switched on, whatever the state
    // of the original.
    const eng::Vec2 size = original.rectSize();
    eng::SceneObject& copy = eng::Instantiate(original, &holder);
    copy.rect() = eng::RectLayout{.sizeDelta = size, .anchoredPosition = {x, 0}};
    copy.SetActive(true);
    return &copy;
}

eng::Routine LeftView::FeaturedAnim() {
    for (int k = 0;; ++k) {
        co_await eng::WaitSeconds{kFeaturedSeconds};
        // On the first turn (k = 0) the first copy leaves to -350 and the second comes in from 300
        // to 0. On the next (k = 1) the first returns to 0 and the second leaves to 350, and so
        // on. The references are read anew each turn.
        const bool even = k % 2 == 0;
        SlideTo(levelBtn1, even ? -kSlideOutX : 0);
        SlideTo(levelBtn2, even ? 0 : kSlideOutX);
    }
}

eng::Routine LeftView::FavoriteLater() {
    co_await eng::WaitSeconds{kFavoriteDelay};
    GetFavoriteLevel();
}

void LeftView::GetFavoriteLevel() {
    const UILobby* lobby = UILobby::instance().get();
    // Without a lobby the count is 0 and FirstButtonOf gives null, so the method returns before
    // the holder is emptied and an earlier favourite stays.
    const int gameCount = lobby ? static_cast<int>(lobby->levelBtns.size()) : 0;
    LevelChooseButton* button = FirstButtonOf(MostOpened(gameCount));
    if (!button || !transFavoriteLevel) return;
    EmptyHolder(*transFavoriteLevel);
    eng::SceneObject& original = button->gameObject();
    CopyInto(original, *transFavoriteLevel, 0);
    transFavoriteLevel->SetLocalScale(kFavoriteScale);
}

LevelScene LeftView::MostOpened(int gameCount) {
    LevelScene best = LevelScene::JACKS_OR_BETTER;
    int top = 0;
    for (int v = kFirstGame; v < kFirstGame + gameCount; ++v) {
        const int count = eng::Settings::Store().GetInt(CountKey(static_cast<LevelScene>(v)), 0);
        // Only a strictly higher count takes over, so a tie goes to the earlier game: counts of 3,
        // 5 and 5 choose the second. With no count above 0 the result is JACKS_OR_BETTER.
        if (count > top) {
            best = static_cast<LevelScene>(v);
            top = count;
        }
    }
    return best;
}

LevelChooseButton* LeftView::FirstButtonOf(LevelScene level) {
    const UILobby* lobby = UILobby::instance().get();
    if (!lobby) return nullptr;
    // Several buttons may carry the same level; the first in list order wins, and its mode is the
    // one the favourite copy opens.
    for (const auto& button : lobby->levelBtns)
        if (button && button->Level == level) return button.get();
    return nullptr;
}
