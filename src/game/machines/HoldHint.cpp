/*
 * Values the ways to hold the dealt hand and shows them on request. OnHandDealt stores the hand,
 * OnBtnHint toggles the list and the marks, and OnDraw prices the player's choice and then clears
 * everything. A hold travels between the methods as a bit mask in which bit i is card i of hand_,
 * so the order of the hand must not change in between. The values come from HoldValues, best hold
 * first, or not at all when the hand can't be valued.
 */
#include "game/machines/HoldHint.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/MachineCtrl.h"
#include "game/cards/MyCard.h"
#include "game/cards/PayTable.h"
#include "game/lobby/TipPanel.h"
#include "game/machines/TableStrategy.h"
#include "game/presentation/UISettingPanel.h"

namespace {
constexpr int kTableLevels = 5;
// Below this a hold is as good as the best (rounding of the exact values).
constexpr double kSameValue = 1e-9;
// Indexed by the card's cardTypeOf4, so the order must match the suit numbers.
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

void HoldHint::Clear() {
    hand_.clear();
    if (objHintPanel) objHintPanel->SetActive(false);
    ShowMarks(0);
    if (btnHint) btnHint->SetInteractable(false);
}

void HoldHint::OnHandDealt(std::vector<MyCard*> hand) {
    hand_ = std::move(hand);
    if (btnHint) btnHint->SetInteractable(true);
}

void HoldHint::OnBtnHint() {
    if (objHintPanel && objHintPanel->activeSelf()) {
        objHintPanel->SetActive(false);
        ShowMarks(0);
        return;
    }
    // Without values the press does nothing, and the panel stays closed.
    const auto holds = HoldValues();
    if (!holds) return;
    ShowPanel(*holds);
    ShowMarks(holds->front().held);
}

double HoldHint::OnDraw() {
    // The hold's cost is worked out when the player asked for help, and
    // whenever the game's values are ready anyway.
    const MachineCtrl* ctrl = MachineCtrl::instance.get();
    const bool valued = ctrl && (UISettingPanel::IsTrainerOn() || TableStrategy::IsReady(ctrl->curLevel, kTableLevels));
    const auto holds = valued ? HoldValues() : std::nullopt;
    unsigned held = 0;
    // Holding the first and third cards gives 1 + 4 = 5.
    for (std::size_t i = 0; i < hand_.size(); ++i)
        if (hand_[i]->IsHeld()) held |= 1u << i;
    double coinsLost = 0;
    if (holds) {
        const auto chosen =
            std::find_if(holds->begin(), holds->end(), [held](const HoldValue& h) { return h.held == held; });
        // The list starts with the best hold, so the difference is what was given up. With 1.2
        // against 0.9 and 100 coins bet, 0.3 per credit costs 30 coins.
        const double perCredit = holds->front().ev - chosen->ev;
        // The values are per credit; the hand was bet CurBetCoins coins in all.
        if (perCredit > kSameValue) coinsLost = perCredit * static_cast<double>(MachineCtrl::instance->CurBetCoins());
        if (coinsLost > 0 && UISettingPanel::IsTrainerOn()) ShowTrainerTip(coinsLost, holds->front());
    }
    // Must come after the tip, since Clear empties hand_ and HoldText names the cards from it.
    Clear();
    return coinsLost;
}

std::optional<std::vector<HoldValue>> HoldHint::HoldValues() const {
    MachineCtrl* ctrl = MachineCtrl::instance.get();
    if (!ctrl || !ctrl->payTable || hand_.size() != 5) return std::nullopt;
    FiveCodes codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!hand_[i]->cardData) return std::nullopt;
        codes[i] = MakeCardCode(hand_[i]->cardData->cardType, hand_[i]->cardData->cardTypeOf4);
    }
    // Only the test tool's forced hands can repeat a card, and no deck deals those.
    FiveCodes sorted = codes;
    // A copy is sorted because codes must keep the order of the hand, which the bits of each hold
    // refer to.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    const StrategyAnalyzer* analyzer = TableStrategy::For(*ctrl->payTable, ctrl->curLevel, kTableLevels);
    if (!analyzer) return std::nullopt;
    return analyzer->HoldValues(codes, std::clamp(ctrl->curBetId, 1, kTableLevels));
}

void HoldHint::ShowPanel(const std::vector<HoldValue>& holds) {
    if (!objHintPanel) return;
    // Needs at least kListedHolds entries; their order makes the first five the best five.
    for (int i = 0; i < kListedHolds; ++i) {
        SetText(txtHolds[static_cast<std::size_t>(i)], HoldText(holds[static_cast<std::size_t>(i)].held));
        SetText(txtValues[static_cast<std::size_t>(i)], Fixed(holds[static_cast<std::size_t>(i)].ev, 3));
    }
    objHintPanel->SetActive(true);
}

void HoldHint::ShowMarks(unsigned held) {
    for (std::size_t i = 0; i < objHintMarks.size(); ++i)
        if (objHintMarks[i]) objHintMarks[i]->SetActive((held >> i) & 1u);
}

// "J♠  J♥", or DRAW FIVE when nothing is kept.
std::string HoldHint::HoldText(unsigned held) const {
    std::string text;
    for (std::size_t i = 0; i < hand_.size(); ++i) {
        // Skips cards not held and those without data.
        if (!((held >> i) & 1u) || !hand_[i]->cardData) continue;
        const CardData& card = *hand_[i]->cardData;
        if (!text.empty()) text += "  ";
        text += card.cardName + kSuitSymbols[card.cardTypeOf4 & 3];
    }
    return text.empty() ? "DRAW FIVE" : text;
}

void HoldHint::ShowTrainerTip(double coinsLost, const HoldValue& best) const {
    TipPanel* tip = TipPanel::Find();
    if (!tip) return;
    // Small costs keep a decimal: 3.42 reads "3.4", while 27.8 reads "28".
    const std::string coins = coinsLost < 10 ? Fixed(coinsLost, 1) : Fixed(coinsLost, 0);
    tip->ShowMiniTipPanelWithString("BEST HOLD " + HoldText(best.held) + "  \u2022  YOU GAVE UP " + coins + " COINS");
}
