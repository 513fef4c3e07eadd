#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace plat::sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Kept for the life of the connection; null when the SQL does not compile.
Statement Prepare(sqlite3* db, const char* sql);

// One execution of a prepared statement. Resets the statement when it ends,
// so no read transaction outlives the call and no binding leaks into the next.
class StatementRun {
public:
    explicit StatementRun(sqlite3_stmt* statement);
    ~StatementRun();
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

    StatementRun& Bind(int index, const std::string& text);
    StatementRun& Bind(int index, std::int32_t value);
    // SQLITE_ROW, SQLITE_DONE or the first error met (binding included).
    int Step();

    // SQLITE_INTEGER, SQLITE_TEXT, SQLITE_FLOAT, SQLITE_BLOB or SQLITE_NULL.
    int Type(int column) const;
    std::int64_t Int64(int column) const;
    std::string Text(int column) const;
    std::string ErrorMessage() const;

private:
    sqlite3_stmt* statement_;
    int bindResult_;
};

}  // namespace plat::sqlite
