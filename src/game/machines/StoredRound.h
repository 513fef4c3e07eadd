#pragma once
#include <optional>

#include "game/poker/RoundRecord.h"

// The one round in play, kept in the settings store under one key, so a round
// the player paid for outlives the program: written with the deal's charge,
// again at each hold and at the draw, and removed with the round's pay.
namespace stored_round {

inline constexpr const char* kKey = "roundInPlay";

void Save(const poker::RoundRecord& round);
void Clear();
// The stored round; none when there is none or the stored one cannot be
// played (one error line says why).
std::optional<poker::RoundRecord> Load();

}  // namespace stored_round
