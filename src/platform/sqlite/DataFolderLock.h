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

    enum class State {
        Held,
        WaitsForRoom,  // the disk had no room for the folder or the lock file: TryAgain later
        Unusable       // no lock can be had (a folder in its place, no permission, no locks)
    };

    // The lock, also when it cannot be held (see state()), or the one line to
    // tell the player why the game stops: another copy holds it.
    static std::variant<std::unique_ptr<DataFolderLock>, std::string> Take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why it is not held; empty while it is.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& folder() const { return folder_; }

    // For a lock that waits for room: another attempt. Another copy that took
    // the folder meanwhile makes it Unusable for good.
    void TryAgain();

private:
    explicit DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // False when another copy holds it.
    bool Attempt();

    std::filesystem::path folder_;
    int descriptor_ = -1;  // while held
    State state_ = State::Unusable;
    std::string problem_;
};

}  // namespace plat
