/*
 * Finds program files and fonts on disk from two directories given at construction; the program
 * directory is made absolute then, so a later change of working directory does not move it.
 */
#include "platform/files/DesktopAssets.h"

#include <system_error>

#include "platform/files/FileBytes.h"

namespace plat {
namespace {
// An empty path means the current directory. On an error the path comes back unchanged instead of
// throwing.
std::filesystem::path Absolute(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::path absolute =
        directory.empty() ? std::filesystem::current_path(error) : std::filesystem::absolute(directory, error);
    return error ? directory : absolute;
}
}  // namespace

DesktopAssets::DesktopAssets(const std::filesystem::path& programDirectory, std::filesystem::path fontDirectory)
    : programDirectory_(Absolute(programDirectory)), fontDirectory_(std::move(fontDirectory)) {}

eng::AssetBytes DesktopAssets::ReadFont(eng::FontStyle style) const {
    return ReadFileBytes(fontDirectory_ / FontFileName(style));
}

std::string DesktopAssets::FilePath(const std::string& relative) const {
    return (programDirectory_ / relative).string();
}

}  // namespace plat
