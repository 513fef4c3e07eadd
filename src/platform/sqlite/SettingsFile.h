#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "platform/sqlite/SqliteHandles.h"

namespace plat {

// Stamped into every settings file ("VPKR"), so another program's database is
// recognised as not ours.
inline constexpr std::int32_t kSettingsApplicationId = 0x56504B52;

// An open settings database of this game with its statements prepared.
// Statements come after the connection so they are finalized first.
struct SettingsFile {
    sqlite::Db db;
    sqlite::Statement select;     // ?1 key -> value
    sqlite::Statement upsert;     // ?1 key, ?2 value
    sqlite::Statement remove;     // ?1 key
    sqlite::Statement removeAll;
};

struct OpenError {
    enum class Kind {
        Damaged,     // not a readable settings file of this game: move it aside
        Unavailable  // the file may be fine but cannot be used now: leave it be
    };
    Kind kind;
    std::string reason;
};

// Opens the file, creating it (and its folder) when missing, and checks that it
// is one of ours and intact before anything is written to it. A lock another
// program holds is waited for up to busyTimeoutMs.
std::variant<SettingsFile, OpenError> OpenSettingsFile(const std::filesystem::path& file, int busyTimeoutMs);

}  // namespace plat
