#pragma once
// A small wrapper of one SQLite database of the server: statements with bound values (never text
// pasted into SQL), transactions that roll back unless committed, failures as IOException.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Errors.h"

namespace Server::Detail {

struct SqliteDatabase {
    sqlite3* handle = nullptr;
    std::string label;

    ~SqliteDatabase() {
        if (handle) sqlite3_close_v2(handle);
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw Platform::IOException("The backend database '" + label + "' failed to " + what + ": " +
                                    (handle ? sqlite3_errmsg(handle) : "out of memory") + ".");
    }
    /// Makes the file at `label` readable and writable by the server's user alone (an older one
    /// tightened) before SQLite opens it, since its journals take the file's mode.
    void CreateOwnerOnly() const {
        int fd = ::open(label.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::fchmod(fd, 0600) != 0) {
            int error = errno;
            if (fd >= 0) ::close(fd);
            throw Platform::IOException("Cannot create the backend database '" + label + "': " + std::strerror(error) + ".");
        }
        ::close(fd);
    }
    void Execute(const char* sql) {
        if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("run a statement");
    }

    /// One prepared statement; values bound in order from 1.
    class Statement {
    public:
        Statement(SqliteDatabase& db, const char* sql) : _db(db) {
            if (sqlite3_prepare_v2(db.handle, sql, -1, &_statement, nullptr) != SQLITE_OK) db.Fail("prepare a statement");
        }
        ~Statement() { sqlite3_finalize(_statement); }
        Statement& Bind(const std::string& text) {
            sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Statement& BindNullable(const std::string& text) {
            if (text.empty()) {
                sqlite3_bind_null(_statement, ++_bound);
                return *this;
            }
            return Bind(text);
        }
        /// NULL for none, so "COALESCE(?, column)" keeps the column.
        Statement& Bind(const std::optional<std::string>& text) {
            if (!text) {
                sqlite3_bind_null(_statement, ++_bound);
                return *this;
            }
            return Bind(*text);
        }
        Statement& Bind(std::int64_t value) {
            sqlite3_bind_int64(_statement, ++_bound, value);
            return *this;
        }
        /// Ready to run again with new values.
        void Reset() {
            sqlite3_reset(_statement);
            sqlite3_clear_bindings(_statement);
            _bound = 0;
        }
        /// True while a row is there.
        bool Step() {
            int result = sqlite3_step(_statement);
            if (result == SQLITE_ROW) return true;
            if (result != SQLITE_DONE) _db.Fail("read or write");
            return false;
        }
        void Run() { Step(); }
        /// Rows the last write changed.
        std::size_t Changes() const { return static_cast<std::size_t>(sqlite3_changes(_db.handle)); }
        std::string Text(int column) const {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
            return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
        }
        std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
        /// For "SELECT COUNT(*) ... WHERE x = ?": whether a row matches `value`.
        bool Counts(const std::string& value) {
            Bind(value);
            return Step() && Integer(0) > 0;
        }

    private:
        SqliteDatabase& _db;
        sqlite3_stmt* _statement = nullptr;
        int _bound = 0;
    };

    /// Commits at Commit, rolls back when left without it (an error on the way).
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& db) : _db(db) { db.Execute("BEGIN"); }
        ~Transaction() {
            if (!_done) sqlite3_exec(_db.handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        void Commit() {
            _db.Execute("COMMIT");
            _done = true;
        }

    private:
        SqliteDatabase& _db;
        bool _done = false;
    };
};

}  // namespace Server::Detail
