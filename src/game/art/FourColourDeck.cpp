/*
 * Keeps the four-colour switch and chooses each card's ink and pictures by it. Set bakes the extra
 * pictures when turning the deck on; the sprite functions then find them by name in the library,
 * falling back to the caller's usual ones.
 */
#include "game/art/FourColourDeck.h"

#include "engine/core/RuntimeContext.h"
#include "game/art/ArtBaker.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/poker/CardData.h"
#include "game/cards/MyColor.h"

namespace {
struct FourColourChoice {
    bool isOn = false;
};
// The flag belongs to the current RuntimeContext; returning a reference lets Set write through it.
bool& fourColour() { return eng::RuntimeContext::Current().Get<FourColourChoice>().isOn; }

bool Recoloured(const CardData& card) { return fourColour() && art::IsRecolouredSuit(card.cardTypeOf4); }

// A picture of the four-colour deck; the usual one when it was not drawn.
eng::SpritePtr FourColourOr(const std::string& name, eng::SpritePtr usual) {
    eng::SpritePtr found = eng::SpriteLibrary::Get().Find(name);
    return found ? found : usual;
}
}  // namespace

bool FourColourDeck::IsOn() { return fourColour(); }
void FourColourDeck::Set(bool isOn) {
    fourColour() = isOn;
    // Repeated switching redraws nothing once the library has the pictures.
    if (isOn) art::ArtBaker::BakeFourColourDeck();
}

eng::Color FourColourDeck::RankInk(int suit) {
    if (fourColour() && suit == 2) return art::palette::kSuitGreen;
    if (fourColour() && suit == 3) return art::palette::kSuitBlue;
    // Suits 2 and 3 get here only with the deck off: 3 is then red and 2 black.
    return suit == 1 || suit == 3 ? MyColor::red : eng::Color::Black();
}

eng::SpritePtr FourColourDeck::SuitSprite(const CardData& card, std::span<const eng::SpritePtr> suits) {
    const bool inList = card.cardTypeOf4 >= 0 && card.cardTypeOf4 < static_cast<int>(suits.size());
    const eng::SpritePtr usual = inList ? suits[static_cast<std::size_t>(card.cardTypeOf4)] : nullptr;
    if (!Recoloured(card)) return usual;
    return FourColourOr(art::FourColourSuitName(card.cardTypeOf4), usual);
}

eng::SpritePtr FourColourDeck::CourtSprite(const CardData& card, std::span<const eng::SpritePtr> courts) {
    const int index = art::FaceIconIndex(card.cardType, card.cardTypeOf4);
    const bool inList = index >= 0 && index < static_cast<int>(courts.size());
    const eng::SpritePtr usual = inList ? courts[static_cast<std::size_t>(index)] : nullptr;
    // A card without a usual court picture stays without one in either deck.
    if (!usual || !Recoloured(card)) return usual;
    return FourColourOr(art::FourColourFaceIconName(card.cardType, card.cardTypeOf4), usual);
}
