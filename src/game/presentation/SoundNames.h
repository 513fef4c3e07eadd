#pragma once
#include <array>
#include <string>
#include <string_view>

// The names the game asks the sound manager for, in one place: the call
// sites, the list loaded before the lobby opens and the synthesizer that
// writes the files all take them from here. A name is a file's stem: every
// clip lies in the one clip folder, every track in the music folder.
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
inline constexpr const char* kBet1 = "bet1";  // hand-count button, one per step
inline constexpr const char* kBet2 = "bet2";
inline constexpr const char* kBet3 = "bet3";
inline constexpr const char* kBet4 = "bet4";
inline constexpr const char* kDing = "ding";  // pointer over a card
inline constexpr const char* kGei = "gei";    // card turn

// Lobby and panels.
inline constexpr const char* kLevelUp = "levelUp";
inline constexpr const char* kBtnLucky = "btnLucky";  // mode, game and back buttons
inline constexpr const char* kBtnMenu = "btnMenu";    // refused back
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

// The one place a sound's file is named: "Sound/Clip/deal.ogg", among the game's own files.
inline std::string FilePath(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + kFileExtension;
}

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
