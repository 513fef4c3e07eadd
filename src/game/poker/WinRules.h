#pragma once
#include "game/poker/LevelDelegate.h"

// The hand rules, one per paid hand. Each adds its hand at most once, and
// only when the table pays it. Wild cards are counted under their own rank;
// a rule that asks for a natural rank skips the wild rank.
namespace poker::rules {

// The straight made with wild cards; lists it (once) as a straight flush or
// a straight and tells whether there is one.
bool WildStraight(const HandFacts& facts, FoundWins& found);

void CheckRoyalFlush(const HandFacts& facts, FoundWins& found);
void CheckStraightFlush(const HandFacts& facts, FoundWins& found);
void Check4OfAKind(const HandFacts& facts, FoundWins& found);
void CheckFullHouse(const HandFacts& facts, FoundWins& found);
void CheckFlush(const HandFacts& facts, FoundWins& found);
void CheckStraight(const HandFacts& facts, FoundWins& found);
void Check3OfAKind(const HandFacts& facts, FoundWins& found);
void CheckTwoPair(const HandFacts& facts, FoundWins& found);
void CheckJacksOrBetter(const HandFacts& facts, FoundWins& found);
void Check4_Aces(const HandFacts& facts, FoundWins& found);
void Check4_2s3s4s(const HandFacts& facts, FoundWins& found);
void Check4_5sThruKings(const HandFacts& facts, FoundWins& found);
void Check4_JsQsKs(const HandFacts& facts, FoundWins& found);
void Check4_2sThru10s(const HandFacts& facts, FoundWins& found);
void Check4_AcesWithAny234(const HandFacts& facts, FoundWins& found);
void Check4_2s3s4sWithAnyA234(const HandFacts& facts, FoundWins& found);
void CheckRoyalFlushNoDeuces(const HandFacts& facts, FoundWins& found);
void Check4_Deuces(const HandFacts& facts, FoundWins& found);
void Check5OfAKind(const HandFacts& facts, FoundWins& found);
void CheckKingsOrBetter(const HandFacts& facts, FoundWins& found);
void Check4_DeucesWithAce(const HandFacts& facts, FoundWins& found);
void Check5ACES(const HandFacts& facts, FoundWins& found);

}  // namespace poker::rules
