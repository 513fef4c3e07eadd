#pragma once
#include <array>

// The names the game asks the sound manager for, in one place: the call
// sites, the list loaded before the lobby opens and the synthesizer that
// writes the files all take them from here. A name may hold a sub-folder.
namespace sound::names {

// Music.
inline constexpr const char* kLobby = "lobby";
inline constexpr const char* kMachineNormal = "machineNormal";
inline constexpr const char* kMachineMultiPlay = "machineMultiPlay";
inline constexpr const char* kMachineMultiStrike = "machineMultiStrike";

// Table.
inline constexpr const char* kDeal = "deal";  // machine buttons, closing a tip or win panel
inline constexpr const char* kDealWin = "dealWin";
inline constexpr const char* kMultiPlayWin = "multiPlayWin";
inline constexpr const char* kNextFree = "nextFree";
inline constexpr const char* kBet1 = "Clip/bet1";  // hand-count button, one per step
inline constexpr const char* kBet2 = "Clip/bet2";
inline constexpr const char* kBet3 = "Clip/bet3";
inline constexpr const char* kBet4 = "Clip/bet4";
inline constexpr const char* kDing = "ding";  // pointer over a card
inline constexpr const char* kGei = "gei";    // card turn

// Lobby and panels.
inline constexpr const char* kLevelUp = "levelUp";
inline constexpr const char* kBtnLucky = "Clip/btnLucky";  // mode, game and back buttons
inline constexpr const char* kBtnMenu = "Clip/btnMenu";    // refused back
inline constexpr const char* kBigWin = "bigWin";
inline constexpr const char* kPanelShow = "panelShow";
inline constexpr const char* kBtnClick = "btnClick";
inline constexpr const char* kAnimCoin = "animCoin";

// Bonuses, store and rating.
inline constexpr const char* kBtnCollect = "btnCollect";
inline constexpr const char* kTelevisionSet = "TelevisionSet";
inline constexpr const char* kGU = "GU";  // bonus wheel ratchet
inline constexpr const char* kPanelShop = "panelShop";
inline constexpr const char* kPa = "pa";  // rate dialog

}  // namespace sound::names

namespace sound {

// Where the files lie, below the program's folder, and their kind.
inline constexpr const char* kMusicFolder = "Sound/Bgm";
inline constexpr const char* kClipFolder = "Sound/Clip";
inline constexpr const char* kFileExtension = ".ogg";

inline constexpr std::array<const char*, 4> kMusicNames{names::kLobby, names::kMachineNormal,
                                                        names::kMachineMultiPlay, names::kMachineMultiStrike};

inline constexpr std::array<const char*, 4> kBetClips{names::kBet1, names::kBet2, names::kBet3, names::kBet4};

inline constexpr std::array<const char*, 22> kClipNames{
    names::kDeal,       names::kDealWin,       names::kMultiPlayWin, names::kNextFree,  names::kBet1,
    names::kBet2,       names::kBet3,          names::kBet4,         names::kDing,      names::kGei,
    names::kLevelUp,    names::kBtnLucky,      names::kBtnMenu,      names::kBigWin,    names::kPanelShow,
    names::kBtnClick,   names::kAnimCoin,      names::kBtnCollect,   names::kTelevisionSet, names::kGU,
    names::kPanelShop,  names::kPa,
};

}  // namespace sound
