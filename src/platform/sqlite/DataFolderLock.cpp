/*
 * Guards a data folder with an exclusive flock on a file inside it, held through an open
 * descriptor. Attempt does the work for both Take and TryAgain; its false means that another copy
 * holds the lock, while other failures count as an answer and are told apart by state_ and
 * problem_.
 */
#include "platform/sqlite/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace plat {
namespace {

bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

std::string Reason(const std::string& what, int error) {
    return what + ": " + std::error_code(error, std::generic_category()).message();
}

}  // namespace

std::variant<std::unique_ptr<DataFolderLock>, std::string> DataFolderLock::Take(const std::filesystem::path& folder) {
    std::unique_ptr<DataFolderLock> lock(new DataFolderLock(folder));
    if (!lock->Attempt()) return "Another copy of the game is using the data folder " + folder.string() + "; close it first.";
    return lock;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

void DataFolderLock::TryAgain() {
    if (state_ != State::WaitsForRoom) return;
    if (Attempt()) return;
    state_ = State::Unusable;
    problem_ = "another copy of the game took the data folder meanwhile";
}

bool DataFolderLock::Attempt() {
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    const std::filesystem::path file = folder_ / kFileName;
    // Close-on-exec keeps a program started by the game from inheriting the descriptor and with it
    // the lock.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // Without its folder the file is missing: the folder's own failure is the reason.
        const int why = errno == ENOENT && made ? made.value() : errno;
        // On a full disk the folder fails with ENOSPC and open with ENOENT; taking the folder's
        // error makes this WaitsForRoom, not Unusable.
        state_ = NoRoom(why) ? State::WaitsForRoom : State::Unusable;
        problem_ = Reason("cannot make " + file.string(), why);
        return true;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        state_ = State::Held;
        problem_.clear();
        return true;
    }
    // Saved first, because close may overwrite errno.
    const int why = errno;
    close(descriptor);
    if (why == EWOULDBLOCK) return false;
    state_ = State::Unusable;
    problem_ = Reason("cannot lock " + file.string(), why);
    return true;
}

}  // namespace plat
