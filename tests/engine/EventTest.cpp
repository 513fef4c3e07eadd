#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using eng::Event;
using ::testing::ElementsAre;

namespace {

TEST(EventTest, RaisesInSubscriptionOrderWithTheArgument) {
    Event<long> changed;
    std::vector<std::string> calls;
    changed.Add([&](long v) { calls.push_back("a" + std::to_string(v)); });
    const auto b = changed.Add([&](long v) { calls.push_back("b" + std::to_string(v)); });
    changed.Add([&](long v) { calls.push_back("c" + std::to_string(v)); });
    changed.Invoke(7);
    changed.Remove(b);
    changed(8);
    EXPECT_THAT(calls, ElementsAre("a7", "b7", "c7", "a8", "c8"));

    Event<> empty;
    empty.Invoke();
    EXPECT_TRUE(empty.Empty());
}

TEST(EventTest, ACallbackAddedDuringARaiseWaitsForTheNextRaise) {
    Event<> raised;
    std::vector<std::string> calls;
    raised.Add([&] {
        calls.push_back("first");
        if (raised.Count() == 1) raised.Add([&] { calls.push_back("added"); });
    });
    raised.Invoke();
    EXPECT_THAT(calls, ElementsAre("first"));
    raised.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "first", "added"));
}

TEST(EventTest, ACallbackRemovedDuringARaiseIsNotCalledEvenInThatRaise) {
    Event<> raised;
    std::vector<std::string> calls;
    Event<>::Token second = 0, self = 0;
    raised.Add([&] {
        calls.push_back("first");
        raised.Remove(second);
    });
    second = raised.Add([&] { calls.push_back("second"); });
    self = raised.Add([&] {
        calls.push_back("self");
        raised.Remove(self);  // the running callback stays alive to its end
        calls.push_back("self still running");
    });
    raised.Invoke();
    raised.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "self", "self still running", "first"));
}

TEST(EventTest, ClearingDuringARaiseStopsTheRestOfIt) {
    Event<> raised;
    int later = 0;
    raised.Add([&] { raised.Clear(); });
    raised.Add([&] { ++later; });
    raised.Invoke();
    raised.Invoke();
    EXPECT_EQ(later, 0);
}

TEST(EventTest, ACopyStartsWithoutListeners) {
    Event<> original;
    int calls = 0;
    original.Add([&] { ++calls; });
    Event<> copy = original;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(copy.Empty());
}

}  // namespace
