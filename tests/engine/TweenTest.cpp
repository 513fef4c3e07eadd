/*
 * Drives tweens frame by frame and checks their values, timing, completion callbacks and end of
 * life. The tween functions read a start value through a getter, write through a setter and hand
 * the tween to the runtime, which advances it each frame, so tests may drop the returned pointer.
 * Frames last 1/60 s, so a duration of 0.5 s is 30 frames. Several tests stop one frame short of
 * the end to pin down the exact landing frame. Parameterized tables cover eases, loops, rotations
 * and the ready-made helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "EngineFixture.h"
#include "engine/anim/Tweening.h"
#include "engine/core/Instantiate.h"

using namespace eng;
using ::testing::ElementsAre;

namespace {

class TweenTest : public EngineFixture {
protected:
    SceneObject& Box(const std::string& name = "Box") {
        SceneObject& o = AddRoot(name);
        o.SetCentered({0, 0}, {100, 100});
        return o;
    }
    // A plain number to tween, owned by an object so the tween has a lifetime.
    std::shared_ptr<Tween> Number(float& value, float end, float duration) {
        // The lambdas hold the number by reference, so it has to stay alive for as long as frames
        // run with this tween active.
        return tween::To<float>(owner, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    // Created by a member initializer, which works because the base fixture, and with it the
    // scene, is already constructed.
    SceneObject& owner = Box("Owner");
};

TEST_F(TweenTest, LandsOnItsEndValueOnTheFrameWhereItsDurationHasPassed) {
    SceneObject& box = Box();
    std::vector<std::int64_t> completedAt;
    tween::LocalMove(box, {100, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] {
        completedAt.push_back(frame());
    });
    const std::int64_t start = frame();
    // One frame short of the 30 that 0.5 s takes, so neither the end value nor the callback may
    // have come yet.
    Frames(29);
    EXPECT_LT(box.localPosition().x, 100);
    EXPECT_TRUE(completedAt.empty());
    Frames(1);
    EXPECT_EQ(box.localPosition(), (Vec2{100, 0}));
    EXPECT_THAT(completedAt, ElementsAre(start + 30));
    // Further frames must not run the callback again.
    Frames(5);
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    SceneObject& box = Box();
    tween::LocalMove(box, {100, 0}, 0.5f)->SetDelay(0.2f)->SetEase(Ease::Linear);
    // 0.2 s of delay is 12 frames, so after six the box has not moved.
    Frames(6);
    EXPECT_EQ(box.localPosition(), (Vec2{0, 0}));
    // Moved during the delay, so the run goes from 50 to 100. Half of it gives 75, where a start
    // read at creation would give 50.
    box.SetLocalPosition({50, 0});
    Frames(6 + 15);  // the delay ends, then a half of the run
    EXPECT_NEAR(box.localPosition().x, 75, 0.01);
    // Now 29 of the 30 frames of the run are done; the next one lands it.
    Frames(14);
    EXPECT_LT(box.localPosition().x, 100);
    Frames(1);
    EXPECT_EQ(box.localPosition().x, 100);
}

// Started in an Update at frame 2, the first tween lands at 32; the one its
// completion starts lands 30 frames later.
TEST_F(TweenTest, ATweenStartedDuringAFrameFirstMovesInTheNextOne) {
    struct Starter : Component {
        std::vector<std::int64_t>* landed = nullptr;
        void Update() override {
            if (Time::frameCount() != 2) return;
            SceneObject& self = gameObject();
            // Capturing self by reference refers to the object itself, not to a local of Update,
            // so the callback can still use it 30 frames later.
            tween::LocalMove(self, {10, 0}, 0.5f)->OnComplete([this, &self] {
                landed->push_back(Time::frameCount());
                tween::LocalMove(self, {20, 0}, 0.5f)->OnComplete([this] { landed->push_back(Time::frameCount()); });
            });
        }
    };
    SceneObject& box = Box();
    std::vector<std::int64_t> landed;
    box.AddComponent<Starter>().landed = &landed;
    ASSERT_EQ(frame(), 1);
    // From frame 1 this reaches frame 32. Had the tween already moved in the frame that started
    // it, it would land at 31.
    Frames(31);
    EXPECT_EQ(box.localPosition().x, 10);
    Frames(30);
    EXPECT_EQ(box.localPosition().x, 20);
    EXPECT_THAT(landed, ElementsAre(32, 62));
}

struct EaseCase {
    Ease ease;
    std::string name;
    float halfway;  // the value at half time of a run from 0 to 100
};

class EaseTest : public BasicEngineFixture<::testing::TestWithParam<EaseCase>> {};

TEST_P(EaseTest, RunsThroughItsCurveAndEndsExactlyOnTheEndValue) {
    const EaseCase& c = GetParam();
    // Both ends have to be exact for the curves that overshoot too, so that a run starts and lands
    // on its values.
    EXPECT_EQ(EaseValue(c.ease, 0), 0);
    EXPECT_EQ(EaseValue(c.ease, 1), 1);

    float value = 0;
    tween::To<float>(AddRoot(), [&] { return value; }, [&](float v) { value = v; }, 100.0f, 0.5f)->SetEase(c.ease);
    Frames(15);
    EXPECT_NEAR(value, c.halfway, 0.01);
    Frames(15);
    EXPECT_EQ(value, 100);
}

// At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InSine 1 - cos(45°) = 0.2929. OutBack passes
// the end before it settles, and InBack, its mirror image, first dips below the start by the same
// 8.7698.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, "Linear", 50},
                                           EaseCase{Ease::OutQuad, "OutQuad", 75},
                                           EaseCase{Ease::OutBack, "OutBack", 108.7698f},
                                           EaseCase{Ease::InBack, "InBack", -8.7698f},
                                           EaseCase{Ease::InSine, "InSine", 29.2893f}),
                         CaseNames<EaseCase>(&EaseCase::name));

TEST_F(TweenTest, OutQuadIsTheDefaultEase) {
    float value = 0;
    // No ease is set here; a Linear run would stand at 50 after these 15 frames.
    Number(value, 100, 0.5f);
    Frames(15);
    EXPECT_NEAR(value, 75, 0.01);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletionOnceWhileKillStopsWhereItIs) {
    SceneObject& completed = Box("Completed");
    SceneObject& killed = Box("Killed");
    int completions = 0, killedCompletions = 0;
    auto a = tween::Scale(completed, 2.0f, 1.0f)->OnComplete([&] { ++completions; });
    auto b = tween::Scale(killed, 2.0f, 1.0f)->OnComplete([&] { ++killedCompletions; });
    Frames(10);
    const Vec2 halfway = killed.localScale();

    // The second call finds the tween finished and must not run the callback again.
    a->Complete();
    a->Complete();
    b->Kill();
    Frames(60);

    EXPECT_EQ(completed.localScale(), (Vec2{2, 2}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(a->isComplete());
    EXPECT_EQ(killed.localScale(), halfway);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_FALSE(b->isActive());
    // Finished and killed tweens have left the runtime's list, though a and b still keep the
    // objects themselves alive for the questions above.
    EXPECT_EQ(runtime.tweens().count(), 0u);
}

TEST_F(TweenTest, CompletingDuringTheDelayStillGoesFromTheCurrentValueToTheEnd) {
    SceneObject& box = Box();
    box.SetLocalPosition({5, 5});
    auto t = tween::LocalMove(box, {10, 0}, 0.5f)->SetDelay(1.0f)->SetRelative();
    // Three frames lie well within the delay of one second, so the start has not been read yet.
    // Complete has to read it first: (5, 5) plus the relative (10, 0) gives (15, 5).
    Frames(3);
    t->Complete();
    EXPECT_EQ(box.localPosition(), (Vec2{15, 5}));
}

TEST_F(TweenTest, KillTweensOfStopsOrCompletesEveryTweenOfThatTargetOnly) {
    SceneObject& box = Box();
    SceneObject& other = Box("Other");
    int done = 0;
    tween::LocalMove(box, {100, 0}, 1.0f)->OnComplete([&] { ++done; });
    tween::Scale(box, 3.0f, 1.0f)->OnComplete([&] { ++done; });
    tween::Scale(other, 3.0f, 1.0f);
    Frames(5);

    // Returns how many tweens it finished, here the move and the scale; each lands on its end
    // value and runs its callback.
    EXPECT_EQ(tween::CompleteTweensOf(box), 2);
    EXPECT_EQ(box.localPosition(), (Vec2{100, 0}));
    EXPECT_EQ(box.localScale(), (Vec2{3, 3}));
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(tween::IsTweening(box));
    EXPECT_TRUE(tween::IsTweening(other));

    EXPECT_EQ(tween::KillTweensOf(other), 1);
    // Nothing is left to kill, so the count is 0.
    EXPECT_EQ(tween::KillTweensOf(other), 0);
    EXPECT_FALSE(tween::IsTweening(other));
}

struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    // The first entry is the position after half a second, not the start.
    std::vector<float> everyHalfSecond;  // x of a 1 s Linear run from 0 to 10
    bool runsOn;
};

class LoopTest : public BasicEngineFixture<::testing::TestWithParam<LoopCase>> {};

TEST_P(LoopTest, PlaysEachLoopTheWayItsTypeSays) {
    const LoopCase& c = GetParam();
    SceneObject& box = AddRoot("Box");
    auto t = tween::LocalMove(box, {10, 0}, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.everyHalfSecond.size(); ++i) {
        RunSeconds(0.5);
        // Rounded to thousandths, so that float noise from adding up frame times does not break
        // the exact comparison.
        seen.push_back(std::round(box.localPosition().x * 1000) / 1000);
    }
    EXPECT_EQ(seen, c.everyHalfSecond);
    EXPECT_EQ(t->isActive(), c.runsOn);
}

// Where one loop ends and another follows, Restart already reads 0, the start of the next; only
// its last loop stays on 10. Yoyo turns back instead, so an even number of loops ends at 0 and an
// odd one at 10.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{"Once", 1, LoopType::Restart, {5, 10, 10}, false},
                      LoopCase{"YoyoTwiceEndsBackAtTheStart", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, false},
                      LoopCase{"YoyoThriceEndsAtTheEnd", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, false},
                      LoopCase{"RestartTwice", 2, LoopType::Restart, {5, 0, 5, 10, 10}, false},
                      LoopCase{"YoyoForEver", Tween::kInfiniteLoops, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, true}),
    CaseNames<LoopCase>(&LoopCase::name));

TEST_F(TweenTest, CompletingAnEndlessYoyoLandsOnTheEndValue) {
    SceneObject& box = Box();
    auto t = tween::LocalMove(box, {10, 0}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    // 1.5 s in, the box is on its way back. An endless run has no last loop to define its end, so
    // completing it goes to the end value whichever way it is moving.
    Frames(90);
    t->Complete();
    EXPECT_EQ(box.localPosition(), (Vec2{10, 0}));
    EXPECT_FALSE(t->isActive());
}

struct RotateCase {
    std::string name;
    float from;
    float to;
    RotateMode mode;
    bool relative;
    float halfway;
    float end;
};

class RotateTest : public BasicEngineFixture<::testing::TestWithParam<RotateCase>> {};

TEST_P(RotateTest, TurnsTheWayItsModeSays) {
    const RotateCase& c = GetParam();
    SceneObject& card = AddRoot("Card");
    card.SetLocalRotation(c.from);
    tween::Rotate(card, c.to, 1.0f, c.mode)->SetEase(Ease::Linear)->SetRelative(c.relative);
    RunSeconds(0.5);
    EXPECT_NEAR(card.localRotation(), c.halfway, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(card.localRotation(), c.end);
}

// Fast keeps the end as given and moves the start by a full turn when that is shorter: 350 to 10
// runs from -10, with 0 halfway, and 10 to 350 runs from 370, with 360 halfway. FastBeyond360 goes
// straight from start to end. A relative angle is added whole even in Fast mode: 30 + 720 = 750.
INSTANTIATE_TEST_SUITE_P(
    Rotations, RotateTest,
    ::testing::Values(RotateCase{"SpinsTwiceBeyond360", 0, 720, RotateMode::FastBeyond360, false, 360, 720},
                      RotateCase{"FastCrossesZeroForward", 350, 10, RotateMode::Fast, false, 0, 10},
                      RotateCase{"FastCrossesZeroBackward", 10, 350, RotateMode::Fast, false, 360, 350},
                      RotateCase{"FastTakesTheShortQuarter", 0, 270, RotateMode::Fast, false, 315, 270},
                      RotateCase{"Beyond360TakesTheLongWay", 0, 270, RotateMode::FastBeyond360, false, 135, 270},
                      RotateCase{"RelativeTurnsByTheAngle", 30, 720, RotateMode::Fast, true, 390, 750}),
    CaseNames<RotateCase>(&RotateCase::name));

struct MoveCase {
    std::string name;
    std::function<std::shared_ptr<Tween>(SceneObject&)> start;
    // Picks the property to compare, since each helper works in its own space.
    std::function<Vec2(const SceneObject&)> read;
    Vec2 expected;
};

class ReadyMadeTest : public BasicEngineFixture<::testing::TestWithParam<MoveCase>> {};

// The object sits in a moved, scaled parent, so local, world and anchored
// positions all differ.
TEST_P(ReadyMadeTest, EndsOnItsValue) {
    SceneObject& parent = AddRoot("Parent");
    parent.SetCentered({100, 0}, {200, 200});
    parent.SetLocalScale(2.0f);
    SceneObject& box = parent.CreateChild("Box");
    // Anchored to the parent's corner at (-100, -100) from its centre, the anchored (5, 5) becomes
    // the local (-95, -95). With the parent at (100, 0) and scale 2, the world position is (100 -
    // 190, -190).
    box.rect().anchorMin = box.rect().anchorMax = {0, 0};
    box.SetAnchoredPosition({5, 5});
    box.SetLocalScale(Vec2{1, 2});
    GetParam().start(box);
    Frames(30);
    const Vec2 got = GetParam().read(box);
    EXPECT_NEAR(got.x, GetParam().expected.x, 1e-3);
    EXPECT_NEAR(got.y, GetParam().expected.y, 1e-3);
}

Vec2 LocalOf(const SceneObject& o) { return o.localPosition(); }
Vec2 WorldOf(const SceneObject& o) { return o.worldPosition(); }
Vec2 AnchoredOf(const SceneObject& o) { return o.anchoredPosition(); }
Vec2 ScaleOf(const SceneObject& o) { return o.localScale(); }

// Relative cases add to the value the box starts with in their own space: anchored (5, 5) + (7, 8)
// = (12, 13), and scale (1, 2) + (1, -1) = (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Helpers, ReadyMadeTest,
    ::testing::Values(
        MoveCase{"LocalMove", [](SceneObject& o) { return tween::LocalMove(o, {30, 40}, 0.5f); }, LocalOf, {30, 40}},
        MoveCase{"LocalMoveRelative", [](SceneObject& o) { return tween::LocalMove(o, {30, 40}, 0.5f)->SetRelative(); },
                 LocalOf, {-95 + 30, -95 + 40}},
        MoveCase{"MoveInWorldSpace", [](SceneObject& o) { return tween::Move(o, {50, 60}, 0.5f); }, WorldOf, {50, 60}},
        MoveCase{"MoveRelative", [](SceneObject& o) { return tween::Move(o, {10, 0}, 0.5f)->SetRelative(); }, WorldOf,
                 {100 - 190 + 10, -190}},
        MoveCase{"AnchorMove", [](SceneObject& o) { return tween::AnchorMove(o, {7, 8}, 0.5f); }, AnchoredOf, {7, 8}},
        MoveCase{"AnchorMoveRelative",
                 [](SceneObject& o) { return tween::AnchorMove(o, {7, 8}, 0.5f)->SetRelative(); }, AnchoredOf,
                 {12, 13}},
        MoveCase{"ScaleUniform", [](SceneObject& o) { return tween::Scale(o, 3.0f, 0.5f); }, ScaleOf, {3, 3}},
        MoveCase{"ScaleRelative", [](SceneObject& o) { return tween::Scale(o, Vec2{1, -1}, 0.5f)->SetRelative(); },
                 ScaleOf, {2, 1}}),
    CaseNames<MoveCase>(&MoveCase::name));

TEST_F(TweenTest, ColorsTweenChannelByChannel) {
    Color tint = Color::White();
    // From white, green and alpha both fall from 1 to 0 and stand at 0.5 halfway, so alpha is
    // tweened like the other channels.
    tween::To<Color>(owner, [&] { return tint; }, [&](Color c) { tint = c; }, Color{1, 0, 0, 0}, 0.5f)
        ->SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(tint.g, 0.5, 1e-3);
    EXPECT_NEAR(tint.a, 0.5, 1e-3);
    Frames(15);
    EXPECT_EQ(tint, (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, AShakeWobblesWithinItsStrengthTheSameWayEachTimeAndEndsOnTheStartScale) {
    SceneObject& a = Box("A");
    SceneObject& b = Box("B");
    a.SetLocalScale(1.5f);
    b.SetLocalScale(1.5f);
    tween::ShakeScale(a, 0.5f, 0.2f, 6);
    tween::ShakeScale(b, 0.5f, 0.2f, 6);
    float widest = 0;
    // Stops one frame before the end. Both boxes must agree in each frame, so the wobble depends
    // on its parameters and not on chance.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        EXPECT_EQ(a.localScale(), b.localScale());
        widest = std::max(widest, std::abs(a.localScale().x - 1.5f));
    }
    // The lower bound rules out a shake that hardly moves, the upper one a shake that goes beyond
    // its strength of 0.2.
    EXPECT_GT(widest, 0.1f);
    EXPECT_LE(widest, 0.2f);
    Frames(1);
    EXPECT_EQ(a.localScale(), (Vec2{1.5f, 1.5f}));
}

TEST_F(TweenTest, StopsSilentlyWhenItsTargetIsDestroyed) {
    SceneObject& box = Box();
    int completions = 0;
    auto t = tween::LocalMove(box, {100, 0}, 0.5f)->OnComplete([&] { ++completions; });
    float value = 0;
    auto& probe = box.AddComponent<Component>();
    // Bound to a component rather than to the object, so this also covers a component going down
    // with its object.
    auto generic = tween::To<float>(probe, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    Frames(5);
    Destroy(box);
    // Runs past the 30 frames both tweens would have needed, so a surviving one would have reached
    // its end.
    Frames(40);
    EXPECT_FALSE(t->isActive());
    EXPECT_FALSE(generic->isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 1);
    EXPECT_EQ(runtime.tweens().count(), 0u);
    // Completing a tween whose target is gone must neither write to the target nor run the
    // callback.
    t->Complete();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensMayBeStartedAndKilledFromInsideTheUpdate) {
    SceneObject& box = Box();
    SceneObject& other = Box("Other");
    float value = 0, doomed = 0;
    auto victim = Number(doomed, 1, 1.0f);
    std::shared_ptr<Tween> follower;
    // Kills one tween, starts another and kills its own target's tweens, all while the runtime is
    // going through its list.
    tween::LocalMove(box, {10, 0}, 0.5f)->OnComplete([&] {
        victim->Kill();
        follower = Number(value, 1, 0.5f);
        tween::KillTweensOf(box);
    });
    // A setter that kills its own tween and starts another on the same target.
    int writes = 0;
    tween::To<float>(other, [] { return 0.0f; }, [&](float) {
        // The tween would last 10 s, so the count staying at 2 shows that it ended inside its own
        // setter. The scale tween begun there must survive the kill that came just before it.
        if (++writes == 2) {
            tween::KillTweensOf(other);
            tween::Scale(other, 2.0f, 0.5f);
        }
    }, 1.0f, 10.0f);
    Frames(30);
    // Taken after the frame in which the kill happened; the next 30 frames must not change it.
    const float doomedAtKill = doomed;
    Frames(30);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(other.localScale(), (Vec2{2, 2}));
    EXPECT_EQ(box.localPosition(), (Vec2{10, 0}));
    EXPECT_EQ(doomed, doomedAtKill);
    ASSERT_TRUE(follower);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Number(scaled, 1, 0.5f);
    Number(unscaled, 1, 0.5f)->SetUnscaledTime();
    // Set after both tweens were created, so the scale has to be applied as they run, not fixed
    // when they start.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

}  // namespace
