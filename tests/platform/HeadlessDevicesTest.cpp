/*
 * Drives the headless audio device and platform and reads what they did from the shared
 * StateReport. Each test keeps its device or platform in an inner scope, because the values must
 * leave the report when their owner is destroyed; StateValue checks that after the scope has
 * ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Runtime.h"
#include "engine/services/StateReport.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempFolder.h"

using ::testing::Contains;
using ::testing::Pair;

namespace {

// "(absent)" keeps a key that is not reported apart from one reported as empty: after StopMusic
// "music" is "", after the device is gone it is "(absent)".
std::string StateValue(const std::string& key) {
    for (auto& [k, v] : eng::StateReport::Values())
        if (k == key) return v;
    return "(absent)";
}

TEST(HeadlessAudioDevice, LoadsFilesThatExistAndShowsWhatWouldBeHeard) {
    const testsupport::TempFolder dir("headless-audio");
    std::ofstream(dir / "bg_lobby.ogg") << "not decoded headless";
    std::ofstream(dir / "deal.wav") << "not decoded headless";
    {
        plat::HeadlessAudioDevice audio;
        EXPECT_EQ(audio.Load((dir / "missing.ogg").string()), nullptr);
        EXPECT_EQ(audio.Load(dir.path().string()), nullptr);
        const auto music = audio.Load((dir / "bg_lobby.ogg").string());
        const auto deal = audio.Load((dir / "deal.wav").string());
        ASSERT_TRUE(music && deal);

        audio.PlayMusic(music, true);
        EXPECT_TRUE(audio.IsMusicPlaying());
        EXPECT_EQ(StateValue("music"), "bg_lobby");
        audio.SetMusicVolume(0.3f);
        EXPECT_EQ(StateValue("musicVolume"), "0.300");
        audio.StopMusic();
        EXPECT_EQ(StateValue("music"), "");

        // A muted clip leaves no trace, so lastClip is still empty. The same call after unmuting
        // sets it to the file's name without folder and extension.
        audio.SetClipMute(true);
        audio.PlayClip(deal, 1);
        EXPECT_EQ(StateValue("lastClip"), "");
        audio.SetClipMute(false);
        audio.PlayClip(deal, 1);
        EXPECT_EQ(StateValue("lastClip"), "deal");
    }
    EXPECT_EQ(StateValue("music"), "(absent)");
}

TEST(HeadlessPlatform, KeepsTheUrlItWasAskedToOpenInsteadOfOpeningIt) {
    eng::Runtime runtime;
    {
        plat::HeadlessPlatform platform(runtime);
        EXPECT_TRUE(platform.OpenURL("market://details?id=vpoker"));
        EXPECT_THAT(eng::StateReport::Values(), Contains(Pair("openedUrl", "market://details?id=vpoker")));
    }
    EXPECT_EQ(StateValue("openedUrl"), "(absent)");
}

}  // namespace
