/*
 * Builds the bonus wheel dialog under a parent: a covering background with the BigBonusForm
 * component, then buttons, three nested discs and the win totals. Each step creates its objects
 * and stores references to them in the form or in the disc's own AllBigBonus. The buttons have to
 * come before the wheel, because every disc copies the form's spin button and blocked-spin sprite
 * while it is built. Disc sizes, colours and segment values come from one table, so a disc is
 * changed there and not in the building code.
 */
#include "game/scenes/BigBonusFormBuilder.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/BonusArt.h"
#include "game/art/Palette.h"
#include "game/bonuses/ABigBonus.h"
#include "game/bonuses/AllBigBonus.h"
#include "game/bonuses/BigBonusForm.h"
#include "game/scenes/BonusParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/presentation/KeepUpright.h"
#include "game/scenes/Theme.h"

namespace {
namespace names = art::names;
namespace palette = art::palette;
using bonus_parts::Picture;
using eng::Vec2;

// Fixes both the length of each disc's value list and the number of segment objects built, so the
// two cannot drift apart.
constexpr int kSegments = 8;
constexpr float kWheelY = 150;

struct Disc {
    const char* name;
    AllBigBonus::BonusType type;
    const char* sprite;
    float diameter;
    // Distance from the disc's centre, in the units of diameter. It places the light on the
    // right-hand side and is handed to the wheel; it stays below half the diameter, as with 247
    // against 290 on the collect disc.
    int radius;
    float textSize;
    float textLength;  // along the radius
    std::array<std::int32_t, kSegments> values;
};

// Mixed around each disc as on a real wheel. The largest total, 9 x 13 x (5,000 + 3,000) at level 120, fits 32 bits.
constexpr std::array<Disc, 3> kDiscs{{
    {"collectWheel", AllBigBonus::BonusType::collect, names::kWheelCollect, 580, 247, 26, 72,
     {1000, 5000, 1500, 2500, 500, 4000, 2000, 3000}},
    {"bonusWheel", AllBigBonus::BonusType::bonus, names::kWheelBonus, 410, 155, 24, 66,
     {500, 1500, 800, 3000, 1000, 2000, 1200, 2500}},
    // Sized so the widest multiplier (X117 at level 120) keeps clear of its slice's lines.
    {"betWheel", AllBigBonus::BonusType::bet, names::kWheelBet, 236, 84, 22, 58, {1, 3, 2, 5, 1, 9, 2, 4}},
}};

// Builds one disc in two layers: wheelObject stays the fixed frame with the AllBigBonus component,
// and its child bonusRound carries the picture and the segments, so turning that child moves them
// together. form.spinButton and form.canNotSpinSpi must already be set, since their present values
// are copied here.
void BuildDisc(eng::SceneObject& wheelRoot, const Disc& disc, BigBonusForm& form) {
    eng::SceneObject& wheelObject = eng::ui::NewObject(wheelRoot, disc.name, {.size = {disc.diameter, disc.diameter}});
    AllBigBonus& wheel = wheelObject.AddComponent<AllBigBonus>();
    wheel.myBonusType = disc.type;
    wheel.radius = disc.radius;
    wheel.spinButton = form.spinButton;
    wheel.unClickSpi = form.canNotSpinSpi;
    eng::SceneObject& round = eng::ui::NewObject(wheelObject, "bonusRound", {.size = {disc.diameter, disc.diameter}});
    // The side of one picture piece, which is half the disc's diameter.
    const float quarter = disc.diameter / 2;
    for (int part = 0; part < art::bonus_art::kWheelQuarters; ++part) {
        const std::string name = std::string(disc.sprite) + "_" + std::to_string(part);
        // Even parts go left and odd ones right, the first two on top and the rest below. For the
        // 580 disc a piece is 290 wide, so part 0 is centred at (-145, 145) and part 3 at (145,
        // -145), and the pieces meet at the centre without a gap.
        const eng::Vec2 at{(part % 2 == 0 ? -0.5f : 0.5f) * quarter, (part < 2 ? 0.5f : -0.5f) * quarter};
        eng::ui::NewImage(round, "imgDisc_" + std::to_string(part), {.at = at, .size = {quarter, quarter}},
                          Picture(name.c_str(), palette::kRoyal));
    }
    wheel.bonusRound = round;
    for (int id = 0; id < kSegments; ++id) {
        // Segments are children of the round, not of the frame, so they follow its rotation. They
        // are created at its centre without an offset; the box is as long as the text and 1.4
        // times its font size high.
        eng::SceneObject& segmentObject =
            eng::ui::NewObject(round, "segment_" + std::to_string(id), {.size = {disc.textLength, disc.textSize * 1.4f}});
        ABigBonus& segment = segmentObject.AddComponent<ABigBonus>();
        segment.bonusID = id;
        // The id doubles as the index into the table, so the order of the values there decides
        // which segment carries which amount.
        segment.bonusValue = disc.values[static_cast<std::size_t>(id)];
        eng::Text& text = eng::ui::NewText(segmentObject, "bonusTxt", "", {.size = segmentObject.rectSize()},
                                           theme::Bold(disc.textSize, palette::kWhite));
        text.SetOutline(palette::kNavyDark, 2);
        // Put on the text's own object rather than on the segment, so it acts on the text alone
        // and the segment keeps its angle.
        text.gameObject().AddComponent<KeepUpright>();
        segment.bonusTxt = text;
    }
    // A child of the frame and not of the round, so the light stays at the pointer's side while
    // the disc turns beneath it.
    wheel.bonusPart = eng::ui::NewImage(wheelObject, "bonusPart", {.at = {static_cast<float>(disc.radius), 0}, .size = {110, 110}},
                                        Picture(names::kTableLogoShine))
                          .gameObject();
}

void BuildWheel(eng::SceneObject& root, BigBonusForm& form) {
    eng::SceneObject& wheel = eng::ui::NewObject(root, "objWheel", {.at = {0, kWheelY}, .size = {600, 600}});
    // The table runs from the largest disc to the smallest, and later siblings draw over earlier
    // ones; another order would hide the inner discs under the outer one.
    for (const Disc& disc : kDiscs) BuildDisc(wheel, disc, form);
    // Centred at 150 and 300 long, the line runs from the wheel's centre to x = 300. That is just
    // past the collect disc's edge at 290 and under the pointer, which begins at 320 - 36 = 284.
    eng::ui::NewImage(wheel, "imgWinLine", {.at = {150, 0}, .size = {300, 6}},
                      {.color = eng::Color{1, 0.95f, 0.7f, 0.45f}, .raycastTarget = false});
    eng::ui::NewImage(wheel, "imgPointer", {.at = {320, 0}, .size = {72, 52}}, Picture(names::kWheelPointer, palette::kGold));
    // Added last so that it covers the inner end of the win line and the middle of the discs.
    eng::ui::NewImage(wheel, "imgHub", {.size = {84, 84}}, Picture(names::kCoin, palette::kGold));
}

// Makes a plate with its label above it and returns only the number's text, which the form keeps
// for updating. Plates are 210 wide and the callers space them 228 apart, leaving gaps of 18.
eng::Ref<eng::Text> BuildValue(eng::SceneObject& root, const char* plate, const char* text, const char* label, float x) {
    eng::SceneObject& box = eng::ui::NewImage(root, plate, {.at = {x, -250}, .size = {210, 60}},
                                              Picture(names::kCoinPlate, palette::kNavyDark))
                                .gameObject();
    eng::ui::NewText(box, "txtLabel", label, {.at = {0, 48}, .size = {200, 30}}, theme::Bold(theme::type::kSmall, palette::kSky));
    return eng::ui::NewText(box, text, "0", {.size = {180, 46}}, theme::Bold(theme::type::kBody, palette::kWhite));
}

void BuildTotals(eng::SceneObject& root, BigBonusForm& form) {
    form.bigBonusCollectText = BuildValue(root, "objCollectValue", "bigBonusCollectText", "COLLECT", -228);
    form.bigBonusBonusText = BuildValue(root, "objBonusValue", "bigBonusBonusText", "BONUS", 0);
    form.bigBonusBetText = BuildValue(root, "objBetValue", "bigBonusBetText", "MULTIPLIER", 228);
    eng::ui::NewText(root, "txtTotalLabel", "TOTAL WIN", {.at = {0, -336}, .size = {300, 36}}, theme::Bold(theme::type::kLabel, palette::kGold));
    eng::Text& total = eng::ui::NewText(root, "totalWinText", "0", {.at = {0, -394}, .size = {500, 80}},
                                        theme::Bold(theme::type::kHero, palette::kGold));
    total.SetOutline(palette::kGoldDark, 3);
    form.totalWinText = total;
}

void BuildButtons(eng::SceneObject& root, BigBonusForm& form) {
    form.canSpinSpi = eng::SpriteLibrary::Get().Find(names::kButtonGold);
    form.canNotSpinSpi = eng::SpriteLibrary::Get().Find(names::kButtonBlue);
    // Built before the spin button at the same centre, so it lies behind. Being 340 by 200 against
    // 280 by 100, it shows 30 past each side and 50 above and below.
    form.spinButtonPart =
        eng::ui::NewImage(root, "spinButtonPart", {.at = {-160, -520}, .size = {340, 200}}, Picture(names::kTableLogoShine))
            .gameObject();
    form.spinButton = eng::ui::NewButton(root, "spinButton", {.at = {-160, -520}, .size = {280, 100}},
                                         SpriteOrColour(names::kButtonGold, palette::kGold), "SPIN",
                                         theme::Bold(theme::type::kTitle, palette::kInk));
    form.collectButton = eng::ui::NewButton(root, "collectButton", {.at = {160, -520}, .size = {280, 100}},
                                            SpriteOrColour(names::kButtonGreen, palette::kFeltLight), "COLLECT",
                                            theme::Bold(theme::type::kTitle, palette::kWhite));
}
}  // namespace

void BuildBigBonusForm(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::ui::NewCover(parent, "BigBonusForm",
                                               SpriteOrColour(names::kLobbyBackground, palette::kNavyDark), eng::CanvasCover::Fit::KeepAspect)
                                 .gameObject();
    BigBonusForm& form = root.AddComponent<BigBonusForm>();
    eng::Text& title = eng::ui::NewText(root, "txtWheelTitle", "BONUS WHEEL", {.at = {0, 540}, .size = {620, 110}},
                                        theme::Bold(theme::type::kGiant, palette::kGold));
    title.SetOutline(palette::kGoldDark, 4);
    BuildButtons(root, form);
    BuildWheel(root, form);
    BuildTotals(root, form);
}
