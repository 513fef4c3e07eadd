#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/poker/WinType.h"

class MultiPlayResult;
class Win;

// The multi-hand tally: one row per kind of win in the round, in order of
// first appearance, with how many hands made it.
class MultiPlayResultPanel : public eng::Component {
public:
    std::vector<eng::Ref<MultiPlayResult>> results;  // the rows beneath the panel, in order, found at creation
    std::map<WinType, int> dicResult;                // the round's count of each kind of win

    // Off: every row hidden and the counts cleared. On changes nothing.
    void ShowResults(bool isTrue);
    void AddResult(const Win& win);

    void Awake() override;

private:
    void AddNewKind(const Win& win);
    void CountKnownKind(const Win& win, int count);
    // A new row is placed at once, not at the next layout pass.
    void RelayOutRows();
};
