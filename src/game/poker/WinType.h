#pragma once
#include "game/poker/EnumNames.h"

// The winning hands. In the names "d" reads as a comma and "g" as a slash.
VPOKER_NAMED_ENUM(WinType,
                  NONE,
                  ROYAL_FLUSH,
                  STRAIGHT_FLUSH,
                  _4_OF_A_KIND,
                  FULL_HOUSE,
                  FLUSH,
                  STRAIGHT,
                  _3_OF_A_KIND,
                  TWO_PAIR,
                  JACKS_OR_BETTER,
                  _4_ACES,
                  _4_2sd3sd4s,
                  _4_5s_THRU_KINGS,
                  _4_JsdQsdKs,
                  _4_2s_THRU_10s,
                  _4_ACES_WITH_ANY_2d3d4,
                  _4_2sd3sd4sd_Wg_ACEd2d3d4,
                  ROYAL_FLUSH_NO_DEUCES,
                  _4_DEUCES,
                  ROYAL_FLUSH_Wg_DEUCE,
                  _5_Of_A_KIND,
                  KINGS_OR_BETTER,
                  _4_DEUCES_WITH_ACE,
                  _5_ACES);
