/*
 * Renames a damaged database and its SQLite companions to a time-stamped name that is still free.
 * The database goes first and its companions follow under the same new name, so the set stays
 * together.
 */
#include "platform/sqlite/MoveAside.h"

#include <ctime>
#include <string>

namespace plat {
namespace fs = std::filesystem;

namespace {

// The files SQLite may keep next to a database; they belong to it and must
// not be picked up by a fresh database at the same path.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string UtcStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The sample text only sizes the buffer: 16 characters and the closing NUL.
    char text[sizeof "20261222T211500Z"];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path FreeAsideName(const fs::path& file, std::chrono::system_clock::time_point when) {
    const fs::path base = AsideName(file, when);
    fs::path candidate = base;
    std::error_code ignored;
    // Counting starts at 2 because the plain name is the first copy. An error from exists reads as
    // "not there" and ends the search.
    for (int copy = 2; fs::exists(candidate, ignored); ++copy) {
        candidate = WithSuffix(base, "-");
        candidate += std::to_string(copy);
    }
    return candidate;
}

}  // namespace

fs::path AsideName(const fs::path& file, std::chrono::system_clock::time_point when) {
    fs::path aside = WithSuffix(file, ".corrupt-");
    aside += UtcStamp(when);
    return aside;
}

fs::path MoveAside(const fs::path& file, std::chrono::system_clock::time_point when, std::error_code& error) {
    const fs::path aside = FreeAsideName(file, when);
    fs::rename(file, aside, error);
    for (const char* suffix : kCompanionSuffixes) {
        // The first failed rename stops the rest, so the returned path is where the file went only
        // when error is clear.
        if (error) break;
        const fs::path companion = WithSuffix(file, suffix);
        std::error_code ignored;
        if (fs::exists(companion, ignored)) fs::rename(companion, WithSuffix(aside, suffix), error);
    }
    return aside;
}

}  // namespace plat
