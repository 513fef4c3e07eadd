#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ProgramRun.h"

namespace {

// Leaving a table sounds the back clip from two places in one frame; the
// timed bonus and a 25-hand win lay their clips over the music.
const char* const kSession = R"(clear-settings
seed 7
start
wait 5
tap UITimeCollect/btnCollect
wait 3
expect-state coins 22000
tap btnMultiPlay
wait 1.5
tap objMultiPlayBG/MULTIPLAY_JACKES_OR_BETTER
wait 3
force A A A K K
tap MachineMultiPlay/btnDeal
wait 1
force off
key 1
key 2
key 3
key 4
key 5
tap MachineMultiPlay/btnDeal
wait 10
expect-state coins 42000
tap btnWinCollect
wait 1.5
tap btnBack
wait 3
expect-state screen list
)";

std::vector<float> ReadFloats(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// The session runs in real time through the window's own mixer, recorded by
// SDL's disk audio driver.
TEST(RecordedMix, ASessionOfLoudMomentsPeaksAtMinusOneDbfsAtMost) {
    const auto dir = ProgramRun::Folder() / "mix";
    std::filesystem::remove_all(dir);
    const auto recording = dir / "mix.f32";
    std::filesystem::create_directories(dir);
    const ProgramRun run = ProgramRun::Of({"--headless", "--dev", "--script", ProgramRun::Script("mix.vps", kSession),
                                          "--data-dir", (dir / "data").string(), "--record-audio", recording.string()});
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    const std::vector<float> samples = ReadFloats(recording);
    constexpr double kStereoRate = 2 * 44100.0;
    EXPECT_GT(samples.size() / kStereoRate, 25.0) << "the recording is shorter than the session";
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(20 * std::log10(peak), -1.0);
    EXPECT_GT(peak, 0.5f) << "the session was too quiet to tell anything";
    std::filesystem::remove_all(dir);
}

}  // namespace
