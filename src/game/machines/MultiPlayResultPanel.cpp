/*
 * Tallies wins by kind. AddResult opens the next row for a new kind or raises the count on the row
 * already showing it. ShowResults(false) has to run before a fresh tally, or the old counts and
 * rows carry on.
 */
#include "game/machines/MultiPlayResultPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "game/machines/Win.h"
#include "game/machines/MultiPlayResult.h"

void MultiPlayResultPanel::Awake() {
    for (MultiPlayResult* row : gameObject().GetComponentsInChildren<MultiPlayResult>(true)) results.emplace_back(row);
}

void MultiPlayResultPanel::ShowResults(bool isTrue) {
    if (isTrue) return;
    for (auto& row : results)
        if (row) row->gameObject().SetActive(false);
    dicResult.clear();
}

void MultiPlayResultPanel::AddResult(const Win& win) {
    auto known = dicResult.find(win.winType);
    if (known == dicResult.end())
        AddNewKind(win);
    else
        CountKnownKind(win, ++known->second);
}

void MultiPlayResultPanel::AddNewKind(const Win& win) {
    dicResult[win.winType] = 1;
    // The kind is already in the map, so the third kind makes the size 3 and takes row index 2.
    const std::size_t index = dicResult.size() - 1;
    // A round cannot make more kinds of win than the game's table pays; rows beyond the scene's are not shown.
    if (index >= results.size() || !results[index]) return;
    results[index]->gameObject().SetActive(true);
    results[index]->SetResult(win, 1);
    RelayOutRows();
}

void MultiPlayResultPanel::CountKnownKind(const Win& win, int count) {
    // A hidden row keeps the winType of an earlier tally, so only active rows may match.
    for (auto& row : results)
        if (row && row->gameObject().activeSelf() && row->winType == win.winType) row->SetResult(win, count);
}

void MultiPlayResultPanel::RelayOutRows() {
    if (auto* layout = gameObject().GetComponentInChildren<eng::LayoutGroup>(true)) layout->Rebuild();
}
