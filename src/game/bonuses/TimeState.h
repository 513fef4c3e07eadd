#pragma once
#include "game/poker/EnumNames.h"

// What the calendar says about this run; the names are printed in the log.
VPOKER_NAMED_ENUM(TimeState, IsToday, IsNewDay, IsSuperDay, IsSpecial, IsLimiteDay, IsWelcome, IsHappyHour,
                  IsHotWeekend, IsChristmas, IsNewYear, IsPatrick, IsEaster, IsNewLevel);
