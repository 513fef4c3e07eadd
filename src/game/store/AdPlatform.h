#pragma once
#include "game/poker/EnumNames.h"

// The ad network serving an ad kind; only Chartboost is served here, Google is inert.
VPOKER_NAMED_ENUM(AdPlatform, Google, Chartboost);
