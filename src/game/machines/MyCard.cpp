/*
 * Runs one card on the table, from its new face to its hold. ResetCard stores the card, starts the
 * flip, then draws the face in layers: inks, court picture or large suit, and the wild background
 * last. The back, imgTop, covers that face and is also what IsFaceUp reads. Flips are tweens on
 * the card's own object while the touch pulse runs on objDoScale, so ending one leaves the other
 * alone.
 */
#include "game/machines/MyCard.h"

#include "engine/anim/Tweening.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/FourColourDeck.h"
#include "game/poker/HandText.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/DealSpeed.h"
#include "game/machines/TableMachine.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

namespace {

// At 90 degrees the card stands edge-on, so the back can vanish there without the change being
// seen.
constexpr float kFlipEdgeDegrees = 90;
constexpr float kFlipClipVolume = 0.25f;

void Show(const eng::Ref<eng::Image>& image, bool isTrue) {
    if (image) image->gameObject().SetActive(isTrue);
}

// The tween belongs to the card's object, which is how FinishTurning and ShowFace get hold of it.
std::shared_ptr<eng::Tween> TurnY(eng::SceneObject& card, float endDegrees, float duration) {
    return eng::tween::To<float>(
        card, [&card] { return card.localRotationY(); }, [&card](float d) { card.SetLocalRotationY(d); },
        endDegrees, duration);
}

// The suit and court pictures in the deck's inks, from the table's own pictures.
eng::SpritePtr SuitOf(const CardData& card) {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    // Without a controller there are no table pictures, so an empty list is passed instead.
    return FourColourDeck::SuitSprite(card, ctrl ? std::span(ctrl->listCardTypeOf4) : std::span<const eng::SpritePtr>());
}

eng::SpritePtr CourtOf(const CardData& card) {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    return FourColourDeck::CourtSprite(card, ctrl ? std::span(ctrl->listCardIcon) : std::span<const eng::SpritePtr>());
}

}  // namespace

void MyCard::Awake() { FindParts(); }

void MyCard::FindParts() {
    eng::SceneObject& card = gameObject();
    // The scaled part is the second child, so a card with fewer than two leaves objDoScale and
    // cardBG unset, and their users test for that.
    if (card.childCount() < 2) return;
    objDoScale = card.child(1);
    if (objDoScale->childCount() > 0) cardBG = objDoScale->child(0)->GetComponent<eng::Image>();
}

void MyCard::IsHeld(bool value) {
    isHeld = value;
    Show(imgHeld, value);
}

void MyCard::ResetCard(CardPtr cData, bool isNeedRoll) {
    cardData = std::move(cData);
    // The flip comes before the null test, so a null card still turns over but keeps the face
    // drawn earlier.
    if (isNeedRoll) OpenCardAnim();
    if (!cardData) return;
    if (txtCardName) txtCardName->SetText(cardData->cardName);
    ShowInks();
    // Drops the last card's picture; without this, a card that has no court picture would keep the
    // king shown before it.
    if (cardIcon) cardIcon->SetSprite(nullptr);
    Show(cardTypeof4, false);
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    // Puts the plain background back first, so a card that follows a wild one does not stay marked
    // as wild.
    if (cardBG && ctrl) cardBG->SetSprite(ctrl->CardBG);
    if (IsExtraCard())
        Show(cardTypeof4, true);
    else
        ShowFacePicture();
    // An image without a picture would draw a plain rectangle, so it only shows with one.
    Show(cardIcon, cardIcon && cardIcon->sprite());
    // Has to come last: it may replace the background set above and hide the large suit that
    // ShowFacePicture has just shown.
    ShowWildBackground();
}

void MyCard::ShowInks() {
    if (!cardData) return;
    if (txtCardName) txtCardName->SetColor(FourColourDeck::RankInk(cardData->cardTypeOf4));
    const eng::SpritePtr suit = SuitOf(*cardData);
    if (cardMiniTypeof4) cardMiniTypeof4->SetSprite(suit);
    if (cardTypeof4) cardTypeof4->SetSprite(suit);
    // Only a court picture already shown is swapped; which parts show stays as it is.
    if (cardIcon && cardIcon->sprite())
        if (eng::SpritePtr court = CourtOf(*cardData)) cardIcon->SetSprite(court);
}

void MyCard::ShowFacePicture() {
    const eng::SpritePtr face = CourtOf(*cardData);
    if (face && cardIcon) cardIcon->SetSprite(face);
    // A court card without its picture still shows its suit.
    Show(cardTypeof4, !face);
}

void MyCard::ShowWildBackground() {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    // cardData is read without a test here; ResetCard has already returned when it is null.
    if (!ctrl || ctrl->wildType == CardType::None || cardData->cardType != ctrl->wildType || !cardBG) return;
    if (IsExtraCard()) {
        cardBG->SetSprite(ctrl->LittleWild);
    } else if (ctrl->CurPlayMode() == PlayMode::MultiStrike) {
        cardBG->SetSprite(ctrl->Wild);
    } else {
        cardBG->SetSprite(ctrl->sprWild);
        Show(cardTypeof4, false);
    }
}

void MyCard::OpenCardAnim() {
    eng::SceneObject& card = gameObject();
    // Ends an earlier flip first, so two turns never pull the same rotation at once.
    FinishTurning();
    const float factor = DealSpeed::Factor();
    if (factor <= 0) {
        ShowFace(true);
    } else {
        // With a factor of 0.5 the card takes 0.05 s to reach the edge and 0.1 s to come back
        // flat. The second turn starts from the first one's completion, so the face changes
        // exactly between them.
        TurnY(card, kFlipEdgeDegrees, kFlipToEdgeSeconds * factor)->OnComplete(eng::WhileAlive(*this, [this, factor] {
            ShowFace(true);
            TurnY(gameObject(), 0, kFlipBackSeconds * factor);
        }));
    }
    SoundManager::PlayIfRunning(sound::names::kGei, kFlipClipVolume);
}

void MyCard::FinishTurning() {
    // Completing the first half-turn starts the second, so finish until nothing runs.
    while (eng::tween::CompleteTweensOf(gameObject()) > 0) {
    }
}

void MyCard::OnMachineInit() { IsHeld(false); }

void MyCard::OnTouched() {
    MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl || ctrl->dealState != DealState::WaitDraw) return;
    if (objDoScale) {
        // Completes a pulse still running, so quick touches start from its end scale and not from
        // a half-shrunk card.
        eng::tween::CompleteTweensOf(*objDoScale);
        // Two yoyo loops go to 0.9 and back, 0.1 s each way.
        eng::tween::Scale(*objDoScale, kTouchScale, kTouchSeconds)->SetLoops(2, eng::LoopType::Yoyo);
    }
    IsHeld(!isHeld);
    // The machine hears the new hold state, since the toggle comes before this call.
    if (ctrl->curMachine) ctrl->curMachine->OnCardHeld(isHeld, CardPosIndex());
    SoundManager::PlayIfRunning(sound::names::kDing);
}

void MyCard::OnPointerEnter(const eng::PointerEventData& e) {
    if (e.pressed) OnTouched();
}

void MyCard::ShowFace(bool isFaceUp) {
    if (!isFaceUp) {
        // A flip still under way would turn the card up again at its half-turn.
        eng::tween::KillTweensOf(gameObject());
        gameObject().SetLocalRotationY(0);
    }
    Show(imgTop, !isFaceUp);
}

// A card without a back image counts as face up, having nothing to cover it.
bool MyCard::IsFaceUp() const { return !imgTop || !imgTop->gameObject().activeSelf(); }

bool MyCard::IsExtraCard() const { return cardMiniTypeof4 && cardMiniTypeof4->name() == kExtraHeldName; }

int MyCard::CardPosIndex() const { return gameObject().siblingIndex(); }

std::string MyCard::ShortName() const {
    return cardData && IsFaceUp() ? HandText::CardName(*cardData) : "--";
}

std::string MyCard::HandText(std::span<MyCard* const> cards) {
    std::string text;
    for (const MyCard* card : cards) text += (text.empty() ? "" : " ") + card->ShortName();
    return text;
}

std::string MyCard::HeldText(std::span<MyCard* const> cards) {
    std::string text;
    for (const MyCard* card : cards) text += std::string(text.empty() ? "" : " ") + (card->IsHeld() ? "1" : "0");
    return text;
}
