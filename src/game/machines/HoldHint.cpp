/*
 * Weighs the cards the player holds against the best hold, for the hint panel on request and for a
 * draw as it starts. HoldOfHand takes a snapshot of cards, holds, level and bet, and HoldValues
 * has the analyzer rate it, giving nothing until the tables are ready. Until then a hint waits as
 * the hintWaits_ flag and a drawn hold as an entry in waiting_, and Update tries both again.
 * OnHandDealt has to come first, since an empty hand_ yields no snapshot.
 */
#include "game/machines/HoldHint.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/PayTable.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/TableStrategy.h"
#include "game/presentation/UISettingPanel.h"
#include "game/progress/PlayStats.h"

namespace {
constexpr int kTableLevels = 5;

// Below this a hold is as good as the best (rounding of the exact values).
constexpr double kSameValue = 1e-9;
constexpr const char* kSuitSymbols[] = {"\u2660", "\u2665", "\u2663", "\u2666"};

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// The entries in waiting_ stay: they carry their own copy of cards and bet, so they can still be
// valued after the table is cleared.
void HoldHint::Clear() {
    hand_.clear();
    hintWaits_ = false;
    if (objHintPanel) objHintPanel->SetActive(false);
    ShowMarks(0);
    if (btnHint) btnHint->SetInteractable(false);
}

void HoldHint::OnHandDealt(std::vector<MyCard*> hand) {
    hand_ = std::move(hand);
    if (btnHint) btnHint->SetInteractable(true);
}

void HoldHint::OnBtnHint() {
    // A second press closes the panel. The waiting flag must drop with it, or Update would open
    // the panel again once the tables are ready.
    if (objHintPanel && objHintPanel->activeSelf()) {
        objHintPanel->SetActive(false);
        hintWaits_ = false;
        ShowMarks(0);
        return;
    }
    const std::optional<DrawnHold> hand = HoldOfHand();
    if (!hand) return;
    if (const auto holds = HoldValues(*hand)) return ShowHint(hand->cardNames, *holds);
    ShowWaiting();
}

void HoldHint::Update() {
    if (hintWaits_) {
        const std::optional<DrawnHold> hand = HoldOfHand();
        if (const auto holds = hand ? HoldValues(*hand) : std::nullopt) ShowHint(hand->cardNames, *holds);
    }
    // The predicate also does the valuing: a hold is valued in the same pass that removes it, so
    // its cost is counted once.
    std::erase_if(waiting_, [this](const DrawnHold& hold) {
        const auto holds = HoldValues(hold);
        if (holds) Value(hold, *holds);
        return holds.has_value();
    });
}

void HoldHint::OnDraw(bool countsCost) {
    // The snapshot comes before Clear, which empties hand_.
    std::optional<DrawnHold> hold = HoldOfHand();
    Clear();
    if (!hold) return;
    hold->countsCost = countsCost;
    if (const auto holds = HoldValues(*hold)) return Value(*hold, *holds);
    waiting_.push_back(std::move(*hold));
}

// The hand on the table as the analyzer reads it, with the cards now held.
std::optional<HoldHint::DrawnHold> HoldHint::HoldOfHand() const {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl || hand_.size() != static_cast<std::size_t>(kHandSize)) return std::nullopt;
    // The level is clamped to the columns the analyzer is built for, and the bet is copied, so
    // changing it while the hold waits does not alter the cost.
    DrawnHold hold{ctrl->curLevel, {}, {}, 0, std::clamp(ctrl->curBetId, 1, kTableLevels), ctrl->CurBetCoins(), true};
    for (std::size_t i = 0; i < hand_.size(); ++i) {
        if (!hand_[i]->cardData) return std::nullopt;
        const CardData& card = *hand_[i]->cardData;
        hold.dealt[i] = MakeCardCode(card.cardType, card.cardTypeOf4);
        hold.cardNames.push_back(card.cardName + kSuitSymbols[card.cardTypeOf4 & 3]);
        // Bit i stands for the card at position i: holding the first and third cards gives 1 + 4 =
        // 5.
        if (hand_[i]->IsHeld()) hold.held |= 1u << i;
    }
    // Only the test tool's forced hands can repeat a card, and no deck deals those.
    FiveCodes sorted = hold.dealt;
    // Sorting a copy brings equal codes together and leaves hold.dealt in table order, which the
    // bits of held refer to.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    return hold;
}

// Nothing while the game's tables are still being built.
std::optional<std::vector<HoldValue>> HoldHint::HoldValues(const DrawnHold& hold) {
    const StrategyAnalyzer* analyzer = TableStrategy::Ready(hold.game, kTableLevels);
    if (!analyzer) return std::nullopt;
    return analyzer->HoldValues(hold.dealt, hold.level);
}

// The values are per credit; the hand was bet coinsBet coins in all.
void HoldHint::Value(const DrawnHold& hold, const std::vector<HoldValue>& holds) const {
    const auto chosen =
        std::find_if(holds.begin(), holds.end(), [&](const HoldValue& h) { return h.held == hold.held; });
    // The first entry is taken as the best. With 0.84 for the best, 0.54 for the chosen hold and
    // 25 coins bet, the loss is 0.30 * 25 = 7.5 coins.
    const double perCredit = holds.front().ev - chosen->ev;
    if (perCredit <= kSameValue) return;
    const double coinsLost = perCredit * static_cast<double>(hold.coinsBet);
    if (hold.countsCost) PlayStats::AddHoldCost(hold.game, coinsLost);
    if (UISettingPanel::IsTrainerOn()) ShowTrainerTip(coinsLost, HoldText(hold.cardNames, holds.front().held));
}

void HoldHint::ShowHint(const std::vector<std::string>& names, const std::vector<HoldValue>& holds) {
    hintWaits_ = false;
    if (!objHintPanel) return;
    for (int i = 0; i < kListedHolds; ++i) {
        SetText(txtHolds[static_cast<std::size_t>(i)], HoldText(names, holds[static_cast<std::size_t>(i)].held));
        SetText(txtValues[static_cast<std::size_t>(i)], Fixed(holds[static_cast<std::size_t>(i)].ev, 3));
    }
    objHintPanel->SetActive(true);
    ShowMarks(holds.front().held);
}

// The panel opens at once, and fills as soon as the tables are built.
void HoldHint::ShowWaiting() {
    hintWaits_ = true;
    if (!objHintPanel) return;
    for (int i = 0; i < kListedHolds; ++i) {
        SetText(txtHolds[static_cast<std::size_t>(i)], i == 0 ? kWaiting : "");
        SetText(txtValues[static_cast<std::size_t>(i)], "");
    }
    objHintPanel->SetActive(true);
    ShowMarks(0);
}

// Shows the marks whose bit is set and hides the others, so 0 clears them all and 5 (binary 101)
// marks the first and third cards.
void HoldHint::ShowMarks(unsigned held) {
    for (std::size_t i = 0; i < objHintMarks.size(); ++i)
        if (objHintMarks[i]) objHintMarks[i]->SetActive((held >> i) & 1u);
}

// "J♠  J♥", or DRAW FIVE when nothing is kept.
std::string HoldHint::HoldText(const std::vector<std::string>& cardNames, unsigned held) {
    std::string text;
    for (std::size_t i = 0; i < cardNames.size(); ++i) {
        if (!((held >> i) & 1u)) continue;
        if (!text.empty()) text += "  ";
        text += cardNames[i];
    }
    return text.empty() ? "DRAW FIVE" : text;
}

void HoldHint::ShowTrainerTip(double coinsLost, const std::string& bestHold) const {
    TipPanel* tip = TipPanel::Find();
    if (!tip) return;
    // Small losses keep one decimal, so 7.5 reads "7.5" while 12.4 reads "12".
    const std::string coins = coinsLost < 10 ? Fixed(coinsLost, 1) : Fixed(coinsLost, 0);
    tip->ShowMiniTipPanelWithString("BEST HOLD " + bestHold + "  \u2022  YOU GAVE UP " + coins + " COINS");
}
