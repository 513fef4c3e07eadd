/*
 * Runs coroutines on scene components and checks on which frame, and in which part of it, they
 * resume, and what stops them. Routines write frame stamps, counters or log lines into variables
 * of the test, while Frames() drives the clock at 60 frames per second. A routine runs up to its
 * first wait as soon as it is started, so entries made before that wait carry the frame of the
 * StartCoroutine call. Hiding the host, directly or through a parent, ends its routines for good.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "EngineFixture.h"

using namespace eng;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class Host : public Component {};

// Where a routine was when it resumed.
struct Stamp {
    std::int64_t frame;
    bool atEndOfFrame;
    bool operator==(const Stamp&) const = default;
};
void PrintTo(const Stamp& s, std::ostream* os) { *os << s.frame << (s.atEndOfFrame ? " end" : ""); }

Stamp Now() { return {Time::frameCount(), Runtime::current().clock().inEndOfFrame}; }

// Stamps after each wait, not at the start, so the list holds resumptions only. The vector is held
// by reference across suspensions and must outlive the routine; the wait is taken by value, so the
// coroutine keeps its own copy.
template <class Wait>
Routine StampEach(std::vector<Stamp>& out, int times, Wait wait) {
    for (int i = 0; i < times; ++i) {
        co_await wait;
        out.push_back(Now());
    }
}

// Has no end of its own, so a count that stands still means that the routine was stopped.
Routine CountFrames(int& count) {
    for (;;) {
        co_await NextFrame();
        ++count;
    }
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner begins at " + std::to_string(Time::frameCount()));
    co_await NextFrame();
    co_await NextFrame();
    log.push_back("inner ends at " + std::to_string(Time::frameCount()));
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer begins at " + std::to_string(Time::frameCount()));
    co_await Inner(log);
    log.push_back("outer goes on at " + std::to_string(Time::frameCount()));
    co_await NextFrame();
    log.push_back("outer ends at " + std::to_string(Time::frameCount()));
}

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        SceneObject& holder = AddRoot("Holder");
        // The host sits one level below the holder, so hiding the holder reaches it through the
        // hierarchy rather than by its own flag.
        host = &holder.CreateChild("Host").AddComponent<Host>();
    }
    SceneObject& holder() { return *scene().Find("Holder"); }
    Host* host = nullptr;
};

struct TimingCase {
    std::string name;
    std::function<Routine(std::vector<Stamp>&)> routine;
    std::vector<Stamp> expected;  // started between frames 1 and 2
};

class RoutineTimingTest : public BasicEngineFixture<::testing::TestWithParam<TimingCase>> {};

TEST_P(RoutineTimingTest, ResumesOnTheExpectedFrame) {
    Host& host = AddRoot().AddComponent<Host>();
    ASSERT_EQ(frame(), 1);
    std::vector<Stamp> stamps;
    host.StartCoroutine(GetParam().routine(stamps));
    // Long enough to pass the latest stamp expected, frame 61.
    Frames(70);
    EXPECT_THAT(stamps, ElementsAreArray(GetParam().expected));
}

// Starting at frame 1, a wait of 0.1 s is 6 frames and ends at 7. A second wait counts from where
// the first ended: 1 + 30 = 31, then 61. By frame n, 5n/6 fixed ticks have passed, rounded down:
// five at frame 6 and still five at 7, so the sixth tick wait ends at 8.
INSTANTIATE_TEST_SUITE_P(
    Awaitables, RoutineTimingTest,
    ::testing::Values(
        TimingCase{"NextFrame", [](auto& s) { return StampEach(s, 3, NextFrame{}); },
                   {{2, false}, {3, false}, {4, false}}},
        TimingCase{"EndOfFrameThenTheNextOne", [](auto& s) { return StampEach(s, 2, EndOfFrame{}); },
                   {{2, true}, {3, true}}},
        // 30 frames of 1/60 s are 0.5 s: no frame late, none early.
        TimingCase{"HalfSecondWaits", [](auto& s) { return StampEach(s, 2, WaitSeconds{0.5f}); },
                   {{31, false}, {61, false}}},
        TimingCase{"TenthOfASecond", [](auto& s) { return StampEach(s, 1, WaitSeconds{0.1f}); }, {{7, false}}},
        // Ticks of 0.02 s fall on five frames of every six.
        TimingCase{"NextFixedTick", [](auto& s) { return StampEach(s, 6, NextFixedTick{}); },
                   {{2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {8, false}}}),
    CaseNames<TimingCase>(&TimingCase::name));

TEST_F(RoutineTest, WaitSecondsFollowsTheTimeScaleUnlessUnscaled) {
    std::vector<Stamp> scaled, unscaled;
    // At half speed a frame adds 1/120 s, so 0.5 s takes 60 frames and ends at 61. The wait
    // flagged as unscaled still takes 30 and ends at 31.
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(StampEach(scaled, 1, WaitSeconds{0.5f}));
    host->StartCoroutine(StampEach(unscaled, 1, WaitSeconds{0.5f, true}));
    Frames(61);
    EXPECT_THAT(unscaled, ElementsAre(Stamp{31, false}));
    EXPECT_THAT(scaled, ElementsAre(Stamp{61, false}));
}

TEST_F(RoutineTest, EndOfFrameAskedForDuringUpdateResumesAtTheEndOfThatSameFrame) {
    struct Asker : Component {
        std::vector<Stamp>* out = nullptr;
        void Update() override {
            // Tied to one frame so that a single routine starts, in the middle of the frame,
            // before its end has been reached.
            if (Time::frameCount() == 3) StartCoroutine(StampEach(*out, 1, EndOfFrame{}));
        }
    };
    std::vector<Stamp> stamps;
    AddRoot("Asker").AddComponent<Asker>().out = &stamps;
    Frames(4);
    EXPECT_THAT(stamps, ElementsAre(Stamp{3, true}));
}

TEST_F(RoutineTest, StopsForGoodWhenItsObjectIsHiddenThroughAParent) {
    int count = 0;
    const RoutineHandle handle = host->StartCoroutine(CountFrames(count));
    Frames(3);
    EXPECT_EQ(count, 3);

    holder().SetActive(false);
    // The handle reports the stop at once, without a frame in between, and showing the holder
    // again does not revive the routine.
    EXPECT_FALSE(handle.running());
    Frames(3);
    holder().SetActive(true);
    Frames(3);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, AHiddenComponentStartsNoRoutine) {
    holder().SetActive(false);
    int count = 0;
    // The start is refused rather than put off: the body does not run later either, once the host
    // is visible.
    EXPECT_FALSE(host->StartCoroutine(CountFrames(count)).running());
    holder().SetActive(true);
    Frames(2);
    EXPECT_EQ(count, 0);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndInsideTheAwaitingOne) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(log));
    Frames(5);
    // Awaiting costs no frame in itself: the inner routine begins in the frame of the await, and
    // the outer one goes on in the frame where the inner one ends.
    EXPECT_THAT(log, ElementsAre("outer begins at 1", "inner begins at 1", "inner ends at 3", "outer goes on at 3",
                                 "outer ends at 4"));
}

TEST_F(RoutineTest, HidingStopsTheAwaitedRoutineAndTheOneAwaitingIt) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(log));
    // One frame in, the inner routine stands between its two waits, so neither its last line nor
    // the outer one's next may appear.
    Frames(1);
    holder().SetActive(false);
    holder().SetActive(true);
    Frames(5);
    EXPECT_THAT(log, ElementsAre("outer begins at 1", "inner begins at 1"));
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutine) {
    int first = 0, second = 0;
    const RoutineHandle a = host->StartCoroutine(CountFrames(first));
    host->StartCoroutine(CountFrames(second));
    Frames(1);
    host->StopCoroutine(a);
    // Both counted frame 2; after the stop only the second goes on, through frames 3 and 4.
    Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
}

}  // namespace
