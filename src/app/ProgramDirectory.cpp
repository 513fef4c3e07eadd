/*
 * Follows the /proc/self/exe link to the program and takes its parent folder, with a failure
 * reported through the error code rather than thrown.
 */
#include "app/ProgramDirectory.h"

#include <system_error>

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}
