#pragma once
#include <string>
#include <vector>

// Where a player short of coins can get more for free right now, one way a
// line: the timed bonus (ready, or how long until it is), the daily bonus
// while not collected today, a rewarded video while one is ready, and a lower
// bet while the coins pay for one.
class FreeCoinsAdvice {
public:
    static std::vector<std::string> WaysNow();
    // The ways as the store's note shows them.
    static std::string Text();
};
