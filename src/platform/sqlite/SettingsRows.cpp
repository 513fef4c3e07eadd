/*
 * Turns rows of the settings table into typed values, and reads the whole table either over an
 * open connection or from a file that must stay untouched. The second path opens its own
 * short-lived connection, checks the application id, then runs the same row loop. A value of
 * another kind becomes an UnreadableSetting that describes it, so one odd row does not cost the
 * others.
 */
#include "platform/sqlite/SettingsRows.h"

#include <sqlite3.h>

#include <cstdint>

#include "platform/sqlite/SettingsFile.h"

namespace plat {

eng::SettingValue ValueOf(const sqlite::StatementRun& row) {
    switch (row.Type(0)) {
        case SQLITE_TEXT:
            return row.Text(0);
        case SQLITE_INTEGER: {
            const std::int64_t wide = row.Int64(0);
            // 2147483648 is one past INT32_MAX, so it comes back as unreadable "2147483648"
            // instead of being narrowed to a wrong number.
            if (wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<std::int32_t>(wide);
            return eng::UnreadableSetting{std::to_string(wide)};
        }
        case SQLITE_BLOB:
            return eng::UnreadableSetting{"(" + std::to_string(row.Text(0).size()) + " bytes of binary data)"};
        case SQLITE_NULL:
            return eng::UnreadableSetting{"(no value)"};
        default:
            return eng::UnreadableSetting{row.Text(0)};
    }
}

std::optional<SettingsRows> ReadRows(sqlite3* db) {
    // The value comes first because ValueOf reads column 0.
    const sqlite::Statement statement = sqlite::Prepare(db, "SELECT value, key FROM settings");
    if (!statement) return std::nullopt;
    sqlite::StatementRun run(statement.get());
    SettingsRows rows;
    int result = SQLITE_OK;
    while ((result = run.Step()) == SQLITE_ROW) rows.emplace(run.Text(1), ValueOf(run));
    // An error part way drops the rows gathered so far, so a partial table is not taken for the
    // whole.
    if (result != SQLITE_DONE) return std::nullopt;
    return rows;
}

namespace {

// A file name as an SQLite URI path: only the characters a URI gives a meaning to are escaped.
std::string UriPath(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            // '?' is 0x3F and becomes "%3F"; left bare it would end the path and start the URI's
            // parameters.
            uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool IsOurs(sqlite3* db) {
    const sqlite::Statement statement = sqlite::Prepare(db, "PRAGMA application_id");
    if (!statement) return false;
    sqlite::StatementRun run(statement.get());
    return run.Step() == SQLITE_ROW && run.Int64(0) == kSettingsApplicationId;
}

}  // namespace

SettingsRows ReadWithoutWriting(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(UriPath(file).c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the result
    // is checked.
    const sqlite::Db db(handle);
    if (opened != SQLITE_OK || !IsOurs(db.get())) return {};
    return ReadRows(db.get()).value_or(SettingsRows{});
}

}  // namespace plat
