#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace eng {
class Object;

// Named values the game shows to the headless driver's `state` command
// ("dealState=WaitDraw"). A reader lives as long as its owner object, or as
// long as the subscription it returns. A key registered again shadows the
// earlier reader until that newer one ends.
class StateReport {
public:
    using Reader = std::function<std::string()>;

    static void Register(const Object& owner, std::string key, Reader read);
    static Subscription Register(std::string key, Reader read);

    // Every key once, in the order of its oldest live reader, with its newest reader's value.
    static std::vector<std::pair<std::string, std::string>> Values();
};

}  // namespace eng
