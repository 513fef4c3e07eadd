/*
 * Counts hands, bets, wins, best round and hold cost per game directly in the settings store, with
 * no copy in memory. The Add methods read a figure, raise it and write it back, while Of, Games
 * and Totals build their results afresh from the store on each call. Values outside the range of
 * games are ignored on writing and give empty figures on reading.
 */
#include "game/progress/PlayStats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/IntegerMath.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/SettingsTransaction.h"

namespace {
// Loops walk every value from the first game to the last, so a new game must lie between these two
// to be counted, listed and reset.
constexpr int kFirstGame = static_cast<int>(LevelScene::JACKS_OR_BETTER);
constexpr int kLastGame = static_cast<int>(LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS);
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
// Reset deletes just the figures named here, so a new figure has to be added to this list too.
constexpr const char* kFigures[] = {"hands", "bet", "won", "best", "holdCost"};

// The key is built from the game's EnumName; if that text changes, figures stored under the old
// one are no longer found.
std::string Key(LevelScene game, const char* figure) {
    return std::string("stats.") + std::string(EnumName(game)) + "." + figure;
}

std::int64_t Read(LevelScene game, const char* figure) {
    return eng::SettingsReader::DecimalText(Key(game, figure), 0, 0, kMost);
}

void Write(LevelScene game, const char* figure, std::int64_t value) {
    eng::Settings::Store().SetString(Key(game, figure), std::to_string(value));
}

void Add(LevelScene game, const char* figure, std::int64_t amount) {
    // Zero and negative amounts write nothing, so a sum never falls.
    if (amount <= 0) return;
    Write(game, figure, eng::SaturatingAdd(Read(game, figure), amount));
}

bool IsGame(LevelScene game) {
    const int value = static_cast<int>(game);
    return value >= kFirstGame && value <= kLastGame;
}
}  // namespace

double PlayFigures::ReturnSoFar() const {
    return coinsBet > 0 ? static_cast<double>(coinsWon) / static_cast<double>(coinsBet) : 0;
}

void PlayStats::AddHands(LevelScene game, std::int64_t hands, std::int64_t coinsBet) {
    if (!IsGame(game)) return;
    eng::SettingsTransaction together;
    Add(game, "hands", hands);
    Add(game, "bet", coinsBet);
}

void PlayStats::AddWin(LevelScene game, std::int64_t coins) {
    if (!IsGame(game) || coins <= 0) return;
    eng::SettingsTransaction together;
    Add(game, "won", coins);
    if (coins > Read(game, "best")) Write(game, "best", coins);
}

void PlayStats::AddHoldCost(LevelScene game, double coins) {
    // Written as a negated comparison so that NaN is turned away as well.
    if (!IsGame(game) || !(coins > 0)) return;
    // Rounds to hundredths: 0.375 coins become 38, and 0.004 become 0, which Add drops. The cap is
    // half the maximum because the full 64-bit maximum rounds up as a double and would no longer
    // fit the cast.
    const double cents = std::min(std::round(coins * 100), static_cast<double>(kMost / 2));
    Add(game, "holdCost", static_cast<std::int64_t>(cents));
}

PlayFigures PlayStats::Of(LevelScene game) {
    if (!IsGame(game)) return {};
    // The values must follow the field order of PlayFigures.
    return {game, Read(game, "hands"), Read(game, "bet"), Read(game, "won"), Read(game, "best"), Read(game, "holdCost")};
}

std::vector<PlayFigures> PlayStats::Games() {
    std::vector<PlayFigures> played;
    for (int value = kFirstGame; value <= kLastGame; ++value)
        if (const PlayFigures figures = Of(static_cast<LevelScene>(value)); figures.hands > 0) played.push_back(figures);
    // A stable sort keeps games with equal hands in enum order.
    std::stable_sort(played.begin(), played.end(),
                     [](const PlayFigures& a, const PlayFigures& b) { return a.hands > b.hands; });
    return played;
}

PlayFigures PlayStats::Totals() {
    PlayFigures totals;
    for (const PlayFigures& game : Games()) {
        totals.hands = eng::SaturatingAdd(totals.hands, game.hands);
        totals.coinsBet = eng::SaturatingAdd(totals.coinsBet, game.coinsBet);
        totals.coinsWon = eng::SaturatingAdd(totals.coinsWon, game.coinsWon);
        // The best win is the largest of any single game, not a sum.
        totals.bestWin = std::max(totals.bestWin, game.bestWin);
        totals.holdCostCents = eng::SaturatingAdd(totals.holdCostCents, game.holdCostCents);
    }
    return totals;
}

void PlayStats::Reset() {
    eng::SettingsTransaction together;
    for (int value = kFirstGame; value <= kLastGame; ++value)
        for (const char* figure : kFigures) eng::Settings::Store().DeleteKey(Key(static_cast<LevelScene>(value), figure));
}
