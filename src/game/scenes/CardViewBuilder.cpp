#include "game/scenes/CardViewBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/machines/MyCard.h"
#include "game/scenes/SpriteOrColour.h"

namespace card_view {
namespace {
namespace names = art::names;
namespace palette = art::palette;
using eng::Vec2;

// Where the parts of a card sit, as shares of its width (x) and height (y),
// centre origin.
struct Part {
    Vec2 at;
    Vec2 size;
};

struct Proportions {
    Part rank;
    Part miniSuit;
    Part largeSuit;
    Part face;
    Part held;
    float rankFontShare;  // of the card's height
};

// Rank and small suit in the top-left corner, the large suit or the face
// picture in the middle, HELD just above the card.
constexpr Proportions kMain{
    .rank = {{-0.33f, 0.38f}, {0.34f, 0.2f}},
    .miniSuit = {{-0.33f, 0.235f}, {0.17f, 0.12f}},
    .largeSuit = {{0.06f, -0.08f}, {0.6f, 0.43f}},
    .face = {{0.1f, -0.12f}, {0.66f, 0.6f}},
    .held = {{0, 0.62f}, {0.86f, 0.22f}},
    .rankFontShare = 0.17f,
};
// A small card has no room for a face: rank and suit above a large suit,
// and its hold shows as a strip over its foot.
constexpr Proportions kSmall{
    .rank = {{-0.22f, 0.32f}, {0.5f, 0.3f}},
    .miniSuit = {{0.24f, 0.32f}, {0.34f, 0.24f}},
    .largeSuit = {{0, -0.12f}, {0.7f, 0.5f}},
    .face = {{0, -0.12f}, {0.7f, 0.5f}},
    .held = {{0, -0.36f}, {0.92f, 0.24f}},
    .rankFontShare = 0.26f,
};

eng::ui::Place Scaled(const Part& part, Vec2 card) {
    return {.at = {part.at.x * card.x, part.at.y * card.y}, .size = {part.size.x * card.x, part.size.y * card.y}};
}

eng::Image& NewPicture(eng::SceneObject& parent, std::string name, eng::ui::Place place,
                       const eng::ui::ImageOptions& look) {
    eng::Image& image = eng::ui::NewImage(parent, std::move(name), place, look);
    image.SetPreserveAspect(true);
    return image;
}

// The suit and face pictures come with each card shown.
eng::Image& NewCardPicture(eng::SceneObject& parent, std::string name, eng::ui::Place place) {
    return NewPicture(parent, std::move(name), place, {.raycastTarget = false});
}

}  // namespace

std::vector<MyCard*> BuildHand(eng::SceneObject& parent, eng::Vec2 at, eng::Vec2 cardSize, float gap) {
    constexpr int kCards = 5;
    constexpr float kMiddle = (kCards - 1) / 2.0f;
    eng::SceneObject& hand =
        eng::ui::NewObject(parent, "hand", {.at = at, .size = {kCards * cardSize.x + (kCards - 1) * gap, cardSize.y}});
    std::vector<MyCard*> cards;
    for (int i = 0; i < kCards; ++i) {
        const float x = (static_cast<float>(i) - kMiddle) * (cardSize.x + gap);
        cards.push_back(&BuildCard(hand, "cards_" + std::to_string(i), {.at = {x, 0}, .size = cardSize}));
    }
    return cards;
}

MyCard& BuildCard(eng::SceneObject& parent, std::string name, eng::ui::Place place, CardOptions options) {
    const Proportions& p = options.look == CardLook::Small ? kSmall : kMain;
    const Vec2 size = place.size;
    eng::SceneObject& card = eng::ui::NewObject(parent, std::move(name), place);
    eng::ui::NewImage(card, "touchArea", {.size = size},
                      {.color = eng::Color::Clear(), .raycastTarget = options.touchable});
    eng::SceneObject& pulse = eng::ui::NewObject(card, "objDoScale", {.size = size});
    eng::ui::NewImage(pulse, "cardBG", {.size = size}, SpriteOrColour(names::kCardBG, palette::kCardWhite, false));

    MyCard& view = card.AddComponent<MyCard>();
    view.txtCardName = eng::ui::NewText(pulse, "txtCardName", "", Scaled(p.rank, size),
                                        {.size = size.y * p.rankFontShare,
                                         .color = palette::kSuitBlack,
                                         .style = eng::FontStyle::Bold,
                                         .bestFit = true});
    const char* miniName = options.look == CardLook::Small ? MyCard::kExtraHeldName : "cardMiniTypeof4";
    view.cardMiniTypeof4 = NewCardPicture(pulse, miniName, Scaled(p.miniSuit, size));
    view.cardTypeof4 = NewCardPicture(pulse, "cardTypeof4", Scaled(p.largeSuit, size));
    view.cardIcon = NewCardPicture(pulse, "cardIcon", Scaled(p.face, size));
    view.cardIcon->gameObject().SetActive(false);
    view.imgTop = NewPicture(pulse, "imgTop", {.size = size}, SpriteOrColour(names::kCardBack, palette::kBackRed, false));
    view.imgHeld = NewPicture(pulse, "imgHeld", Scaled(p.held, size), SpriteOrColour(names::kHeld, palette::kGold, false));
    view.imgHeld->gameObject().SetActive(false);
    return view;
}

}  // namespace card_view
