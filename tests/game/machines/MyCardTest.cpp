/*
 * Puts cards on a live table and reads back what they show: sprites, text colour, visibility,
 * rotation and clips played. SetUp swaps the controller's pictures for named fakes, so a sprite's
 * name tells which picture a card chose. Looks are tested by calling ResetCard directly, holds by
 * OnTouched, whose effect depends on how far the controller has taken the deal. Some tests point
 * the shared curMachine at a local object and must set it back before that object is destroyed.
 */
#include "game/machines/MyCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/cards/MyColor.h"
#include "game/machines/ModeMachine.h"
#include "game/machines/TableFixture.h"
#include "game/scenes/CardViewBuilder.h"

namespace {

using C = CardType;

eng::SpritePtr FakeSprite(std::string name) {
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

// The table with pictures of its own, so a test can tell which one a card shows.
class CardView : public TableFixture {
protected:
    // Open comes last, so the table opens with the fake pictures already in place.
    void SetUp() override {
        TableFixture::SetUp();
        ctrl->CardBG = FakeSprite("CardBG");
        ctrl->sprWild = FakeSprite("sprWild");
        ctrl->Wild = FakeSprite("Wild");
        ctrl->LittleWild = FakeSprite("LittleWild");
        ctrl->listCardIcon.clear();
        // The indices expected below fit blocks of four: jacks from 0, kings from 4, queens from
        // 8. Within a block suit 2 comes first, then suits 1, 0 and 3, so the queen of suit 3 is 8
        // + 3 = face11.
        for (int i = 0; i < 12; ++i) ctrl->listCardIcon.push_back(FakeSprite("face" + std::to_string(i)));
        ctrl->listCardTypeOf4.clear();
        for (int i = 0; i < 4; ++i) ctrl->listCardTypeOf4.push_back(FakeSprite("suit" + std::to_string(i)));
        Open();
    }

    static CardPtr Make(C rank, int suit) { return std::make_shared<const CardData>(rank, suit); }
    static std::string SpriteOf(const eng::Ref<eng::Image>& image) {
        // An image without a sprite reads as "none", so a missing picture fails a comparison
        // instead of dereferencing null.
        return image->sprite() ? image->sprite()->name : "none";
    }
    static bool Shown(const eng::Ref<eng::Image>& image) { return image->gameObject().activeSelf(); }

    MyCard& SmallCard() {
        return card_view::BuildCard(AddRoot("extra"), "cards_0", {.size = {48, 68}}, {.look = card_view::CardLook::Small});
    }
};

TEST_F(CardView, RankTextIsRedForSuitsOneAndThreeAndBlackOtherwise) {
    for (int suit = 0; suit < 4; ++suit) {
        // With the flip flag false the face is there at once, so the checks need no frames in
        // between.
        Card(0).ResetCard(Make(C::_10, suit), false);
        EXPECT_EQ(Card(0).txtCardName->text(), "10");
        const bool red = suit == 1 || suit == 3;
        EXPECT_EQ(Card(0).txtCardName->color(), red ? MyColor::red : eng::Color::Black()) << suit;
        EXPECT_EQ(SpriteOf(Card(0).cardMiniTypeof4), "suit" + std::to_string(suit));
        EXPECT_EQ(SpriteOf(Card(0).cardTypeof4), "suit" + std::to_string(suit));
    }
}

TEST_F(CardView, CourtCardsShowTheirFacePictureAndOthersTheLargeSuit) {
    struct Case {
        C rank;
        int suit;
        std::string face;
    };
    for (const Case& c : std::vector<Case>{{C::_J, 0, "face2"}, {C::_J, 2, "face0"}, {C::_Q, 3, "face11"},
                                          {C::_K, 1, "face5"}, {C::_K, 2, "face4"}}) {
        Card(1).ResetCard(Make(c.rank, c.suit), false);
        EXPECT_TRUE(Shown(Card(1).cardIcon));
        EXPECT_EQ(SpriteOf(Card(1).cardIcon), c.face);
        EXPECT_FALSE(Shown(Card(1).cardTypeof4));
    }
    // The same card showed a king just before, so this also proves that the face picture is hidden
    // again and the large suit comes back.
    Card(1).ResetCard(Make(C::_A, 0), false);
    EXPECT_FALSE(Shown(Card(1).cardIcon));
    EXPECT_TRUE(Shown(Card(1).cardTypeof4));
    EXPECT_EQ(SpriteOf(Card(1).cardBG), "CardBG");
}

TEST_F(CardView, ASmallCardShowsTheLargeSuitAndNoFace) {
    MyCard& small = SmallCard();
    EXPECT_TRUE(small.IsExtraCard());
    small.ResetCard(Make(C::_Q, 1), false);
    EXPECT_FALSE(Shown(small.cardIcon));
    EXPECT_TRUE(Shown(small.cardTypeof4));
}

TEST_F(CardView, AWildCardTakesTheBackgroundOfWhereItLies) {
    Open(LevelScene::DEUCES_WILD);
    // The background checks below mean nothing unless twos are wild, so stop here if the level did
    // not set that.
    ASSERT_EQ(ctrl->wildType, C::_2);
    Card(0).ResetCard(Make(C::_2, 3), false);
    EXPECT_EQ(SpriteOf(Card(0).cardBG), "sprWild");
    EXPECT_FALSE(Shown(Card(0).cardTypeof4));

    MyCard& small = SmallCard();
    small.ResetCard(Make(C::_2, 0), false);
    EXPECT_EQ(SpriteOf(small.cardBG), "LittleWild");

    // Under MultiStrike the same wild two gets a third background and keeps its large suit. The
    // machine lives on the stack, so curMachine is restored at the end of the test; otherwise the
    // controller would keep pointing at a destroyed object.
    ModeMachine strike(PlayMode::MultiStrike);
    ctrl->curMachine = &strike;
    Card(0).ResetCard(Make(C::_2, 3), false);
    EXPECT_EQ(SpriteOf(Card(0).cardBG), "Wild");
    EXPECT_TRUE(Shown(Card(0).cardTypeof4));

    // A three is not wild, so the plain background must replace the wild one this card has just
    // shown.
    Card(0).ResetCard(Make(C::_3, 3), false);
    EXPECT_EQ(SpriteOf(Card(0).cardBG), "CardBG");
    ctrl->curMachine = machine;
}

TEST_F(CardView, FlipShowsTheFaceAtTheHalfTurnAndEndsFacingFront) {
    Card(2).ShowFace(false);
    Card(2).ResetCard(Make(C::_A, 0), true);
    EXPECT_EQ(Card(2).ShortName(), "--");  // under the back until the card stands edge-on
    // The face is swapped on the sixth frame, with the card at 90 degrees; twelve more frames
    // bring it back to 0, eighteen in all.
    Frames(5);
    EXPECT_FALSE(Card(2).IsFaceUp());
    Frames(1);
    EXPECT_TRUE(Card(2).IsFaceUp());
    EXPECT_FLOAT_EQ(Card(2).gameObject().localRotationY(), 90);
    Frames(12);
    EXPECT_FLOAT_EQ(Card(2).gameObject().localRotationY(), 0);
    EXPECT_EQ(Card(2).ShortName(), "As");
    // Asserted rather than expected, because back() below needs at least one clip in the list.
    ASSERT_EQ(ClipCount("gei"), 1);
    EXPECT_FLOAT_EQ(audio.device->clips.back().volume, 0.25f);
}

TEST_F(CardView, ANewFlipFinishesTheOneStillRunning) {
    Card(2).ShowFace(false);
    Card(2).ResetCard(Make(C::_A, 0), true);
    // Two frames in, the first flip is still before its half turn. The second ResetCard must
    // complete it on the spot: face up and angle 0 with no further frame.
    Frames(2);
    Card(2).ResetCard(Make(C::_K, 0), true);
    EXPECT_TRUE(Card(2).IsFaceUp());
    EXPECT_FLOAT_EQ(Card(2).gameObject().localRotationY(), 0);
    // Twenty frames outlast a whole flip of eighteen, so a leftover step from either flip would
    // show as an angle other than 0.
    Frames(20);
    EXPECT_FLOAT_EQ(Card(2).gameObject().localRotationY(), 0);
}

TEST_F(CardView, TouchesToggleTheHoldOnlyWhileWaitingForTheDraw) {
    // Dings are counted relative to this start; the two ignored touches must add none, and taking
    // and releasing a hold adds one each.
    const int dings = ClipCount("ding");
    Card(0).OnTouched();  // idle
    ctrl->OnBtnDeal();
    Card(0).OnTouched();  // dealing
    EXPECT_FALSE(Card(0).IsHeld());
    EXPECT_EQ(ClipCount("ding"), dings);

    // Long enough for the deal to finish, after which the table waits for the draw and touches
    // count.
    RunSeconds(0.6);
    Card(0).OnTouched();
    EXPECT_TRUE(Card(0).IsHeld());
    EXPECT_TRUE(Card(0).imgHeld->gameObject().activeSelf());
    Frames(1);
    Card(0).OnTouched();
    EXPECT_FALSE(Card(0).IsHeld());
    EXPECT_FALSE(Card(0).imgHeld->gameObject().activeSelf());
    EXPECT_EQ(ClipCount("ding"), dings + 2);

    // The second press of the same button starts the draw, which closes the hold phase again.
    ctrl->OnBtnDeal();
    Card(1).OnTouched();  // drawing
    EXPECT_FALSE(Card(1).IsHeld());
}

TEST_F(CardView, ATouchPulsesTheCardAndTellsTheMachineItsPosition) {
    struct Holds final : ModeMachine {
        std::vector<std::pair<bool, int>> told;
        void OnCardHeld(bool isHeld, int cardPosIndex) override { told.emplace_back(isHeld, cardPosIndex); }
    } listener;
    DealAndWait();
    ctrl->curMachine = &listener;
    Card(3).OnTouched();
    // Three frames land inside the pulse, while the card is shrunk; twelve more are enough for the
    // scale to return to 1.
    Frames(3);
    EXPECT_LT(Card(3).objDoScale->localScale().x, 1);
    Frames(12);
    EXPECT_FLOAT_EQ(Card(3).objDoScale->localScale().x, 1);
    Card(3).OnTouched();
    // The machine hears of the release as well as the hold, in order, each with the card's
    // position 3.
    EXPECT_EQ(listener.told, (std::vector<std::pair<bool, int>>{{true, 3}, {false, 3}}));
    ctrl->curMachine = machine;
}

}  // namespace
