#pragma once
#include "engine/core/Event.h"

// The game's events: MyDelegate<> without an argument, MyDelegate<std::int64_t>
// with a coin amount. Raised synchronously in order of subscription.
template <class... Args>
using MyDelegate = eng::Event<Args...>;
