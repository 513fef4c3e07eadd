/*
 * Lists the pictures to bake, each pairing a name, pixel size and borders with a function that
 * draws it. The helpers return one job or append several, BuildJobs puts them in baking order, and
 * ArtJobs keeps the finished list for the life of the program. The four-colour deck's pieces form
 * a list of their own that no job includes. Building the lists draws nothing: the stored functions
 * run only when a caller invokes draw with its Lettering and the piece's width and height.
 */
#include "game/art/ArtCatalog.h"

#include <array>

#include "game/art/ArtNames.h"
#include "game/art/BonusArt.h"
#include "game/art/CardArt.h"
#include "game/art/ControlArt.h"
#include "game/art/CourtArt.h"
#include "game/art/FestiveArt.h"
#include "game/art/LobbyArt.h"
#include "game/art/ModeArt.h"
#include "game/art/TableArt.h"
#include "game/art/WinArt.h"

namespace art {
namespace {
using eng::Bitmap;

// Adapts a drawing that needs no lettering.
template <Bitmap (*Draw)(int, int)>
Bitmap Plain(Lettering&, int width, int height) {
    // Draw is a template argument, so each instance is an ordinary function with the signature
    // ArtPiece::draw expects; the Lettering is simply dropped.
    return Draw(width, height);
}

ArtJob Suits() {
    ArtJob job{"suits", {}};
    for (int suit = 0; suit < kSuitCount; ++suit)
        job.pieces.push_back(
            {SuitNames()[static_cast<std::size_t>(suit)], 128, 128, {}, [suit](Lettering&, int w, int h) {
                 // The suit is captured by value because this function is stored and runs after
                 // the loop variable is gone.
                 return card_art::Suit(suit, w, h);
             }});
    return job;
}

// One job per portrait: they are the slowest pictures to draw.
void AddCourts(std::vector<ArtJob>& jobs) {
    // Ranks run outside and suits inside, giving twelve jobs: the four jacks, then the queens,
    // then the kings.
    for (CardType rank : {CardType::_J, CardType::_Q, CardType::_K})
        for (int suit = 0; suit < kSuitCount; ++suit) {
            // The same name serves as the job's title and as the picture's name in the library.
            const std::string name = FaceIconName(rank, suit);
            jobs.push_back({name, {{name, 150, 190, {}, [rank, suit](Lettering&, int w, int h) {
                                        return DrawCourt(rank, suit, w, h);
                                    }}}});
        }
}

ArtJob CardFaces() {
    using namespace card_art;
    // Borders are given left, right, bottom, top: the card background keeps 20 pixels at the
    // bottom and 16 on the other sides, leaving a 96 x 144 middle to stretch. The wild cards take
    // the Lettering themselves, so they go in without Plain.
    return {"card faces",
            {
                {names::kCardBG, 128, 180, {16, 16, 20, 16}, Plain<Face>},
                {names::kCardBack, 128, 180, {}, Plain<Back>},
                {names::kSprWild, 128, 180, {}, WildMain},
                {names::kWild, 128, 180, {}, WildStrike},
                {names::kLittleWild, 48, 68, {}, WildSmall},
            }};
}

ArtJob CardMarkers() {
    using namespace card_art;
    // The highlight's borders of 12 leave a 40 x 8 middle in its 64 x 32 picture.
    return {"card markers",
            {
                {names::kHeld, 112, 40, {}, Held},
                {names::kPayRowHighlight, 64, 32, {12, 12, 12, 12}, Plain<PayRowHighlight>},
                {names::kPayColumn, 48, 48, {14, 14, 14, 14}, Plain<PayColumn>},
                {names::kHandFrame, 48, 48, {14, 14, 14, 14}, Plain<HandFrame>},
                {names::kFreePass, 120, 56, {}, FreePass},
            }};
}

ArtJob Buttons() {
    using namespace control_art;
    // On a 240 x 96 button these leave a middle 152 wide (240 - 44 - 44) and 12 high (96 - 44 -
    // 40). Changing the button size means checking that both stay above zero.
    const Borders glossy{44, 44, 44, 40};
    // Each helper returns a drawing function holding its own copy of the colour or icon, as the
    // helper's parameter is gone by the time the picture is drawn.
    auto button = [](ButtonColor color) { return [color](Lettering&, int w, int h) { return Button(color, w, h); }; };
    auto round = [](RoundIcon icon) { return [icon](Lettering&, int w, int h) { return RoundButton(icon, w, h); }; };
    return {"buttons",
            {
                {names::kButtonGold, 240, 96, glossy, button(ButtonColor::Gold)},
                {names::kButtonBlue, 240, 96, glossy, button(ButtonColor::Blue)},
                {names::kButtonGreen, 240, 96, glossy, button(ButtonColor::Green)},
                {names::kButtonRed, 240, 96, glossy, button(ButtonColor::Red)},
                {names::kButtonBack, 80, 80, {}, round(RoundIcon::Back)},
                {names::kButtonSettings, 80, 80, {}, round(RoundIcon::Settings)},
                {names::kButtonClose, 80, 80, {}, round(RoundIcon::Close)},
                {names::kButtonShop, 80, 80, {}, round(RoundIcon::Plus)},
            }};
}

ArtJob Controls() {
    using namespace control_art;
    // Both toggle states share one size, so swapping one for the other does not change the
    // picture's dimensions.
    return {"controls",
            {
                {names::kToggleOn, 104, 52, {}, [](Lettering& l, int w, int h) { return Toggle(l, true, w, h); }},
                {names::kToggleOff, 104, 52, {}, [](Lettering& l, int w, int h) { return Toggle(l, false, w, h); }},
                {names::kArrowLeft, 64, 96, {}, [](Lettering&, int w, int h) { return Arrow(false, w, h); }},
                {names::kArrowRight, 64, 96, {}, [](Lettering&, int w, int h) { return Arrow(true, w, h); }},
                {names::kRateStar, 96, 96, {}, [](Lettering&, int w, int h) { return RateStar(w, h); }},
            }};
}

ArtJob TablePieces() {
    using namespace table_art;
    // The panel's borders of 44 leave a 72 x 72 middle to stretch.
    return {"table",
            {
                {names::kTableBackground, 360, 640, {}, Plain<Felt>},
                {names::kPanel, 160, 160, {44, 44, 44, 44}, Plain<Panel>},
                {names::kMask, 4, 4, {}, Plain<DimMask>},
            }};
}

ArtJob TableLogos() {
    using namespace table_art;
    return {"table logos",
            {
                {names::kTableLogo, 600, 200, {}, TitleBanner},
                {names::kTableLogoShine, 256, 256, {}, Plain<Shine>},
            }};
}

// One job per picture: the lettering's glow is slow to draw.
void AddBigWin(std::vector<ArtJob>& jobs) {
    using win_art::WinTier;
    // The same drawing as the table logo's shine, baked larger (384 against 256) under its own
    // name.
    jobs.push_back({"big win rays", {{names::kWinRays, 384, 384, {}, Plain<table_art::Shine>}}});
    for (auto [name, tier] : {std::pair{names::kBannerBigWin, WinTier::Big}, std::pair{names::kBannerHugeWin, WinTier::Huge},
                              std::pair{names::kBannerMegaWin, WinTier::Mega}})
        // Captured by init: clang 14 cannot capture a structured binding (the fuzz and browser builds).
        jobs.push_back({name, {{name, 480, 150, {}, [banner = tier](Lettering& letters, int w, int h) {
                                    return win_art::Banner(letters, banner, w, h);
                                }}}});
}

ArtJob LobbyBackground() {
    return {"lobby background", {{names::kLobbyBackground, 360, 640, {}, Plain<lobby_art::Background>}}};
}

ArtJob Title() { return {"title", {{names::kTitleLogo, 640, 260, {}, lobby_art::TitleLogo}}}; }

ArtJob Progress() {
    using namespace lobby_art;
    // The bars' borders nearly fill their height: the coin plate keeps 56 - 28 - 26 = 2 rows to
    // stretch, the frame 36 - 18 - 17 = 1 and the fill 28 - 14 - 13 = 1. The fill is 8 pixels
    // smaller than the frame in both width and height.
    return {"coins and progress",
            {
                {names::kCoin, 64, 64, {}, Plain<Coin>},
                {names::kCoinPlate, 240, 56, {28, 28, 28, 26}, Plain<CoinPlate>},
                {names::kLevelBadge, 88, 96, {}, Plain<LevelBadge>},
                {names::kExpBarFrame, 320, 36, {18, 18, 18, 17}, Plain<ExpBarFrame>},
                {names::kExpBarFill, 312, 28, {14, 14, 14, 13}, Plain<ExpBarFill>},
                {names::kLock, 48, 60, {}, Plain<Lock>},
                {names::kGameTile, 320, 120, {32, 32, 34, 30}, Plain<GameTile>},
            }};
}

ArtJob Modes() {
    using namespace mode_art;
    return {"play modes",
            {
                {names::kModeSingle, 300, 220, {}, SingleHand},
                {names::kModeMulti, 300, 220, {}, MultiHand},
                {names::kModeStrike, 300, 220, {}, MultiStrike},
            }};
}

ArtJob Festive() {
    using namespace festive_art;
    return {"christmas",
            {
                {names::kHolly, 120, 96, {}, Plain<Holly>},
                {names::kSnowflake, 64, 64, {}, Plain<Snowflake>},
                {names::kGarland, 720, 96, {}, Plain<Garland>},
            }};
}

ArtJob Bonuses() {
    using namespace bonus_art;
    using eng::Color;
    // The two colours are copied into the returned function, so one drawing serves both the red
    // badge and the blue info dot.
    auto dot = [](Color top, Color bottom) {
        return [top, bottom](Lettering&, int w, int h) { return Dot(top, bottom, w, h); };
    };
    auto marker = [](bool collected) {
        return [collected](Lettering&, int w, int h) { return StepMarker(collected, w, h); };
    };
    ArtJob job{"bonuses",
            {
                {names::kGift, 96, 96, {}, Plain<Gift>},
                {names::kDeals, 96, 96, {}, Plain<Deals>},
                {names::kWheelPointer, 96, 64, {}, Plain<WheelPointer>},
                {names::kTick, 64, 64, {}, Plain<Tick>},
                {names::kCollectNormal, 32, 32, {}, marker(false)},
                {names::kCollectOver, 32, 32, {}, marker(true)},
                {names::kBadge, 32, 32, {}, dot(Color::Rgb255(255, 90, 90), Color::Rgb255(190, 0, 20))},
                {names::kInfo, 40, 40, {}, dot(Color::Rgb255(120, 190, 255), Color::Rgb255(20, 70, 190))},
            }};
    // quarterSize is the side of one quarter, so a whole disc is twice as wide: 448, 320 and 200
    // pixels for the three below.
    struct Disc {
        const char* name;
        int quarterSize;
        Color first, second;
    };
    // Adds three discs of four quarters, twelve pieces on top of the eight above. The suffix is
    // the quarter number WheelQuarter draws, so wheelBonus_2 is the bottom left; renumbering would
    // put slices in the wrong corner.
    for (const Disc& disc : {Disc{names::kWheelCollect, 224, Color::Rgb255(220, 30, 60), Color::Rgb255(120, 30, 170)},
                             Disc{names::kWheelBonus, 160, Color::Rgb255(30, 120, 230), Color::Rgb255(20, 170, 150)},
                             Disc{names::kWheelBet, 100, Color::Rgb255(250, 150, 20), Color::Rgb255(40, 160, 60)}})
        for (int quarter = 0; quarter < kWheelQuarters; ++quarter)
            job.pieces.push_back({std::string(disc.name) + "_" + std::to_string(quarter), disc.quarterSize,
                                  disc.quarterSize, {}, [disc, quarter](Lettering&, int w, int h) {
                                      return WheelQuarter(disc.first, disc.second, quarter, w, h);
                                  }});
    return job;
}

// The lobby's main screen first, then what only the table shows.
std::vector<ArtJob> BuildJobs() {
    // BakeAll runs jobs by index, so this order is the baking order. These thirteen are followed
    // by four big win jobs and twelve courts, 29 in all.
    std::vector<ArtJob> jobs{LobbyBackground(), Title(),     Progress(), Modes(),     Buttons(),
                             Controls(),        Bonuses(),   TablePieces(), Festive(), Suits(),
                             CardFaces(),       CardMarkers(), TableLogos()};
    AddBigWin(jobs);
    AddCourts(jobs);
    return jobs;
}
}  // namespace

const std::vector<ArtJob>& ArtJobs() {
    // Built on the first call and never changed after, so the job count and the indices passed to
    // BakeJob stay stable and the returned reference stays valid.
    static const std::vector<ArtJob> jobs = BuildJobs();
    return jobs;
}

const std::vector<ArtPiece>& FourColourDeckPieces() {
    // Holds eight pieces: a suit picture and three courts for each of two suits. ArtBaker looks up
    // only the first piece's name to decide whether the deck is already drawn, so the list has to
    // be baked as a whole.
    static const std::vector<ArtPiece> pieces = [] {
        std::vector<ArtPiece> list;
        for (int suit = 0; suit < kSuitCount; ++suit) {
            // Spades and hearts are skipped, as this deck shows their usual pictures.
            if (!IsRecolouredSuit(suit)) continue;
            list.push_back({FourColourSuitName(suit), 128, 128, {}, [suit](Lettering&, int w, int h) {
                                return card_art::Suit(suit, w, h, true);
                            }});
            for (CardType rank : {CardType::_J, CardType::_Q, CardType::_K})
                list.push_back({FourColourFaceIconName(rank, suit), 150, 190, {}, [rank, suit](Lettering&, int w, int h) {
                                    // The final true asks for the four-colour ink; the size
                                    // matches the usual court, so either can stand in the same
                                    // place.
                                    return DrawCourt(rank, suit, w, h, true);
                                }});
        }
        return list;
    }();
    return pieces;
}

}  // namespace art
