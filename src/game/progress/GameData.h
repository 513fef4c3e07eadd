#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cards/MyDelegate.h"

// The player's lasting progress: coin total, experience and level. Loaded
// from the settings store at creation, written back the moment a value
// changes. One for the whole run, reached through instance.
class GameData : public eng::Component {
public:
    static constexpr std::int64_t kDefaultCoins = 20000;
    static constexpr std::int64_t kDeveloperCoins = 5'000'000'000;
    static constexpr int kMaxLevel = 120;
    // Entry L-1: the experience that takes level L to L+1.
    static constexpr std::array<std::int32_t, kMaxLevel> kExpsLevel{
        20,  20,  20,  30,  30,  30,  40,  40,  40,  50,   //
        50,  50,  60,  60,  60,  70,  70,  80,  80,  90,   //
        90,  100, 120, 150, 160, 180, 120, 140, 150, 200,  //
        100, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
        300, 100, 150, 200, 240, 260, 200, 240, 250, 260,  //
    };

    static eng::Ref<GameData>& instance();
    std::int64_t tatalCoins = kDefaultCoins;
    std::int32_t playerExp = 0;
    std::int32_t maxLevel = kMaxLevel;
    std::int32_t playerLevel = 1;
    std::array<std::int32_t, kMaxLevel> _expsLevel = kExpsLevel;
    MyDelegate<> del_PlayerLevelUp;
    MyDelegate<std::int64_t> del_UpdateTotalCoins;
    // Raised after a deal's experience is granted, so the lobby redraws its bar.
    MyDelegate<> del_UpdatePlayerExp;

    std::int64_t TotalCoins() const { return tatalCoins; }
    // Stores the total and raises del_UpdateTotalCoins, also when it is unchanged.
    void TotalCoins(std::int64_t value);
    // Pays coins into the total; a payment that would pass the 64-bit maximum
    // is paid up to it.
    void AddCoins(std::int64_t amount);
    // Reads full (ExpToLevelUp) at the top level, so the bar shows full there.
    std::int32_t PlayerExp() const;
    void PlayerExp(std::int32_t value);
    std::int32_t PlayerLevel() const { return playerLevel; }
    void PlayerLevel(std::int32_t value);
    std::int32_t ExpToLevelUp() const;

    void InitData();
    // The experience of one charged deal; the charge itself does not change the gain.
    void AddExp(int exp);
    void PlayerLevelUp();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PollDeveloperKeys();
    void ReportState();
};
