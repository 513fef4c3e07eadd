/*
 * Supplies the SDL window and sound recorder as backends and passes them, with the arguments, to
 * the RunProgram overload that does the work.
 */
#include "app/Program.h"
#include "app/WindowMode.h"
#include "platform/sdl/SdlAudioDevice.h"

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ProgramBackends desktop{
        .runWindow = RunWindow,
        .openRecorder = [](const std::filesystem::path& file) -> std::shared_ptr<eng::IAudioDevice> {
            return plat::SdlAudioDevice::OpenRecorder(file.string());
        },
    };
    return RunProgram(args, out, err, desktop);
}
