/*
 * Answers what perfect play returns for a game and bet level from a fixed table, without
 * calculating anything. Of checks the level, searches the rows for the game and picks the column;
 * an unknown game or level gives an empty result.
 */
#include "game/strategy/BestPlayReturns.h"

#include <array>
#include <utility>

namespace {
constexpr int kLevels = 5;
using LevelReturns = std::array<double, kLevels>;

// Columns are bet levels 1 to 5. Most games return more at level 5, as JACKS_OR_BETTER goes from
// 0.98373457 to 0.99543904; ALL_AMERICAN and DEUCES_WILD stay the same throughout.
constexpr std::pair<LevelScene, LevelReturns> kReturns[] = {
    {LevelScene::JACKS_OR_BETTER, {0.98373457, 0.98373457, 0.98373457, 0.98373457, 0.99543904}},
    {LevelScene::BONUS_POKER, {0.97931516, 0.97931516, 0.97931516, 0.97931516, 0.99165973}},
    {LevelScene::BONUS_POKER_DELUXE, {0.98515932, 0.98515932, 0.98515932, 0.98515932, 0.99641711}},
    {LevelScene::DOUBLE_BONUS_POKER, {0.96663506, 0.96663506, 0.96663506, 0.96663506, 0.97806227}},
    {LevelScene::WHITE_HOT_ACES, {0.98554208, 0.98554208, 0.98554208, 0.98554208, 0.99803314}},
    {LevelScene::ACESandFACES_POKER, {0.98023333, 0.98023333, 0.98023333, 0.98023333, 0.99255452}},
    {LevelScene::DOUBLE_DOUBLE_BONUS, {0.96258595, 0.96258595, 0.96258595, 0.96258595, 0.97490530}},
    {LevelScene::TRIPLE_DOUBLE_BONUS, {0.93068561, 0.93068561, 0.93068561, 0.93068561, 0.96663179}},
    {LevelScene::ALL_AMERICAN, {0.98489772, 0.98489772, 0.98489772, 0.98489772, 0.98489772}},
    {LevelScene::DEUCES_WILD, {1.76937819, 1.76937819, 1.76937819, 1.76937819, 1.76937819}},
};
}  // namespace

std::optional<double> BestPlayReturns::Of(LevelScene game, int level) {
    // Guards the index level - 1 below: level 5 reads the last column, while 0 and 6 end here.
    if (level < 1 || level > kLevels) return std::nullopt;
    for (const auto& [known, returns] : kReturns)
        if (known == game) return returns[static_cast<std::size_t>(level - 1)];
    return std::nullopt;
}
