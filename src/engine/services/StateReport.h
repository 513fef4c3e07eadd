#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Named values the game shows to the headless driver's `state` command
// ("dealState=WaitDraw"). A component registers a reader when it comes to
// life and removes it by its token when it goes. A key registered again
// shadows the earlier reader until that newer one is removed.
class StateReport {
public:
    using Token = std::uint64_t;
    using Reader = std::function<std::string()>;

    static Token Register(std::string key, Reader read);
    static void Remove(Token token);

    // Every key once, in the order of its oldest live reader, with its newest reader's value.
    static std::vector<std::pair<std::string, std::string>> Values();
};

}  // namespace eng
