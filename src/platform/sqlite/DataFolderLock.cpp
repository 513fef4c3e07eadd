/*
 * Takes an exclusive, non-blocking flock on a file in the data folder and ties it to the life of a
 * descriptor, which the destructor closes to release it.
 */
#include "platform/sqlite/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace plat {

std::variant<std::unique_ptr<DataFolderLock>, std::string> DataFolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
    // Saved before close, which may overwrite errno. Only EWOULDBLOCK means another holder; other
    // failures give an unheld lock.
    const int why = errno;
    close(descriptor);
    if (why != EWOULDBLOCK) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    return "Another copy of the game is using the data folder " + folder.string() + "; close it first.";
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace plat
