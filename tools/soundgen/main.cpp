// Synthesizes every music track and clip the game asks for and writes them
// as Ogg Vorbis under <folder>/Sound/Bgm and <folder>/Sound/Clip.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Clips.h"
#include "Loudness.h"
#include "Music.h"
#include "OggWriter.h"
#include "game/presentation/SoundNames.h"

namespace {
using soundgen::Sound;
namespace names = sound::names;

// Music sits well below the clips so that every tap and win is heard over it.
constexpr double kMusicRmsDb = -28, kClipRmsDb = -20, kCeilingDb = -2;
constexpr float kMusicQuality = 0.3f, kClipQuality = 0.5f;
// A clip ends where it has fallen this far below its loudest moment.
constexpr double kTailDb = -45;
// Length of the fade TrimTail puts on the cut end, about 176 frames at 44,100 a second, so that
// the cut doesn't click.
constexpr double kTailFadeSeconds = 0.004;

using Recipe = std::function<Sound()>;

// The keys are strings, so names are matched by their text and not by pointer. The map is static
// because each Job keeps a pointer to a recipe inside it.
const std::map<std::string, Recipe>& MusicRecipes() {
    namespace m = soundgen::music;
    static const std::map<std::string, Recipe> recipes{{names::kLobby, m::Lobby},
                                                       {names::kMachineNormal, m::MachineNormal},
                                                       {names::kMachineMultiPlay, m::MachineMultiPlay},
                                                       {names::kMachineMultiStrike, m::MachineMultiStrike}};
    return recipes;
}

const std::map<std::string, Recipe>& ClipRecipes() {
    namespace c = soundgen::clips;
    // A recipe takes no arguments, so the four bet sounds wrap one function with their step fixed.
    // Like the music map, this one must outlive the jobs that point into it.
    static const std::map<std::string, Recipe> recipes{
        {names::kDeal, c::Deal},
        {names::kDealWin, c::DealWin},
        {names::kMultiPlayWin, c::MultiPlayWin},
        {names::kNextFree, c::NextFree},
        {names::kBet1, [] { return c::Bet(1); }},
        {names::kBet2, [] { return c::Bet(2); }},
        {names::kBet3, [] { return c::Bet(3); }},
        {names::kBet4, [] { return c::Bet(4); }},
        {names::kDing, c::Ding},
        {names::kGei, c::Gei},
        {names::kLevelUp, c::LevelUp},
        {names::kBtnLucky, c::BtnLucky},
        {names::kBtnMenu, c::BtnMenu},
        {names::kBigWin, c::BigWin},
        {names::kPanelShow, c::PanelShow},
        {names::kBtnClick, c::BtnClick},
        {names::kAnimCoin, c::AnimCoin},
        {names::kBtnCollect, c::BtnCollect},
        {names::kTelevisionSet, c::TelevisionSet},
        {names::kGU, c::GU},
        {names::kPanelShop, c::PanelShop},
        {names::kPa, c::Pa},
    };
    return recipes;
}

struct Job {
    std::string name;
    std::filesystem::path file;
    // Not owned: it points into one of the static recipe maps.
    const Recipe* recipe;
    bool isMusic;
};

// One job per name the game asks for; false when a name has no recipe.
bool CollectJobs(const std::filesystem::path& root, std::vector<Job>& jobs) {
    // A missing recipe clears this but doesn't end the loop, so one run names each gap.
    bool complete = true;
    auto add = [&](const auto& list, const std::map<std::string, Recipe>& recipes, const char* folder, bool isMusic) {
        for (const char* name : list) {
            const auto found = recipes.find(name);
            if (found == recipes.end()) {
                std::fprintf(stderr, "soundgen: no recipe for \"%s\"\n", name);
                complete = false;
                continue;
            }
            jobs.push_back({name, root / sound::FilePath(folder, name), &found->second, isMusic});
        }
    };
    // Jobs are handed out in list order, so adding the music first is what puts the long jobs at
    // the front.
    add(sound::kMusicNames, MusicRecipes(), sound::kMusicFolder, true);
    add(sound::kClipNames, ClipRecipes(), sound::kClipFolder, false);
    return complete;
}

// Turns one job into a file: synthesize, trim, level, write. It runs on several threads at once,
// each with a different job and its own Sound.
bool Make(const Job& job) {
    Sound sound = (*job.recipe)();
    // The threshold follows the clip's own peak: a peak of -6 dB gives -51 dB, an amplitude of
    // about 0.0028. Trimming comes before Normalize, whose RMS covers the whole sound, so a long
    // quiet tail would otherwise drag the level down and make the clip come out louder. Music is
    // left whole, since cutting its end would break the loop.
    if (!job.isMusic) sound.TrimTail(static_cast<float>(std::pow(10.0, (soundgen::PeakDb(sound) + kTailDb) / 20)), kTailFadeSeconds);
    soundgen::Normalize(sound, job.isMusic ? kMusicRmsDb : kClipRmsDb, kCeilingDb);
    std::error_code error;
    // The error is not examined here: a folder that could not be made shows up when WriteOgg
    // fails. Finding the folder already there, perhaps made by another worker, is no error.
    std::filesystem::create_directories(job.file.parent_path(), error);
    return soundgen::WriteOgg(sound, job.file.string(), job.isMusic ? kMusicQuality : kClipQuality);
}

// The longest jobs (the music) go first, so the threads finish together.
bool MakeAll(const std::vector<Job>& jobs) {
    // The shared counter gives each index to exactly one worker, and a worker stops at the first
    // index past the end.
    std::atomic<std::size_t> next{0};
    // Goes from true to false only, so no later success hides a failure. The remaining jobs still
    // run.
    std::atomic<bool> ok{true};
    // hardware_concurrency may return 0 when the count is unknown, which becomes one thread; a
    // machine with 16 gets four.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back([&] {
            for (std::size_t at = next++; at < jobs.size(); at = next++)
                if (!Make(jobs[at])) ok = false;
        });
    for (std::thread& worker : workers) worker.join();
    return ok;
}

// The list of files written, last: its presence tells the build all are there.
bool WriteManifest(const std::filesystem::path& path, const std::vector<Job>& jobs) {
    std::ofstream out(path);
    // Going up twice from FOLDER/Sound/manifest.txt gives FOLDER, so the entries are relative to
    // it, in the form Sound/Clip/deal.ogg.
    for (const Job& job : jobs) out << job.file.lexically_relative(path.parent_path().parent_path()).string() << '\n';
    // A failed open or write leaves the stream in a failed state, so one look at the end covers
    // both.
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen FOLDER  (writes FOLDER/%s and FOLDER/%s)\n", sound::kMusicFolder,
                     sound::kClipFolder);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path root = argv[1];
    std::vector<Job> jobs;
    // The order matters: a missing recipe stops the run before anything is synthesized, and a
    // failed sound stops it before the manifest is written. The manifest also needs the Sound
    // folder, which Make creates.
    if (!CollectJobs(root, jobs) || !MakeAll(jobs)) return 1;
    const std::filesystem::path manifest = root / "Sound" / "manifest.txt";
    if (!WriteManifest(manifest, jobs)) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", manifest.string().c_str());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("soundgen: %zu sounds in %.1f s\n", jobs.size(), took.count());
    return 0;
}
