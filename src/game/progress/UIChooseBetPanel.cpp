/*
 * Lists the bets, unlocks them by player level and holds the chosen one. Start fills the rung
 * texts, locks them and then opens those the level allows; later level-ups arrive through
 * GameData's event and extend playerBetList. A choice sets chooseBet first and then raises
 * del_updateChooseBet, which also refreshes the caption on the choose button. A rung's place among
 * the children of transBetContent, its index in txtBets and its index in betData must be the same
 * number, since the methods pass freely between them.
 */
#include "game/progress/UIChooseBetPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Instance.h"
#include "engine/core/SceneObject.h"
#include "engine/services/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/cards/MyColor.h"
#include "game/cards/MyExtension.h"
#include "game/presentation/TipPanel.h"
#include "game/presentation/PanelPop.h"
#include "game/progress/GameData.h"

eng::Ref<UIChooseBetPanel>& UIChooseBetPanel::instance() { return eng::InstanceOf<UIChooseBetPanel>(); }

namespace {

// The lock is the first picture on or under the rung text.
void OpenLock(eng::Text& rung) {
    if (auto* lock = rung.gameObject().GetComponentInChildren<eng::Image>(true)) lock->gameObject().SetActive(false);
}

void SetPressable(eng::Text& rung, bool pressable) {
    if (auto* button = rung.gameObject().GetComponentInChildren<eng::Button>(true)) button->SetInteractable(pressable);
}
}  // namespace

void UIChooseBetPanel::Awake() {
    instance() = this;
    eng::StateReport::Register(*this, "chooseBet", [this] { return std::to_string(chooseBet); });
}

void UIChooseBetPanel::OnDestroy() {
    if (instance() == this) instance() = nullptr;
}

void UIChooseBetPanel::Start() {
    txtBets.clear();
    // Each child gets a slot, even one without a text, so that indices keep matching the
    // children's places; this is why later loops test for null.
    if (transBetContent)
        for (const auto& child : transBetContent->children()) txtBets.emplace_back(child->GetComponent<eng::Text>());
    scroll = gameObject().GetComponentInChildren<eng::ScrollRect>(true);
    del_updateChooseBet.Add(*this, [this](std::int64_t bet) { UpdateBtnShowBet(bet); });
    SubscribeToPlayer();
    // No choice has been announced yet, so the caption is filled directly.
    UpdateBtnShowBet(chooseBet);
    // Locks the rungs regardless of level, so it must run before UpdatePlayerBetList, which makes
    // the unlocked ones pressable again.
    for (std::size_t i = 0; i < txtBets.size() && i < betData.size(); ++i) {
        eng::Text* rung = txtBets[i].get();
        if (!rung) continue;
        rung->SetText(MyExtension::ToString2(betData[i]));
        rung->SetColor(MyColor::gray);
        SetPressable(*rung, false);
    }
    UpdatePlayerBetList();
    gameObject().SetAnchoredPosition({0, 0});
    gameObject().SetActive(false);
}

void UIChooseBetPanel::SubscribeToPlayer() {
    if (GameData::instance()) GameData::instance()->del_PlayerLevelUp.Add(*this, [this] { OnPlayerLevelUp(); });
}

// Null for an index outside the list, including the -1 that CurBetIndex gives when no rung holds
// the chosen bet; PaintCurrentRung then does nothing.
eng::Text* UIChooseBetPanel::RungText(int index) const {
    if (index < 0 || index >= static_cast<int>(txtBets.size())) return nullptr;
    return txtBets[static_cast<std::size_t>(index)].get();
}

void UIChooseBetPanel::PaintCurrentRung(bool chosen) const {
    if (eng::Text* rung = RungText(CurBetIndex())) rung->SetColor(chosen ? MyColor::red : MyColor::gray);
}

void UIChooseBetPanel::ShowPanel(bool isTrue) {
    if (!isTrue) return PanelPop::Close(gameObject());
    PanelPop::Open(*this);
    // SetMaxBet and ChooseRungOf grey the old rung without colouring the new one, so the chosen
    // rung gets its red here.
    PaintCurrentRung(true);
    const int a = CurBetIndex();
    // With thirty rungs this holds for indices 4 to 26: rung 10 moves the list to 550, while rung
    // 27 leaves it where it was. An index of -1 fails the first bound.
    if (transBetContent && a >= kRungsFromEnds && a <= static_cast<int>(betData.size()) - kRungsFromEnds)
        transBetContent->SetLocalPosition({0, static_cast<float>(a) * kRungSpacing});
}

void UIChooseBetPanel::ClosePanel() { ShowPanel(false); }

void UIChooseBetPanel::OnBtnChooseBet(eng::Text& txtBet) {
    // The text's place in the list is its rung. Whether that rung is unlocked is not checked here;
    // locked ones are kept out by their button not being pressable.
    const int index = txtBet.gameObject().siblingIndex();
    if (index < 0 || index >= static_cast<int>(betData.size())) return;
    chooseBet = betData[static_cast<std::size_t>(index)];
    // Greys the whole list, so the earlier choice needs no looking up.
    for (const auto& rung : txtBets)
        if (rung) rung->SetColor(MyColor::gray);
    txtBet.SetColor(MyColor::red);
    del_updateChooseBet.Invoke(chooseBet);
    del_onBetChosen.Invoke();
    ClosePanel();
}

void UIChooseBetPanel::OnBtnLockedRung(eng::Text& txtBet) {
    const int index = txtBet.gameObject().siblingIndex();
    // Rung index 3, for example, is the fourth rung and needs floor(level / 4) + 1 to reach 4, so
    // the tip names level 12.
    if (TipPanel* tips = TipPanel::Find())
        tips->ShowMiniTipPanelWithString(kUnlocksAtTip + std::to_string(UnlockLevel(index)), &txtBet.gameObject());
}

int UIChooseBetPanel::UnlockLevel(int index) { return BetLadder::UnlockLevel(index); }

void UIChooseBetPanel::SetMaxBet() {
    if (playerBetList.empty()) return;
    // Must come before chooseBet changes, because the current rung is found from that field. The
    // same order holds in ChooseRungOf.
    PaintCurrentRung(false);
    chooseBet = playerBetList.back();
    del_updateChooseBet.Invoke(chooseBet);
}

bool UIChooseBetPanel::ChooseRungOf(std::int64_t bet) {
    // An unknown bet is turned away before anything is repainted or announced.
    if (BetLadder::RungOf(betData, bet) < 0) return false;
    PaintCurrentRung(false);
    chooseBet = bet;
    del_updateChooseBet.Invoke(chooseBet);
    return true;
}

int UIChooseBetPanel::CurBetIndex() const { return BetLadder::RungOf(betData, chooseBet); }

std::int64_t UIChooseBetPanel::GetNextBet(int offsetIndex) const {
    return BetLadder::NextBet(betData, chooseBet, offsetIndex);
}

// False while no rung has been unlocked yet, as before Start.
bool UIChooseBetPanel::CheckMaxBet() const { return !playerBetList.empty() && chooseBet == playerBetList.back(); }

int UIChooseBetPanel::GetCurBetDisToMaxBet() const {
    // With four rungs unlocked and index 1 chosen, 4 - 1 - 1 gives 2. GameData::AddExp lowers its
    // gain by this number.
    return static_cast<int>(playerBetList.size()) - CurBetIndex() - 1;
}

void UIChooseBetPanel::UpdateBtnShowBet(std::int64_t /*chooseBet*/) {
    // The caption follows the field, which the event's argument always equals.
    if (!btnChoose) return;
    if (auto* caption = btnChoose->gameObject().GetComponentInChildren<eng::Text>(true))
        caption->SetText(MyExtension::ToString2(chooseBet));
}

void UIChooseBetPanel::UpdatePlayerBetList() {
    UpdatePlayerBetList(GameData::instance() ? GameData::instance()->PlayerLevel() : 1);
}

void UIChooseBetPanel::UpdatePlayerBetList(int playerLevel) {
    // The cap matters at the top: level 120 gives 120 / 4 + 1 = 31, one more than thirty rungs,
    // and the copy below would run past the end of betData.
    const auto unlocked =
        static_cast<std::size_t>(std::min(UnlockedRungCount(playerLevel), static_cast<int>(betData.size())));
    playerBetList.assign(betData.begin(), betData.begin() + static_cast<std::ptrdiff_t>(unlocked));
    // Bounded by the texts as well, since the screen may show fewer rungs than the ladder has.
    for (std::size_t i = 0; i < unlocked && i < txtBets.size(); ++i) {
        if (!txtBets[i]) continue;
        OpenLock(*txtBets[i]);
        SetPressable(*txtBets[i], true);
    }
}

void UIChooseBetPanel::OnPlayerLevelUp() {
    // Most level-ups open nothing, so the counts are compared: from level 7 to 8 the rungs go from
    // 2 to 3 and the tip shows, from 8 to 9 they stay at 3 and it does not.
    const std::size_t before = playerBetList.size();
    UpdatePlayerBetList();
    if (playerBetList.size() <= before) return;
    if (TipPanel* tips = TipPanel::Find()) tips->ShowMiniTipPanelWithString(kUnlockTip);
}

int UIChooseBetPanel::UnlockedRungCount(int playerLevel) { return BetLadder::UnlockedRungCount(playerLevel); }
