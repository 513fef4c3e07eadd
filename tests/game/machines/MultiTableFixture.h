#pragma once
// The poker table with a game opened in one of the multi modes, the clips
// those machines play, and the cards written the way players write them.
#include <string>
#include <string_view>

#include "game/machines/EvalTable.h"
#include "game/presentation/TipPanel.h"
#include "game/machines/TableFixture.h"

template <class Machine>
class MultiTableFixture : public TableFixture {
protected:
    static constexpr int kRoundCost = 100;  // the chosen bet per hand or level

    void SetUp() override {
        TableFixture::SetUp();
        for (const char* clip : {"multiPlayWin", "nextFree", "bet1", "bet2", "bet3", "bet4"})
            audio.device->files.insert(SoundManager::ClipPath(clip));
        multi = runtime.scenes().FindObjectOfType<Machine>(true);
    }

    void OpenGame(LevelScene level, PlayMode mode) {
        ctrl->ResetMachine(level, mode);
        RunSeconds(kOpeningSeconds);
    }

    // Steps frames until the condition holds; how many it took (-1: not within limit).
    template <class Condition>
    int FramesUntil(Condition condition, int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            Frames(1);
            if (condition()) return frames;
        }
        return -1;
    }
    int FramesUntil(DealState state, int limit = 600) {
        return FramesUntil([&] { return ctrl->dealState == state; }, limit);
    }

    bool BigWinShown() { return Object("winPanel").activeSelf(); }
    static CardPtr Card(std::string_view text) { return EvalTable::Card(text); }

    Machine* multi = nullptr;
};
