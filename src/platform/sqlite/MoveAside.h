#pragma once
#include <chrono>
#include <filesystem>
#include <system_error>

namespace plat {

// Where a damaged file is kept: its name plus ".corrupt-" plus the UTC time,
// e.g. settings.db.corrupt-20261222T211500Z.
std::filesystem::path AsideName(const std::filesystem::path& file, std::chrono::system_clock::time_point when);

// Renames the file, and the journal files SQLite keeps beside it, to the aside
// name (with "-2", "-3"... when that name is taken, so no earlier copy is
// overwritten). Returns where the file went; on failure sets `error`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point when,
                                std::error_code& error);

}  // namespace plat
