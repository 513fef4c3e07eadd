/*
 * Sets up a headless run and moves it forward. The seed, clock, locale and output commands check
 * their arguments and then act at once, while wait and frames let simulated time pass, both
 * through the session's RunFrames. Frames stand for a fixed slice of simulated time, so a span of
 * seconds turns into the same number of frames however fast the machine is. Seed and locale act on
 * engine-wide state, not on the session.
 */
#include <cmath>
#include <optional>

#include "engine/services/Random.h"
#include "engine/ui/NumberFormat.h"
#include "platform/headless/DriverCommands.h"

namespace plat::driver_commands {
namespace {
using eng::ScriptArgs;
using eng::ScriptOutcome;

// A day of simulated time; a longer run is a typo, not a test (the clock command jumps days).
constexpr double kMostSeconds = 86400;
// 86400 s at 60 frames a second is 5184000 frames, so wait and frames share one upper limit.
constexpr std::int64_t kMostFrames = static_cast<std::int64_t>(kMostSeconds) * SimulatedClock::kFramesPerSecond;

// Whole frames for a span of simulated seconds; a part of a frame counts as one.
std::int64_t FramesFor(double seconds) {
    // 0.5 s is 30 frames and 0.51 s, at 30.6, is 31. The small step down keeps a product that
    // rounding left a hair above a whole number from gaining a frame, and 0 s still gives 0.
    return static_cast<std::int64_t>(std::ceil(seconds * SimulatedClock::kFramesPerSecond - 1e-6));
}

ScriptOutcome Seed(const ScriptArgs& a) {
    const auto seed = eng::Random::ParseSeed(a[0]);
    if (!seed) return ScriptOutcome::Error("seed must be a whole number of at least 0, not \"" + a[0] + "\"");
    eng::Random::Seed(*seed);
    return ScriptOutcome::Ok();
}

ScriptOutcome SetClock(ScriptSession& session, const ScriptArgs& a) {
    eng::DateTime now;
    // The date and the time are two arguments; From(0) gives both as the one text that Parse
    // reads.
    if (!eng::DateTime::Parse(a.From(0), now))
        return ScriptOutcome::Error("clock needs YYYY-MM-DD HH:MM:SS, not \"" + a.From(0) + "\"");
    session.clock().Set(now);
    return ScriptOutcome::Ok();
}

ScriptOutcome SetLocale(const ScriptArgs& a) {
    if (!eng::NumberFormat::SetLocale(a[0])) return ScriptOutcome::Error("unknown locale \"" + a[0] + "\"");
    return ScriptOutcome::Ok();
}

// The first scene goes live at once, before any frame, as it does when the program starts.
ScriptOutcome Start(ScriptSession& session) {
    auto& scenes = session.runtime().scenes();
    // LoadScene only leaves a pending load. Applying it here lets the next command find the
    // scene's objects without a frame in between.
    if (!scenes.LoadScene(0)) return ScriptOutcome::Error("there is no scene to start");
    scenes.ApplyPendingLoad();
    return ScriptOutcome::Ok();
}

// The output a phone or window would give, in pixels, with the bands its notch
// and home indicator cover; the game lays itself out for it from the next frame.
ScriptOutcome SetOutput(ScriptSession& session, const ScriptArgs& a) {
    constexpr std::int64_t kMostPixels = 16384;
    const auto width = a.Integer(0, 1, kMostPixels), height = a.Integer(1, 1, kMostPixels);
    if (!width || !height)
        return ScriptOutcome::Error("output needs WIDTH and HEIGHT in pixels from 1 to 16384, not \"" + a.From(0) + "\"");
    // A band left out counts as 0, so an output command without bands also clears those an earlier
    // one set.
    std::optional<std::int64_t> insets[2] = {0, 0};
    // Argument 2 goes to slot 0 and argument 3 to slot 1; the command's limit of four arguments
    // keeps the index inside the array. At height 1280 each band may be up to 640, so together
    // they cover no more than the whole height.
    for (std::size_t i = 2; i < a.size(); ++i) insets[i - 2] = a.Integer(i, 0, *height / 2);
    if (!insets[0] || !insets[1])
        return ScriptOutcome::Error("output's TOP and BOTTOM bands are pixels from 0 to half the height, not \"" +
                                    a.From(2) + "\"");
    // Nothing is changed until all the numbers have passed, so a refused command leaves the output
    // as it was.
    session.runtime().SetOutputSize(static_cast<int>(*width), static_cast<int>(*height));
    session.runtime().SetSafeInsets({static_cast<float>(*insets[0]), static_cast<float>(*insets[1])});
    return ScriptOutcome::Ok();
}

ScriptOutcome Wait(ScriptSession& session, const ScriptArgs& a) {
    auto seconds = a.Number(0);
    if (!seconds || *seconds < 0 || *seconds > kMostSeconds)
        return ScriptOutcome::Error("wait needs SECONDS from 0 to 86400, not \"" + a[0] + "\"");
    session.RunFrames(FramesFor(*seconds));
    return ScriptOutcome::Ok();
}

ScriptOutcome Frames(ScriptSession& session, const ScriptArgs& a) {
    auto count = a.Integer(0, 0, kMostFrames);
    if (!count)
        return ScriptOutcome::Error("frames needs a whole number from 0 to " + std::to_string(kMostFrames) + ", not \"" +
                                    a[0] + "\"");
    session.RunFrames(*count);
    return ScriptOutcome::Ok();
}
}  // namespace

// The argument counts given here are what the handlers rely on when they index their arguments
// without a check. Handlers that use the session hold a reference to it, so it has to outlive the
// table.
void AddRunCommands(CommandTable& table, ScriptSession& session) {
    table.push_back({"seed", "seed N", 1, 1, Seed, "start the random source again from N"});
    table.push_back({"clock", "clock YYYY-MM-DD HH:MM:SS", 2, 2, [&](const ScriptArgs& a) { return SetClock(session, a); },
                     "set the simulated local clock (it then moves 1/60 s a frame)"});
    table.push_back({"locale", "locale TAG", 1, 1, SetLocale,
                     "format numbers as the locale TAG does (en-US until set)"});
    table.push_back({"start", "start", 0, 0, [&](const ScriptArgs&) { return Start(session); },
                     "open the first scene, as the program does at its start"});
    table.push_back({"output", "output WIDTH HEIGHT [TOP BOTTOM]", 2, 4,
                     [&](const ScriptArgs& a) { return SetOutput(session, a); },
                     "draw to an output of WIDTH x HEIGHT pixels (720 x 1280 until set), TOP and BOTTOM pixels of it covered"});
    table.push_back({"wait", "wait SECONDS", 1, 1, [&](const ScriptArgs& a) { return Wait(session, a); },
                     "run the frames of SECONDS of simulated time"});
    table.push_back({"frames", "frames N", 1, 1, [&](const ScriptArgs& a) { return Frames(session, a); },
                     "run N frames of 1/60 s"});
    table.push_back({"quit", "quit", 0, 0, [](const ScriptArgs&) { return ScriptOutcome::Quit(); },
                     "end the script here with status 0"});
    table.push_back({"stats", "stats", 0, 0,
                     [&](const ScriptArgs&) { return ScriptOutcome::Ok({session.stats().TakeReport()}); },
                     "print frames=N cpuMeanMs=X cpuMaxMs=Y for the frames since the last stats"});
}

}  // namespace plat::driver_commands
