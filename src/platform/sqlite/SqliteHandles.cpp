/*
 * Ties SQLite connections and statements to owning handles, and each execution of a statement to a
 * StatementRun. A run goes in order: Bind the parameters, Step, then read the columns of the
 * current row before the run ends.
 */
#include "platform/sqlite/SqliteHandles.h"

#include <sqlite3.h>

namespace plat::sqlite {

void CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the statement null, and the reason can be read from the connection.
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

StatementRun::StatementRun(sqlite3_stmt* statement) : statement_(statement), bindResult_(SQLITE_OK) {}

StatementRun::~StatementRun() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

StatementRun& StatementRun::Bind(int index, const std::string& text) {
    // The first binding error sticks: later Binds are skipped and Step returns it without running
    // the statement.
    if (bindResult_ == SQLITE_OK) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive
        // this call.
        bindResult_ = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return *this;
}

StatementRun& StatementRun::Bind(int index, std::int32_t value) {
    if (bindResult_ == SQLITE_OK) bindResult_ = sqlite3_bind_int(statement_, index, value);
    return *this;
}

int StatementRun::Step() { return bindResult_ == SQLITE_OK ? sqlite3_step(statement_) : bindResult_; }

int StatementRun::Type(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t StatementRun::Int64(int column) const { return sqlite3_column_int64(statement_, column); }

std::string StatementRun::Text(int column) const {
    // Sized by byte count: a text may hold NUL bytes.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked after sqlite3_column_text, which may convert the value and so change its byte count.
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

std::string StatementRun::ErrorMessage() const { return sqlite3_errmsg(sqlite3_db_handle(statement_)); }

}  // namespace plat::sqlite
