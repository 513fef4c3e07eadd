#pragma once
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "game/art/FourColourDeck.h"
#include "game/poker/CardData.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

// One card on the table: shows a CardData with a flip, draws faces, suits and
// wild backgrounds, and toggles its hold while the machine waits for the draw.
// A pressed pointer entering it is a touch: a press landing on it (the
// pointer routing enters again, pressed) or sliding onto it; a mouse merely
// hovering is not.
class MyCard : public eng::Component, public eng::IPointerEnterHandler, public IInkedCard {
public:
    // The small suit image of an extra-hand card carries this name.
    static constexpr const char* kExtraHeldName = "imgExtraHeld";
    static constexpr float kFlipToEdgeSeconds = 0.1f;
    static constexpr float kFlipBackSeconds = 0.2f;
    static constexpr float kTouchScale = 0.9f;
    static constexpr float kTouchSeconds = 0.1f;

    eng::Ref<eng::Text> txtCardName;
    eng::Ref<eng::Image> cardMiniTypeof4;
    eng::Ref<eng::Image> cardTypeof4;
    eng::Ref<eng::Image> cardIcon;
    eng::Ref<eng::Image> imgTop;
    eng::Ref<eng::Image> imgHeld;
    CardPtr cardData;
    eng::Ref<eng::SceneObject> objDoScale;  // the card's second child, found at start-up
    eng::Ref<eng::Image> cardBG;            // the image on objDoScale's first child
    bool isHeld = false;

    bool IsHeld() const { return isHeld; }
    // Stores the hold and shows the marker exactly when held.
    void IsHeld(bool value);

    // Shows the card; with isNeedRoll it flips face up, the new face hidden
    // under the back until the half-turn.
    void ResetCard(CardPtr cData, bool isNeedRoll);
    // The flip takes its time at the deal speed; none when instant.
    void OpenCardAnim();
    // A flip under way ends at once, face up.
    void FinishTurning();
    // Draws the rank, suits and court picture again in the deck's current inks.
    void ShowInks() override;
    // Not held, marker hidden: a game opens.
    void OnMachineInit();
    // The hold toggle, also what the keyboard's 1-5 do: only in WaitDraw.
    void OnTouched();

    // Face up hides the back (imgTop); face down shows it.
    void ShowFace(bool isFaceUp);
    bool IsFaceUp() const;
    bool IsExtraCard() const;
    // The card's place in its hand: its index among its siblings.
    int CardPosIndex() const;

    // "As", "Th", "2c": rank then suit letter (s, h, c, d for suits 0-3); "--" face down.
    std::string ShortName() const;
    // The hand as the driver shows it: "As Th 2c Qd 9s"; holds as "0 1 0 0 1".
    static std::string HandText(std::span<MyCard* const> cards);
    static std::string HeldText(std::span<MyCard* const> cards);

    void Awake() override;
    void OnPointerEnter(const eng::PointerEventData& e) override;

private:
    void FindParts();
    void ShowFacePicture();
    void ShowWildBackground();
};
