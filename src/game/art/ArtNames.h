#pragma once
#include <string>
#include <vector>

#include "game/poker/CardType.h"

// The names under which the baked pictures sit in the sprite library, so
// scene builders refer to them by constant.
namespace art::names {

// Suits in suit order: 0 spade, 1 heart, 2 club, 3 diamond.
inline constexpr const char* kSuitSpade = "suitSpade";
inline constexpr const char* kSuitHeart = "suitHeart";
inline constexpr const char* kSuitClub = "suitClub";
inline constexpr const char* kSuitDiamond = "suitDiamond";
// The four-colour deck's club and diamond; its spade and heart are the usual ones.
inline constexpr const char* kSuitClubGreen = "suitClubGreen";
inline constexpr const char* kSuitDiamondBlue = "suitDiamondBlue";

// Cards.
inline constexpr const char* kCardBack = "cardBack";  // imgTop
inline constexpr const char* kCardBG = "CardBG";
inline constexpr const char* kSprWild = "sprWild";        // wild main-hand card, no large suit
inline constexpr const char* kWild = "Wild";              // wild multi-strike card, large suit shown
inline constexpr const char* kLittleWild = "LittleWild";  // wild small extra-hand card
inline constexpr const char* kHeld = "held";
inline constexpr const char* kPayRowHighlight = "payRowHighlight";
inline constexpr const char* kPayColumn = "payColumn";
inline constexpr const char* kHandFrame = "handFrame";
inline constexpr const char* kFreePass = "freePass";

// Table.
// The backgrounds and the shine are smooth, so they are drawn at half the size
// they are shown at and stretched.
inline constexpr const char* kTableBackground = "bgTable";
inline constexpr const char* kButtonGold = "btnGold";
inline constexpr const char* kButtonBlue = "btnBlue";
inline constexpr const char* kButtonGreen = "btnGreen";
inline constexpr const char* kButtonRed = "btnRed";
inline constexpr const char* kButtonBack = "btnBack";
inline constexpr const char* kButtonSettings = "btnSettings";
inline constexpr const char* kButtonClose = "btnClose";
inline constexpr const char* kButtonShop = "btnShopPlus";
inline constexpr const char* kRateStar = "rateStar";
inline constexpr const char* kPanel = "panelBG";
inline constexpr const char* kMask = "mask";
inline constexpr const char* kTableLogo = "imgLogo";
inline constexpr const char* kTableLogoShine = "imgLogo2";
inline constexpr const char* kWinRays = "winRays";
inline constexpr const char* kBannerBigWin = "bannerBigWin";
inline constexpr const char* kBannerHugeWin = "bannerHugeWin";
inline constexpr const char* kBannerMegaWin = "bannerMegaWin";

// Lobby.
inline constexpr const char* kLobbyBackground = "bgLobby";
inline constexpr const char* kTitleLogo = "titleLogo";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kCoinPlate = "coinPlate";
inline constexpr const char* kLevelBadge = "levelBadge";
inline constexpr const char* kExpBarFrame = "expBarFrame";
inline constexpr const char* kExpBarFill = "expBarFill";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kModeSingle = "modeSingle";
inline constexpr const char* kModeMulti = "modeMulti";
inline constexpr const char* kModeStrike = "modeStrike";
inline constexpr const char* kGameTile = "gameTile";
inline constexpr const char* kHolly = "holly";
inline constexpr const char* kSnowflake = "snowflake";
inline constexpr const char* kGarland = "garland";
inline constexpr const char* kToggleOn = "toggleOn";
inline constexpr const char* kToggleOff = "toggleOff";
inline constexpr const char* kArrowLeft = "arrowLeft";
inline constexpr const char* kArrowRight = "arrowRight";

// Bonuses.
inline constexpr const char* kGift = "gift";
inline constexpr const char* kDeals = "deals";
// The discs' quarters are these names followed by _0 ... _3.
inline constexpr const char* kWheelCollect = "wheelCollect";
inline constexpr const char* kWheelBonus = "wheelBonus";
inline constexpr const char* kWheelBet = "wheelBet";
inline constexpr const char* kWheelPointer = "wheelPointer";
inline constexpr const char* kTick = "tick";
inline constexpr const char* kCollectNormal = "collectNormal";
inline constexpr const char* kCollectOver = "collectOver";
inline constexpr const char* kBadge = "badge";
inline constexpr const char* kInfo = "info";

}  // namespace art::names

namespace art {

inline constexpr int kSuitCount = 4;

// The four suit pictures in suit order (the controller's `listCardTypeOf4`).
const std::vector<std::string>& SuitNames();
// The twelve court pictures in the card view's index order (the controller's `listCardIcon`).
const std::vector<std::string>& FaceIconNames();
// Where the court picture of a J, Q or K of a suit sits in FaceIconNames(); -1 for other ranks.
int FaceIconIndex(CardType rank, int suit);
// "faceKClub": the court picture of a rank and suit; empty for other ranks or suits.
std::string FaceIconName(CardType rank, int suit);

// The four-colour deck's pictures: its suit picture of a suit, and its court
// picture ("faceKClubFour" for the recoloured suits, the usual one otherwise).
const std::string& FourColourSuitName(int suit);
std::string FourColourFaceIconName(CardType rank, int suit);
// Whether the four-colour deck prints this suit in an ink of its own.
constexpr bool IsRecolouredSuit(int suit) { return suit == 2 || suit == 3; }

}  // namespace art
