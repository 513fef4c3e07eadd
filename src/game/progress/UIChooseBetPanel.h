#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/poker/BetLadder.h"
#include "game/cards/MyDelegate.h"

namespace eng {
class Button;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace eng

// The bet ladder: thirty fixed bets, the ones the player level unlocks, and
// the chosen one, which is the coins per credit of every machine; and the
// panel that lists the rungs, locked ones behind a lock.
class UIChooseBetPanel : public eng::Component {
public:
    // Rung texts stand this far apart, so moving the list up by a rung's
    // index times this brings that rung to the top of the view.
    static constexpr float kRungSpacing = 55;
    // Opening moves the list only for a chosen rung at least this many rungs
    // from the bottom and at most this many from the top of the ladder.
    static constexpr int kRungsFromEnds = 4;
    static constexpr const char* kUnlockTip = "YOU UNLOCKED NEW BET";
    static constexpr const char* kUnlocksAtTip = "UNLOCKS AT LEVEL ";

    UIChooseBetPanel() = default;
    // The single panel is made in its scene, never copied from a template.
    UIChooseBetPanel(const UIChooseBetPanel&) = delete;
    UIChooseBetPanel& operator=(const UIChooseBetPanel&) = delete;

    static eng::Ref<UIChooseBetPanel>& instance();
    eng::Ref<eng::SceneObject> transBetContent;  // its children are the rung texts, bottom rung first
    eng::Ref<eng::Button> btnChoose;             // its caption shows the chosen bet
    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<eng::Text>> txtBets;
    std::vector<std::int64_t> playerBetList;  // the unlocked rungs, bottom first
    MyDelegate<std::int64_t> del_updateChooseBet;
    // Raised when the player picks a rung, after del_updateChooseBet: the table redraws for it.
    MyDelegate<> del_onBetChosen;
    std::int64_t chooseBet = BetLadder::kStartBet;
    std::vector<std::int64_t> betData{BetLadder::kRungs.begin(), BetLadder::kRungs.end()};

    std::int64_t ChooseBet() const { return chooseBet; }
    void ShowPanel(bool isTrue);
    void ClosePanel();
    // A rung's button: chooses the rung at the text's place in the list.
    // Chooses the rung and closes the ladder.
    void OnBtnChooseBet(eng::Text& txtBet);
    // A tap on a rung still locked: a mini tip beside it names the level that unlocks it.
    void OnBtnLockedRung(eng::Text& txtBet);
    // The first player level at which the rung of that index (from 0) unlocks.
    static int UnlockLevel(int index);
    // Chooses the highest unlocked rung.
    void SetMaxBet();
    // Chooses the rung holding this bet, locked or not: a round paid at it goes on at it.
    // False, choosing nothing, when no rung holds it.
    bool ChooseRungOf(std::int64_t bet);
    // The bet offsetIndex rungs above the chosen one, held at the top rung.
    std::int64_t GetNextBet(int offsetIndex) const;
    bool CheckMaxBet() const;
    // How many unlocked rungs lie above the chosen one.
    int GetCurBetDisToMaxBet() const;
    void UpdateBtnShowBet(std::int64_t chooseBet);
    // Unlocks the rungs of the player's level (level 1 without a player).
    void UpdatePlayerBetList();
    // Unlocks the bottom rungs that a player of this level may bet, opening
    // their locks; rungs once opened stay open.
    void UpdatePlayerBetList(int playerLevel);
    void OnPlayerLevelUp();
    // A new rung every fourth level: floor(level / 4) + 1 rungs, at most all of them.
    static int UnlockedRungCount(int playerLevel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The first rung holding the chosen bet; -1 when none does.
    int CurBetIndex() const;
    eng::Text* RungText(int index) const;
    void PaintCurrentRung(bool chosen) const;
    void SubscribeToPlayer();
};
