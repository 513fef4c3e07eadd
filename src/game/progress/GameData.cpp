/*
 * Keeps the player's coins, experience and level in memory and in the settings store, and tells
 * listeners when they change. Awake loads them through InitData; after that, changes go through
 * the setters, which write the store at once. A deal's experience enters through AddExp, which
 * takes its gain from the bet ladder and may pass on to PlayerLevelUp. The level indexes the
 * experience table, so it must stay between 1 and maxLevel.
 */
#include "game/progress/GameData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Instance.h"
#include "engine/core/IntegerMath.h"
#include "engine/input/Input.h"
#include "engine/services/DevMode.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/SettingsTransaction.h"
#include "engine/services/StateReport.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"
#include "game/progress/UIChooseBetPanel.h"

eng::Ref<GameData>& GameData::instance() { return eng::InstanceOf<GameData>(); }

namespace {
constexpr const char* kTotalCoinsKey = "totalCoins";
constexpr const char* kPlayerExpKey = "playerExp";
constexpr const char* kPlayerLevelKey = "playerLevel";
constexpr int kBestGain = 10;

// How many unlocked rungs lie above the chosen bet; 0 when there is no ladder.
int CurBetDisToMaxBet() {
    const UIChooseBetPanel* panel = UIChooseBetPanel::instance().get();
    return panel ? panel->GetCurBetDisToMaxBet() : 0;
}
}  // namespace

void GameData::Awake() {
    instance() = this;
    InitData();
    ReportState();
}

void GameData::OnDestroy() {
    if (instance() == this) instance() = nullptr;
}

void GameData::ReportState() {
    auto report = [this](const char* key, auto read) {
        // Registers a reader, not a value: the text is made from the current figure at each call.
        // Reading through the getters makes exp report as full at the top level.
        eng::StateReport::Register(*this, key, [this, read] { return std::to_string(read(*this)); });
    };
    report("coins", [](const GameData& data) { return data.TotalCoins(); });
    report("level", [](const GameData& data) { return data.PlayerLevel(); });
    report("exp", [](const GameData& data) { return data.PlayerExp(); });
    report("expToLevelUp", [](const GameData& data) { return data.ExpToLevelUp(); });
}

void GameData::Update() {
    if (eng::DevMode::enabled()) PollDeveloperKeys();
}

void GameData::TotalCoins(std::int64_t value) {
    // Field and store change before the event, so a listener that asks for the total gets the new
    // one.
    tatalCoins = value;
    // Kept as text because the total is a 64-bit number; kDeveloperCoins alone is beyond 32 bits.
    eng::Settings::Store().SetString(kTotalCoinsKey, std::to_string(value));
    del_UpdateTotalCoins.Invoke(value);
}

void GameData::AddCoins(std::int64_t amount) { TotalCoins(eng::SaturatingAdd(tatalCoins, amount)); }

std::int32_t GameData::PlayerExp() const { return playerLevel == maxLevel ? ExpToLevelUp() : playerExp; }

void GameData::PlayerExp(std::int32_t value) {
    playerExp = value;
    eng::Settings::Store().SetInt(kPlayerExpKey, value);
}

void GameData::PlayerLevel(std::int32_t value) {
    playerLevel = value;
    eng::Settings::Store().SetInt(kPlayerLevelKey, value);
}

// Level 1 reads entry 0, which is 20, and level 4 reads entry 3, which is 30.
std::int32_t GameData::ExpToLevelUp() const { return _expsLevel[static_cast<std::size_t>(playerLevel - 1)]; }

void GameData::InitData() {
    using eng::SettingsReader;
    tatalCoins = SettingsReader::DecimalText(kTotalCoinsKey, kDefaultCoins, 0, INT64_MAX);
    // The level first: it sets how much experience there can be.
    playerLevel = SettingsReader::Int(kPlayerLevelKey, 1, 1, maxLevel);
    playerExp = SettingsReader::Int(kPlayerExpKey, 0, 0, ExpToLevelUp());
}

void GameData::AddExp(int /*exp*/) {
    if (playerLevel >= maxLevel) return;
    // The gain and a level rise are one step of the store.
    eng::SettingsTransaction step;
    // The highest unlocked rung earns 10, and each unlocked rung above the chosen bet costs one
    // point: three rungs below the top earns 7. From nine rungs below it, the gain stays at 1.
    const int gain = std::max(1, kBestGain - CurBetDisToMaxBet());
    PlayerExp(eng::SaturatingAdd(PlayerExp(), gain));
    if (PlayerExp() >= ExpToLevelUp()) {
        // The cost is taken off before the level rises, because ExpToLevelUp follows the level. At
        // level 1 with 15 points, a gain of 10 makes 25; 20 pay for the rise and 5 carry over to
        // level 2. One call raises the level at most once.
        PlayerExp(PlayerExp() - ExpToLevelUp());
        PlayerLevelUp();
    }
    del_UpdatePlayerExp.Invoke();
}

// Does not check the top level itself: callers must do so first, or ExpToLevelUp would read past
// the table. The new level is stored before the event, so the bet ladder's listener unlocks by it.
void GameData::PlayerLevelUp() {
    PlayerLevel(playerLevel + 1);
    del_PlayerLevelUp.Invoke();
    SoundManager::PlayIfRunning(sound::names::kLevelUp);
}

void GameData::PollDeveloperKeys() {
    using eng::Input;
    using eng::Key;
    if (Input::GetKeyDown(Key::R)) {
        eng::Log::Error("++++++++++清除数据++++++++++");
        // Clears the store only; the loaded fields keep their values until InitData runs again.
        eng::Settings::Store().DeleteAll();
    }
    // At the top level there is no next level to rise to.
    if (Input::GetKeyDown(Key::U) && playerLevel < maxLevel) PlayerLevelUp();
    if (Input::GetKeyDown(Key::G)) TotalCoins(kDeveloperCoins);
}
