/*
 * Carries the steps the machines share: guarding view parts, moving coins and experience, matching
 * rule cards to the faces on view, and replacing cards at the draw. Each view helper tests its
 * reference first, so a scene without that part still plays. TurnDownUnheld picks the cards to
 * replace, FacesOf finds faces for the rule cards, and TurnUpInTurn pairs both lists by index, so
 * their order must agree.
 */
#include "game/machines/MachineParts.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/services/SettingsTransaction.h"
#include "game/progress/PlayStats.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/GameData.h"
#include "game/machines/DealSpeed.h"

namespace machine_parts {
void Show(const eng::Ref<eng::SceneObject>& obj, bool isTrue) {
    if (obj) obj->SetActive(isTrue);
}

void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void CountTo(const eng::Ref<eng::Text>& text, std::int64_t value) {
    // The step count follows the deal speed: a factor of 0.5 gives 12.5, which lround takes to 13
    // steps.
    if (text && AnimTool::instance()) AnimTool::instance()->ChangeValue(*text, value, static_cast<int>(std::lround(kCountSteps * DealSpeed::Factor())));
}

void SetClickable(const eng::Ref<eng::Button>& button, bool isTrue) {
    if (button) button->SetInteractable(isTrue);
}

void Bind(const eng::Ref<eng::Button>& button, void (MachineCtrl::*handler)()) {
    if (!button) return;
    // Clearing first keeps a second Bind from making one click run two handlers.
    button->onClick.Clear();
    button->onClick.Add([handler] {
        // The controller is looked up at each click rather than captured, so a click without one
        // does nothing.
        if (MachineCtrl::instance()) (MachineCtrl::instance().get()->*handler)();
    });
}

eng::Text* CaptionOf(const eng::Ref<eng::Button>& button) {
    return button ? button->gameObject().GetComponentInChildren<eng::Text>(true) : nullptr;
}

void SetDealButton(const eng::Ref<eng::Button>& button, const char* label) {
    SetClickable(button, true);
    if (eng::Text* caption = CaptionOf(button)) caption->SetText(label);
}

// The cost is not compared with the balance here, so the caller must have settled that the player
// can pay.
void ChargeDeal(GameData& data, std::int64_t cost, int hands) {
    eng::SettingsTransaction step;
    data.TotalCoins(data.TotalCoins() - cost);
    // Statistics are kept per level, which only the controller knows; without it the coins and
    // experience still move.
    if (MachineCtrl::instance()) PlayStats::AddHands(MachineCtrl::instance()->curLevel, hands, cost);
    // The gain does not depend on the charge, so a charge past the int range loses nothing.
    data.AddExp(static_cast<int>(std::min<std::int64_t>(cost, INT_MAX)));
}

void PayWinnings(GameData& data, std::int64_t winCoins) {
    eng::SettingsTransaction step;
    data.AddCoins(winCoins);
    if (MachineCtrl::instance()) PlayStats::AddWin(MachineCtrl::instance()->curLevel, winCoins);
}

std::optional<poker::ForcedRanks> ForcedRanksOf(const MachineCtrl& ctrl) {
    if (!ctrl.isSetResult) return std::nullopt;
    return poker::ForcedRanks{{ctrl.type1, ctrl.type2, ctrl.type3, ctrl.type4, ctrl.type5}, ctrl.isSetFlush};
}

bool SameCard(const CardData& a, const CardData& b) {
    return a.cardType == b.cardType && a.cardTypeOf4 == b.cardTypeOf4;
}

std::vector<MyCard*> CardsOf(std::span<const eng::Ref<MyCard>> hand) {
    std::vector<MyCard*> cards;
    for (const eng::Ref<MyCard>& card : hand)
        if (card) cards.push_back(card.get());
    return cards;
}

CardPtr FaceOf(const MachineCtrl& ctrl, poker::Card card) {
    // Matches by value and returns the deck's own shared object, so the views get the same
    // CardData each time.
    for (const CardPtr& face : ctrl.listBaseCards)
        if (face && face->AsCard() == card) return face;
    return std::make_shared<const CardData>(card.rank, card.suit);
}

std::vector<CardPtr> FacesOf(const MachineCtrl& ctrl, std::span<const poker::Card> cards) {
    std::vector<CardPtr> faces;
    for (poker::Card card : cards) faces.push_back(FaceOf(ctrl, card));
    return faces;
}

bool DeckHoldsARound(const MachineCtrl& ctrl) { return ctrl.listBaseCards.size() >= 2 * std::size_t{poker::kHandSize}; }

poker::Deck CopyOfBaseDeck(const MachineCtrl& ctrl) {
    std::vector<poker::Card> cards;
    for (const CardPtr& card : ctrl.listBaseCards)
        if (card) cards.push_back(card->AsCard());
    return poker::Deck(std::move(cards));
}

// The entries are used without a null test; CardsOf builds a list that meets this.
std::vector<MyCard*> TurnDownUnheld(std::span<MyCard* const> hand) {
    std::vector<MyCard*> unheld;
    for (MyCard* card : hand)
        if (!card->IsHeld()) unheld.push_back(card);
    for (MyCard* card : unheld) card->ShowFace(false);
    return unheld;
}

// Both lists are taken by value because the routine outlives the call: its own copies must last
// through the pauses.
eng::Routine TurnUpInTurn(std::vector<MyCard*> cards, std::vector<CardPtr> faces, float secondsApart) {
    // Stops at the shorter list, so three cards with two faces turn up only two.
    for (std::size_t i = 0; i < cards.size() && i < faces.size(); ++i) {
        cards[i]->ResetCard(faces[i], true);
        // The pause also follows the last card, so the routine ends one interval after it is
        // dealt.
        co_await DealSpeed::Pause(secondsApart);
    }
}

}  // namespace machine_parts
