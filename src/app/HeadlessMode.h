#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "engine/services/Audio.h"

// A sound device that records a run into a file; null when it cannot.
using AudioRecorder = std::function<std::shared_ptr<eng::IAudioDevice>(const std::filesystem::path& file)>;

// `vpoker --headless --script FILE`: the game without a window, frame by
// frame on a simulated clock, driven by the script. Without --data-dir the
// settings live in memory, so a script never touches a player's data; without
// --seed the random source starts from seed 0, so every run is the same.
// --record-audio needs openRecorder.
int RunHeadless(const CommandLine& line, const AudioRecorder& openRecorder, std::ostream& out, std::ostream& err);
