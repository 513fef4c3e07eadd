#pragma once
#include <vector>

class RankCountMap;
class PayTable;

// One hand rule: adds its win to the evaluation's list when the hand matches.
using LevelRule = void (*)(const RankCountMap& map, bool isFlush, const PayTable& payTable);

// The rules a pay table runs, in order.
using LevelDelegate = std::vector<LevelRule>;
