/*
 * Finds a bet's place on a list of rungs, steps from it, and turns a player level into open rungs.
 */
#include "game/poker/BetLadder.h"

int BetLadder::RungOf(std::span<const std::int64_t> rungs, std::int64_t bet) {
    const auto it = std::find(rungs.begin(), rungs.end(), bet);
    return it == rungs.end() ? -1 : static_cast<int>(it - rungs.begin());
}

std::int64_t BetLadder::NextBet(std::span<const std::int64_t> rungs, std::int64_t bet, int offset) {
    if (rungs.empty()) return bet;
    const int top = static_cast<int>(rungs.size()) - 1;
    // A bet off the ladder has rung -1, so an offset of 1 lands on the bottom rung.
    return rungs[static_cast<std::size_t>(std::clamp(RungOf(rungs, bet) + offset, 0, top))];
}

std::array<std::int64_t, 5> BetLadder::ColumnBets(std::int64_t bet, std::span<const std::int64_t> rungs) {
    std::array<std::int64_t, 5> bets{bet};
    // Near the top the last rung repeats: on kRungs, 50,000,000 gives 100,000,000 in all four
    // later columns.
    for (std::size_t k = 1; k < bets.size(); ++k) bets[k] = NextBet(rungs, bet, static_cast<int>(k));
    return bets;
}

int BetLadder::UnlockedRungCount(int playerLevel) {
    // Single precision, truncated, as the level rules have it.
    const int rungs = static_cast<int>(static_cast<float>(playerLevel) * 0.25f) + 1;
    // Level 7 gives 1.75, cut to 1, so 2 rungs; level 200 gives 51, held to 30.
    return std::clamp(rungs, 0, kRungCount);
}

// The bottom rung is open from the start.
int BetLadder::UnlockLevel(int index) { return std::max(1, index * 4); }
