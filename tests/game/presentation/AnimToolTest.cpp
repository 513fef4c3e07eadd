/*
 * Drives the animation service through simulated time and looks at scene objects between steps. A
 * typical test starts an effect, runs to just before a known moment, checks that nothing has
 * happened yet, then runs just past it and checks the result. The groups cover panels popping and
 * sliding, a circular gauge, the dimming mask that stacked panels share, and a swarm of coins.
 * Several tests start one effect while another is under way, since a leftover step of the first
 * could undo the second. The fixture builds a fresh service for each test, so no state carries
 * over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/presentation/AnimToolFixture.h"

using eng::SceneObject;
using eng::Vec2;

namespace {

constexpr float kNear = 1e-3f;

void ExpectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

class AnimToolTest : public AnimToolFixture {
protected:
    // The picture gives the panel an area of 300 by 300 that can take a tap; the mask tests depend
    // on it to tell a tap on the panel from one beside it.
    SceneObject& NewPanel(std::string name = "panel") {
        SceneObject& panel = eng::ui::NewObject(canvas(), std::move(name), {.size = {300, 300}});
        eng::ui::NewImage(panel, "imgBG", {.size = {300, 300}});
        return panel;
    }
};

// ---- pop-in and pop-out

TEST_F(AnimToolTest, ScaleOpenWithoutDelayPopsFromFourFifthsWithItsSound) {
    SceneObject& panel = NewPanel();
    panel.SetActive(false);
    tool->ScaleOpen(panel, 0, true);
    EXPECT_TRUE(panel.activeSelf());
    // Read before any time has run, so the starting scale must be set by the call itself and not
    // on the first frame.
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.8f);
    EXPECT_TRUE(Played("panelShow"));
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
}

TEST_F(AnimToolTest, ScaleOpenWithADelayWaitsAtScaleZeroThenGrows) {
    SceneObject& panel = NewPanel();
    tool->ScaleOpen(panel, 0.3f, false);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);
    // The checks fall at 0.25, 0.4 and 0.85 seconds: inside the 0.3 second delay, during the
    // growth and after its end.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);
    RunSeconds(0.15);
    EXPECT_GT(panel.localScale().x, 0);
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    EXPECT_FALSE(Played("panelShow"));
}

TEST_F(AnimToolTest, ScaleCloseShrinksThenHidesAtFullScale) {
    SceneObject& panel = NewPanel();
    tool->ScaleClose(panel, 0);
    RunSeconds(0.2);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_LT(panel.localScale().x, 1);
    RunSeconds(0.1);
    EXPECT_FALSE(panel.activeSelf());
    // The scale is put back once the panel is hidden, so code that simply shows it later gets it
    // at full size.
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
}

TEST_F(AnimToolTest, OpeningAgainDuringAPopOutKeepsThePanelOpen) {
    SceneObject& panel = NewPanel();
    tool->ScaleClose(panel, 0);
    // Stops partway through the pop-out. The full second afterwards is long enough for a leftover
    // hide from the first effect to fire, which would close the panel again.
    Frames(6);
    tool->ScaleOpen(panel, 0, false);
    RunSeconds(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
}

// ---- slides

TEST_F(AnimToolTest, MoveOpenSlidesFromStartToEndThenRunsItsCall) {
    SceneObject& panel = NewPanel();
    panel.SetActive(false);
    int calls = 0;
    tool->MoveOpen(panel, {0, -900}, {0, 0}, eng::Ease::OutBack, [&] { ++calls; }, true);
    EXPECT_TRUE(panel.activeSelf());
    ExpectAt(panel.localPosition(), {0, -900});
    EXPECT_TRUE(Played("panelShow"));
    RunSeconds(0.45);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.05);
    ExpectAt(panel.localPosition(), {0, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimToolTest, MoveWorldOpenWaitsHalfASecondThenMovesForOne) {
    SceneObject& panel = NewPanel();
    int calls = 0;
    tool->MoveWorldOpen(panel, {100, 100}, {500, 900}, eng::Ease::Linear, [&] { ++calls; });
    RunSeconds(0.45);
    ExpectAt(panel.worldPosition(), {100, 100});
    RunSeconds(0.55);
    // One second in, half of the one-second move is done: 100 + 0.5 * (500 - 100) = 300. The
    // margin of 5 allows for the frame on which the move begins.
    EXPECT_NEAR(panel.worldPosition().x, 300, 5);  // half way, linearly
    RunSeconds(0.5);
    ExpectAt(panel.worldPosition(), {500, 900});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Played("panelShow"));
}

TEST_F(AnimToolTest, MoveCloseSlidesAwayAfterItsDelayThenHidesBackHome) {
    SceneObject& panel = NewPanel();
    // A home position away from the origin shows that the panel returns to where it was, not to
    // zero.
    panel.SetLocalPosition({50, 60});
    tool->MoveClose(panel, {0, -900}, 0.2f);
    // Checks at 0.15, 0.35 and 0.55 seconds: still waiting out the 0.2 second delay, sliding, and
    // hidden.
    RunSeconds(0.15);
    ExpectAt(panel.localPosition(), {50, 60});
    RunSeconds(0.2);
    EXPECT_TRUE(panel.activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(panel.activeSelf());
    ExpectAt(panel.localPosition(), {50, 60});
}

TEST_F(AnimToolTest, LineMoveSweepsTwelveHundredAcrossThenHidesASecondLater) {
    SceneObject& sweep = NewPanel("objWinAnim");
    sweep.SetActive(false);
    tool->LineMove(sweep, {0, 100}, 1, 5);
    EXPECT_TRUE(sweep.activeSelf());
    // The sweep is centred on the given point, from 0 - 600 to 0 + 600 at the same height.
    ExpectAt(sweep.localPosition(), {-600, 100});
    RunSeconds(1);
    ExpectAt(sweep.localPosition(), {600, 100});
    RunSeconds(0.9);
    EXPECT_TRUE(sweep.activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(sweep.activeSelf());
}

TEST_F(AnimToolTest, WildRotateGrowsTurnsTwiceAboutTheVerticalAndSettles) {
    SceneObject& card = NewPanel("card");
    tool->WildRotate(card);
    // The stages are read at 0.3 seconds (grown, not yet turned), 0.75 (still at angle 0), 1.15
    // (past one turn), 1.55 (two full turns, still enlarged) and 2.15 (back to normal size).
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(card.localScale().x, 1.2f);
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(card.localRotationY(), 0);
    RunSeconds(0.4);
    EXPECT_GT(card.localRotationY(), 360);  // through every degree, not the short way
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(card.localRotationY(), 720);
    EXPECT_FLOAT_EQ(card.localScale().x, 1.2f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(card.localScale().x, 1);
}

// ---- gauge

struct GaugeCase {
    const char* name;
    float startValue;  // -1: the fill the picture has (0.1)
    float endValue;
    bool arrowShownAtEnd;
};

// The shared fixture is already a test class, so only the parameter interface is added to it.
class CircleFillTest : public AnimToolFixture, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(CircleFillTest, StepsOnFixedTicksEndsExactlyAndHidesAnArrowBackAtTheTop) {
    const GaugeCase& c = GetParam();
    eng::Image& gauge = eng::ui::NewImage(canvas(), "imgGauge", {.size = {200, 200}});
    gauge.SetFillMethod(eng::FillMethod::Radial360);
    gauge.SetFillAmount(0.1f);
    SceneObject& arrow = eng::ui::NewObject(canvas(), "transArrow");
    arrow.SetActive(false);
    // An exact comparison is right here, since -1 is a marker that is passed on unchanged and
    // never computed.
    const float from = c.startValue == -1 ? 0.1f : c.startValue;

    tool->CircleFill(gauge, c.endValue, 0.25f, c.startValue, 0, &arrow);  // 15 steps
    EXPECT_FLOAT_EQ(gauge.fillAmount(), from);
    EXPECT_TRUE(arrow.activeSelf());
    // The arrow follows the fill at -360 degrees for a full circle, so a fill of 0.1 stands at
    // -36.
    EXPECT_NEAR(arrow.localRotation(), from * -360, kNear);

    CountingSteps(7);
    // Seven of the 15 steps are done. For the part fill from 0 to 0.8 that is 0.8 * 7 / 15, about
    // 0.373, with the arrow near -134 degrees.
    const float share = 7.0f / 15;
    EXPECT_NEAR(gauge.fillAmount(), from + (c.endValue - from) * share, kNear);
    EXPECT_NEAR(arrow.localRotation(), (from + (c.endValue - from) * share) * -360, 0.01f);

    // Makes 16 steps in all, one more than needed, so the gauge must stop on the end value and not
    // run past it.
    CountingSteps(9);
    EXPECT_FLOAT_EQ(gauge.fillAmount(), c.endValue);
    EXPECT_EQ(arrow.activeSelf(), c.arrowShownAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Gauges, CircleFillTest,
                         ::testing::Values(GaugeCase{"PartFill", 0, 0.8f, true},
                                           GaugeCase{"FullCircle", 0.1f, 1, false},
                                           GaugeCase{"EmptiedFromTheCurrentFill", -1, 0, false}),
                         CaseNames<GaugeCase>(&GaugeCase::name));

// ---- dimming mask

TEST_F(AnimToolTest, TheMaskLiesUnderThePanelAndItsTapRunsThePanelsClose) {
    SceneObject& panel = NewPanel();
    int closes = 0;
    tool->ShowMask(true, &panel, [&] { ++closes; });
    SceneObject& mask = tool->mask->gameObject();
    EXPECT_EQ(mask.parent(), &panel);
    EXPECT_EQ(mask.siblingIndex(), 0);
    EXPECT_TRUE(mask.activeInHierarchy());
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(tool->mask->alpha(), AnimTool::kMaskAlpha);

    // The mask is a child of the panel but lies beneath its picture, so the picture takes this tap
    // and the mask does not see it.
    Tap(kCentre);  // on the panel's own picture
    EXPECT_EQ(closes, 0);
    Tap({40, 40});  // anywhere else on the screen
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimToolTest, ClosingFadesTheMaskOutAndHidesItKeepingTheTapAction) {
    SceneObject& panel = NewPanel();
    int closes = 0;
    tool->ShowMask(true, &panel, [&] { ++closes; });
    RunSeconds(0.5);
    tool->ShowMask(false);
    // The fade-out is still running at 0.15 seconds and must be over by 0.2.
    RunSeconds(0.15);
    EXPECT_TRUE(tool->mask->gameObject().activeSelf());
    RunSeconds(0.05);
    EXPECT_FALSE(tool->mask->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tool->mask->alpha(), 0);

    // A hidden mask takes no taps, yet the panel's close action is still stored, and
    // CloseMaskAction can run it directly.
    Tap({40, 40});
    EXPECT_EQ(closes, 0);
    tool->CloseMaskAction();
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimToolTest, AMaskReopenedWhileFadingOutStaysShownAndDarkens) {
    SceneObject& first = NewPanel("first");
    SceneObject& second = NewPanel("second");
    tool->ShowMask(true, &first);
    Frames(10);
    tool->ShowMask(false);
    // Reopens the mask in the middle of its fade-out. The hide that was due at the end of that
    // fade must be dropped, or the second panel would lose its mask.
    Frames(3);
    tool->ShowMask(true, &second);
    RunSeconds(0.5);
    EXPECT_TRUE(tool->mask->gameObject().activeInHierarchy());
    EXPECT_EQ(tool->mask->gameObject().parent(), &second);
    EXPECT_FLOAT_EQ(tool->mask->alpha(), AnimTool::kMaskAlpha);
}

// A panel opened from another (statistics from settings): closing the top one
// hands the mask back to the one beneath, still dark, with that panel's tap.
TEST_F(AnimToolTest, PanelsStackAndClosingOneLeavesTheOneBeneathDimmedAndClosable) {
    SceneObject& below = NewPanel("below");
    SceneObject& above = NewPanel("above");
    std::vector<std::string> closed;
    tool->ShowMask(true, &below, [&] { closed.push_back("below"); });
    RunSeconds(0.5);
    tool->ShowMask(true, &above, [&] { closed.push_back("above"); });
    RunSeconds(0.5);
    tool->ShowMask(false, &above);
    RunSeconds(0.5);
    EXPECT_TRUE(tool->IsMaskOpen());
    EXPECT_EQ(tool->mask->gameObject().parent(), &below);
    EXPECT_FLOAT_EQ(tool->mask->alpha(), AnimTool::kMaskAlpha);
    // Only the lower panel's action may run: closing the upper one has to restore the tap action
    // along with the mask's place.
    Tap({40, 40});
    EXPECT_EQ(closed, std::vector<std::string>{"below"});
    tool->ShowMask(false, &below);
    RunSeconds(0.3);
    EXPECT_FALSE(tool->IsMaskOpen());
    EXPECT_FALSE(tool->mask->gameObject().activeSelf());
}

// A panel hidden some other way (every popup closed by a purchase) gives up its place.
TEST_F(AnimToolTest, APanelHiddenWithoutClosingIsSkippedWhenTheOneAboveCloses) {
    SceneObject& hidden = NewPanel("hidden");
    SceneObject& top = NewPanel("top");
    tool->ShowMask(true, &hidden);
    tool->ShowMask(true, &top);
    // The mask service is not told that this panel has gone. Closing the top one must therefore
    // check what lies beneath, or the mask would move to an inactive panel and still count as
    // open.
    hidden.SetActive(false);
    tool->ShowMask(false);  // the topmost
    RunSeconds(0.3);
    EXPECT_FALSE(tool->IsMaskOpen());
    EXPECT_FALSE(tool->mask->gameObject().activeSelf());
}

TEST_F(AnimToolTest, AMaskClosedWhileFadingInFadesInFromClearNextTime) {
    SceneObject& panel = NewPanel();
    tool->ShowMask(true, &panel);
    // Leaves the mask partly dark, so that the last check can tell a fresh fade from one that
    // carries on at the old alpha.
    Frames(6);
    tool->ShowMask(false);
    RunSeconds(0.6);
    EXPECT_FALSE(tool->mask->gameObject().activeSelf());
    tool->ShowMask(true, &panel);
    EXPECT_FLOAT_EQ(tool->mask->alpha(), 0);
}

// ---- coin swarm

class CoinSwarmTest : public AnimToolFixture {
protected:
    // Counts the active coins; the list itself keeps its full length however many are flying.
    int ShownCoins() const {
        int shown = 0;
        for (const auto& coin : tool->listCoinTrans) shown += coin->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(CoinSwarmTest, FliesAtMostTheGroupsCoinsScatteredFromTheStartOntoTheEnd) {
    const Vec2 start{360, 300}, end{600, 1200};
    int calls = 0;
    // Asks for 20 coins, though the group holds 10, so the number is capped and no more are made.
    tool->CoinCollect(start, end, 20, [&] { ++calls; }, 1.5f);

    ASSERT_TRUE(tool->transCoinAnimParent);
    EXPECT_EQ(tool->transCoinAnimParent->parent(), &canvas());
    ASSERT_EQ(tool->listCoinTrans.size(), 10u);
    EXPECT_EQ(ShownCoins(), 10);
    for (const auto& coin : tool->listCoinTrans) {
        // The scatter is up to 150 sideways and 75 up or down, with a little room for rounding.
        EXPECT_LE(std::abs(coin->worldPosition().x - start.x), 150 + kNear);
        EXPECT_LE(std::abs(coin->worldPosition().y - start.y), 75 + kNear);
    }
    EXPECT_TRUE(Played("animCoin"));

    // The call comes between 1.95 and 2.05 seconds, and not before.
    RunSeconds(1.95);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1);
    RunSeconds(3);
    EXPECT_EQ(ShownCoins(), 0);
    for (const auto& coin : tool->listCoinTrans) ExpectAt(coin->worldPosition(), end);
}

TEST_F(CoinSwarmTest, CoinsLeaveOneTenthOfASecondApart) {
    const Vec2 start{360, 300};
    tool->CoinCollect(start, {360, 1200}, 3, {}, 0);
    // The third coin leaves 0.2 seconds after the first, so it is still at the start after 0.1 and
    // has moved by 0.25. The fourth is never shown, as only three were asked for.
    RunSeconds(0.1);
    EXPECT_NE(tool->listCoinTrans[0]->worldPosition(), start);
    EXPECT_EQ(tool->listCoinTrans[2]->worldPosition(), start);
    RunSeconds(0.15);
    EXPECT_NE(tool->listCoinTrans[2]->worldPosition(), start);
    EXPECT_FALSE(tool->listCoinTrans[3]->activeSelf());
}

TEST_F(CoinSwarmTest, AnEndOfZeroLandsOnTheCoinCounterAndTheGroupIsReused) {
    SceneObject& plate = eng::ui::NewObject(canvas(), "coinPlate", {.at = {-200, 560}, .size = {300, 80}});
    // The counter is found by its name. Its place adds up from the canvas centre: 360 - 200 + 40 =
    // 160 across and 640 + 560 = 1200 up, which is where the coins must land.
    eng::ui::NewText(plate, AnimTool::kCoinCounterName, "20,000", {.at = {40, 0}, .size = {200, 60}});
    tool->CoinCollect({360, 640}, {}, 4, {}, 1);
    SceneObject* group = tool->transCoinAnimParent.get();
    RunSeconds(3);
    for (std::size_t i = 0; i < 4; ++i) ExpectAt(tool->listCoinTrans[i]->worldPosition(), {160, 1200});

    // A newer object would be drawn over the coins. The second call has to move the reused group
    // back to the end of the canvas's children.
    eng::ui::NewObject(canvas(), "panelOpenedSince");
    tool->CoinCollect({360, 640}, {}, 4, {}, 1);
    EXPECT_EQ(tool->transCoinAnimParent.get(), group);
    EXPECT_EQ(tool->transCoinAnimParent->siblingIndex(), static_cast<int>(canvas().childCount()) - 1);
}

}  // namespace
