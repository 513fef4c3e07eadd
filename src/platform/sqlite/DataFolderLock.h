#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace plat {

// One copy of the game per data folder: a lock on a file inside it, held for
// as long as this object lives and let go by the system when the process ends
// in any way, a kill included.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "settings.lock";

    // The lock, or the one line to tell the player why the game stops. A
    // folder where no lock file can be made gives an unheld lock: the settings
    // store reports that folder itself.
    static std::variant<std::unique_ptr<DataFolderLock>, std::string> Take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;  // -1 when nothing is held
};

}  // namespace plat
