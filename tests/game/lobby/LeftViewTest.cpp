/*
 * Checks the left part of the lobby's main screen: a copy of the button of the game opened most
 * often, and two featured games that take turns. Openings are counted in the settings store under
 * the game's name, and GetFavoriteLevel turns the counts into the one copy in the favourite
 * holder. Coming back to the main screen rebuilds the favourite and draws the featured pair again,
 * so the tests change counts, return and read the holder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "CaseNames.h"
#include "LobbyFixture.h"
#include "game/lobby/LevelChooseButton.h"

namespace {

class LeftViewTest : public LobbyFixture {
protected:
    LeftView& view() { return *ui->leftView; }
    // What the favourite holder shows once its copies made this frame or before have settled.
    std::string Favorite() {
        eng::SceneObject& holder = *view().transFavoriteLevel;
        EXPECT_EQ(holder.childCount(), 1u);
        // An empty holder gives an empty name, so the test fails on its checks instead of reading
        // a child that isn't there.
        return holder.childCount() ? holder.child(0)->name() : "";
    }
    // Hides and shows the main screen directly, without the cover of a screen change. The 0.2 s
    // let the replaced copies go before anything is counted.
    void ReturnToMainScreen() {
        ui->ShowPanel(false);
        this->Frames(1);
        ui->ShowPanel(true);
        this->RunSeconds(0.2);
    }
};

struct FavoriteCase {
    // Openings for each game. The map runs in LevelScene order, whatever order a case is written
    // in.
    std::map<LevelScene, int> opened;
    std::string favorite;
};

class Favorite : public BasicLobbyFixture<::testing::TestWithParam<FavoriteCase>> {};

TEST_P(Favorite, IsTheGameOpenedMostOftenWithTiesToTheEarlierGame) {
    for (const auto& [level, times] : GetParam().opened)
        for (int i = 0; i < times; ++i) ui->leftView->AddLevelEnterCount(level);
    // Set-up has already placed a favourite, so this call replaces it, and the frame after it
    // leaves a single child. With two openings each, BONUS_POKER wins over DEUCES_WILD as the
    // earlier game; with nothing opened, every count ties and JACKS_OR_BETTER is shown.
    ui->leftView->GetFavoriteLevel();
    this->Frames(1);
    eng::SceneObject& holder = *ui->leftView->transFavoriteLevel;
    ASSERT_EQ(holder.childCount(), 1u);
    EXPECT_EQ(holder.child(0)->name(), GetParam().favorite);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Favorite,
    ::testing::Values(FavoriteCase{{}, "JACKS_OR_BETTER"},
                      FavoriteCase{{{LevelScene::DEUCES_WILD, 2}, {LevelScene::BONUS_POKER, 2}}, "BONUS_POKER"},
                      FavoriteCase{{{LevelScene::DEUCES_WILD, 3}, {LevelScene::BONUS_POKER, 2}}, "DEUCES_WILD"},
                      FavoriteCase{{{LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS, 1}},
                                   "MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS"}),
    CaseNames<FavoriteCase>([](const FavoriteCase& c) {
        std::string counts = c.opened.empty() ? "nothing opened" : "";
        for (const auto& [level, times] : c.opened) counts += std::string(EnumName(level)) + " " + std::to_string(times) + " ";
        return counts;
    }));

TEST_F(LeftViewTest, CountsEveryOpeningOfAGameUnderItsName) {
    OpenList("btnNormalPlay");
    TapOn("objNormalPlayBG/BONUS_POKER");
    EXPECT_EQ(store->GetInt("BONUS_POKER", 0), 1);
    // Opening the table without a tap counts as well, so the count belongs to opening the game and
    // not to the button.
    ctrl->ResetMachine(LevelScene::BONUS_POKER, PlayMode::NormalPlay);
    EXPECT_EQ(store->GetInt("BONUS_POKER", 0), 2);
}

TEST_F(LeftViewTest, AVisitCountStaysAtTheTopOfItsRange) {
    store->SetInt("BONUS_POKER", INT32_MAX);
    // One more would overflow the 32-bit count, so it has to stay where it is.
    view().AddLevelEnterCount(LevelScene::BONUS_POKER);
    EXPECT_EQ(store->GetInt("BONUS_POKER", 0), INT32_MAX);
}

TEST_F(LeftViewTest, TheFavoriteIsRebuiltOnReturnAndNeverDoubled) {
    EXPECT_EQ(Favorite(), "JACKS_OR_BETTER");
    view().AddLevelEnterCount(LevelScene::ALL_AMERICAN);
    for (int i = 0; i < 3; ++i) ReturnToMainScreen();
    EXPECT_EQ(Favorite(), "ALL_AMERICAN");
}

TEST_F(LeftViewTest, TheFavoriteCopyHasOneSizeWhicheverColumnItsGameSitsIn) {
    // JACKS_OR_BETTER sits in column "0" of its list, ALL_AMERICAN in column "2".
    const auto shownSize = [this](const char* game) {
        // The size as shown, with the scales of all parents included: two copies could have equal
        // rects and still look different.
        const eng::SceneObject& copy = Object(std::string("transFavoriteLevel/") + game);
        return copy.rectSize() * copy.lossyScale().x;
    };
    const eng::Vec2 first = shownSize("JACKS_OR_BETTER");
    view().AddLevelEnterCount(LevelScene::ALL_AMERICAN);
    ReturnToMainScreen();
    const eng::Vec2 other = shownSize("ALL_AMERICAN");
    EXPECT_FLOAT_EQ(other.x, first.x);
    EXPECT_FLOAT_EQ(other.y, first.y);
}

TEST_F(LeftViewTest, TheFavoriteCopyOpensItsGame) {
    TapOn("transFavoriteLevel/JACKS_OR_BETTER");
    EXPECT_EQ(Screen(), "table");
    EXPECT_EQ(ctrl->curLevel, LevelScene::JACKS_OR_BETTER);
}

TEST_F(LeftViewTest, TheFeaturedGamesTakeTurnsEveryFiveSeconds) {
    const auto x = [](const eng::Ref<eng::SceneObject>& copy) { return copy->localPosition().x; };
    ASSERT_TRUE(view().levelBtn1 && view().levelBtn2);
    EXPECT_FLOAT_EQ(x(view().levelBtn1), 0);
    EXPECT_FLOAT_EQ(x(view().levelBtn2), LeftView::kSecondFeaturedX);
    this->RunSeconds(4.7);  // 4.9 s since set-up
    EXPECT_FLOAT_EQ(x(view().levelBtn1), 0);
    // Now at 6.3 s, past the end of the slide at 6 s: the first game has left to the left and the
    // second has taken its place.
    this->RunSeconds(1.4);  // the slide of 1 s began at 5 s
    EXPECT_FLOAT_EQ(x(view().levelBtn1), -LeftView::kSlideOutX);
    EXPECT_FLOAT_EQ(x(view().levelBtn2), 0);
    // Now at 11.3 s. The second slide ran from 10 s to 11 s in the other direction, so the second
    // game is out on the right.
    this->RunSeconds(5);
    EXPECT_FLOAT_EQ(x(view().levelBtn1), 0);
    EXPECT_FLOAT_EQ(x(view().levelBtn2), LeftView::kSlideOutX);
}

TEST_F(LeftViewTest, ReturningDrawsTheFeaturedGamesAnewFromTheirPools) {
    // Only the address is kept, for comparison. The name wouldn't do, as the same game may be
    // drawn again.
    const eng::SceneObject* first = view().levelBtn1.get();
    ReturnToMainScreen();
    EXPECT_NE(view().levelBtn1.get(), first);
    EXPECT_EQ(view().transFeaturedLevel->childCount(), 2u);
    const auto inPool = [](const eng::Ref<eng::SceneObject>& pool, const std::string& name) {
        return pool->Find(name) != nullptr;
    };
    EXPECT_TRUE(inPool(view().BtnFather1, view().levelBtn1->name()));
    EXPECT_TRUE(inPool(view().BtnFather2, view().levelBtn2->name()));
}

}  // namespace
