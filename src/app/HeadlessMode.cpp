/*
 * Runs a script in a HeadlessGame and returns the script's status, or 2 if the run is refused. The
 * data folder is locked before the game exists, and the lock passes to the settings store when
 * that is opened.
 */
#include "app/HeadlessMode.h"

#include <ostream>

#include "app/HeadlessGame.h"
#include "app/SettingsLocation.h"

namespace {
constexpr std::uint64_t kDefaultSeed = 0;
// As for bad arguments: the run never started.
constexpr int kRefused = 2;
}  // namespace

int RunHeadless(const CommandLine& line, const AudioRecorder& openRecorder, std::ostream& out, std::ostream& err) {
    if (line.recordAudio && !openRecorder) {
        err << "vpoker: this build cannot record the sound (--record-audio)" << std::endl;
        return kRefused;
    }
    auto lock = LockDataFolder(line.dataDir);
    if (const auto* refusal = std::get_if<std::string>(&lock)) {
        err << *refusal << std::endl;
        return kRefused;
    }
    bool cannotRecord = false;
    std::function<std::shared_ptr<eng::IAudioDevice>()> recorder;
    if (line.recordAudio)
        recorder = [&] {
            std::shared_ptr<eng::IAudioDevice> device = openRecorder(*line.recordAudio);
            // HeadlessGame replaces a null device without reporting it, so the failure is carried
            // out through this flag and checked once construction is done.
            cannotRecord = !device;
            return device;
        };
    HeadlessGame game({
        .openSettings = [&] {
            // Moves the lock out, so this may be called only once. The get cannot throw, as the
            // refusal text was ruled out above.
            return OpenSettingsStore(line.dataDir, std::get<std::unique_ptr<plat::DataFolderLock>>(std::move(lock)));
        },
        .config = line.config,
        .dataDir = line.dataDir,
        .seed = line.seed.value_or(kDefaultSeed),
        .developer = line.dev,
        .echoLog = line.log,
        .openAudio = recorder,
        .paceToWallClock = line.recordAudio.has_value(),
    });
    if (cannotRecord) {
        err << "cannot record the sound into " << line.recordAudio->string() << std::endl;
        return kRefused;
    }
    // Relies on CommandLine::Parse, which refuses --headless without a script.
    return game.driver().RunFile(*line.script, out, err);
}
