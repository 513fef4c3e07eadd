#pragma once
#include "game/poker/EnumNames.h"

// The promotion popups; the name also builds the offer's marker key ("popupSuper").
VPOKER_NAMED_ENUM(KindofPopups, Super, Special, Limited, Welcome, HotWeekend, HappyHour);

inline constexpr int kKindofPopupsCount = 6;
