/*
 * Checks how Event calls its listeners and how registrations end. Listeners push to a vector or
 * raise a counter, and the expected sequence shows who was called in which raise. Many cases
 * change the listeners from inside a raise, where additions wait for the next raise and removals
 * count at once. The rest tie a callback to an owner or a Subscription and check that it falls
 * silent when that ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/services/ScriptCommands.h"
#include "engine/services/StateReport.h"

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
    // The call operator raises the event just as Invoke does; b is gone, and the others keep their
    // order.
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
        // Without the count test the second raise would add yet another callback. As it is, the
        // first raise leaves two listeners and the second calls both.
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
    // Declared ahead of the callbacks, which capture them by reference; the real tokens are filled
    // in before the first raise.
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
    // Only the first callback is left. It removes the same token a second time, which must do no
    // harm.
    raised.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "self", "self still running", "first"));
}

TEST(EventTest, ClearingDuringARaiseStopsTheRestOfIt) {
    Event<> raised;
    int later = 0;
    // The callback clears the event that is calling it, so both the raise and the running callback
    // have to survive the loss of the list.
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

// Listeners that end with their owner or their subscription.
TEST(EventTest, AnOwnedCallbackEndsWithItsOwner) {
    Event<int> changed;
    std::vector<int> seen;
    auto owner = std::make_unique<eng::Object>();
    // Given an owner, the callback lasts as long as that object; the one below has none and stays.
    // Hence 1 and -1 from the first raise and only -2 from the second.
    changed.Add(*owner, [&](int v) { seen.push_back(v); });
    changed.Add([&](int v) { seen.push_back(-v); });
    changed.Invoke(1);
    owner.reset();
    EXPECT_EQ(changed.Count(), 1u);
    changed.Invoke(2);
    EXPECT_THAT(seen, ElementsAre(1, -1, -2));
}

TEST(EventTest, AnOwnerDestroyedDuringARaiseIsNotCalledInThatRaise) {
    Event<> raised;
    std::vector<std::string> calls;
    auto owner = std::make_unique<eng::Object>();
    raised.Add([&] {
        calls.push_back("first");
        owner.reset();
    });
    raised.Add(*owner, [&] { calls.push_back("owned"); });
    raised.Invoke();
    EXPECT_THAT(calls, ElementsAre("first"));
    // The owned entry no longer counts after the raise, which leaves the callback that destroyed
    // the owner.
    EXPECT_EQ(raised.Count(), 1u);
}

TEST(EventTest, ASubscriptionEndsWhenResetMovedOverOrOutOfScope) {
    Event<> raised;
    int calls = 0;
    {
        eng::Subscription kept = raised.Subscribe([&] { ++calls; });
        // The move hands over the registration without adding a second one, so two raises make two
        // calls.
        eng::Subscription moved = std::move(kept);
        raised.Invoke();
        kept.Reset();  // moved from: ends nothing
        raised.Invoke();
        EXPECT_EQ(calls, 2);
    }
    raised.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(raised.Empty());

    // The callback refers to the variable it is being stored in. That works because it runs only
    // in a later raise, when the variable is complete.
    eng::Subscription once = raised.Subscribe([&] {
        ++calls;
        once.Reset();  // ends itself from its own call
    });
    raised.Invoke();
    raised.Invoke();
    EXPECT_EQ(calls, 3);
    once = raised.Subscribe([&] { calls += 10; });
    once = raised.Subscribe([&] { calls += 100; });  // the earlier one ends
    raised.Invoke();
    // The two raises above add 1 in all, which makes 3. The callback worth 10 is replaced before
    // any raise, so only 100 comes on top.
    EXPECT_EQ(calls, 103);
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    eng::Subscription outliving;
    {
        Event<> gone;
        outliving = gone.Subscribe([] {});
    }
    outliving.Reset();  // nothing left to remove: the sanitizer run sees any touch of the gone event
}

TEST(WhileAlive, ACallbackDoesNothingOnceItsOwnerIsGone) {
    int calls = 0;
    auto owner = std::make_unique<eng::Object>();
    const std::function<void(int)> add = eng::WhileAlive(*owner, [&](int n) { calls += n; });
    // The wrapper passes its argument on while the owner lives, so this adds 2; the 5 given after
    // the reset is dropped without an error.
    add(2);
    owner.reset();
    add(5);
    EXPECT_EQ(calls, 2);
}

TEST(OwnedRegistrations, StateReadersAndScriptCommandsEndWithTheirOwner) {
    auto owner = std::make_unique<eng::Object>();
    eng::StateReport::Register(*owner, "ownedValue", [] { return std::string("on"); });
    eng::ScriptCommands::Add(*owner, {"ownedCommand", "ownedCommand", 0, 0, [](const eng::ScriptArgs&) {
                                          return eng::ScriptOutcome::Ok({});
                                      }});
    // Reads the values anew at each call, so the same check serves before and after the owner's
    // end.
    const auto hasValue = [] {
        for (const auto& [key, value] : eng::StateReport::Values())
            if (key == "ownedValue") return true;
        return false;
    };
    EXPECT_TRUE(hasValue());
    EXPECT_NE(eng::ScriptCommands::Find("ownedCommand"), nullptr);
    owner.reset();
    EXPECT_FALSE(hasValue());
    EXPECT_EQ(eng::ScriptCommands::Find("ownedCommand"), nullptr);
}

}  // namespace
