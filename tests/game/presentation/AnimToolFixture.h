#pragma once
#include <algorithm>
#include <string>

#include "engine/UiTestFixture.h"
#include "engine/services/Random.h"
#include "game/presentation/AnimTool.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/AnimToolBuilder.h"

// A canvas with the built animation service and a sound manager whose
// clips are recorded. Set up (the mask hidden) before each test body.
class AnimToolFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng::Random::Seed(7);
        for (const char* clip : {"panelShow", "animCoin", "deal", "bigWin"})
            audio.device->files.insert(SoundManager::ClipPath(clip));
        AddRoot("SoundManager").AddComponent<SoundManager>();
        tool = &BuildAnimTool(canvas());
        Frames(1);
    }

    // Frames of exactly one counting step (0.02 s) each.
    void CountingSteps(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(0.02);
    }

    bool Played(const std::string& clip) const {
        const auto& clips = audio.device->clips;
        return std::any_of(clips.begin(), clips.end(),
                           [&](const auto& played) { return played.path == SoundManager::ClipPath(clip); });
    }

    InstalledAudio audio;
    AnimTool* tool = nullptr;
};
