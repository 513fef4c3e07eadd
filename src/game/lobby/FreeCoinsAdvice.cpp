/*
 * Builds the free-coin hints anew on each call from the lobby, daily bonus, ad and player data
 * objects, and keeps no state of its own. A source whose object is absent adds no line, so the
 * list can be empty. The order of the checks in WaysNow is the order of the lines that Text joins.
 */
#include "game/lobby/FreeCoinsAdvice.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/NumberFormat.h"
#include "game/bonuses/UIDailyBonusPanel.h"
#include "game/bonuses/UITimeCollect.h"
#include "game/poker/BetLadder.h"
#include "game/lobby/UILobby.h"
#include "game/progress/GameData.h"
#include "game/store/ADManager.h"

namespace {
std::string TimedBonus() {
    const UILobby* lobby = UILobby::instance().get();
    const UITimeCollect* timed = lobby && lobby->timeCollect ? lobby->timeCollect->GetComponent<UITimeCollect>() : nullptr;
    if (!timed) return {};
    const long long left = timed->SecondsToNextStep();
    if (left <= 0) return "TIMED BONUS READY IN THE LOBBY";
    // Minutes are not split into hours, and seconds are padded to two digits: 3725 seconds left
    // read as 62:05.
    char text[64];
    std::snprintf(text, sizeof text, "TIMED BONUS IN %lld:%02lld", left / 60, left % 60);
    return text;
}

bool LowerBetAffordable() {
    const GameData* data = GameData::instance().get();
    return data && data->TotalCoins() >= BetLadder::kRungs.front();
}
}  // namespace

std::vector<std::string> FreeCoinsAdvice::WaysNow() {
    std::vector<std::string> ways;
    if (std::string timed = TimedBonus(); !timed.empty()) ways.push_back(std::move(timed));
    if (const UIDailyBonusPanel* daily = UIDailyBonusPanel::instance().get(); daily && daily->IsCollectableToday())
        ways.push_back("DAILY BONUS READY IN THE LOBBY");
    if (const ADManager* ads = ADManager::instance().get(); ads && ads->HasRewardVideo())
        ways.push_back("WATCH A VIDEO FOR " + eng::NumberFormat::N0(ads->rewardCoin) + " COINS");
    if (LowerBetAffordable()) ways.push_back("OR PLAY A LOWER BET");
    return ways;
}

std::string FreeCoinsAdvice::Text() {
    std::string text;
    // The line break goes in front of every way but the first, so none trails, and no ways give an
    // empty string.
    for (const std::string& way : WaysNow()) text += (text.empty() ? "" : "\n") + way;
    return text;
}
