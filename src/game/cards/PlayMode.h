/*
 * Lists the play modes, one of which each machine reports.
 */
#pragma once
#include "game/cards/EnumNames.h"

VPOKER_NAMED_ENUM(PlayMode, NormalPlay, MultiPlay, MultiStrike);
