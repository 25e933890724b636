#pragma once
// A small SQLite file of the publisher's routes: statements with bound values only, one
// connection guarded by the caller's lock.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

class PublisherDatabase {
public:
    /// Opens (and creates, readable by the server's user alone) the file; empty: in memory.
    /// IOException naming the file when it cannot be opened or is not a database.
    explicit PublisherDatabase(const std::filesystem::path& path);
    ~PublisherDatabase();
    PublisherDatabase(const PublisherDatabase&) = delete;
    PublisherDatabase& operator=(const PublisherDatabase&) = delete;

    void Execute(const char* sql);

    /// One prepared statement; values bound in order from 1, columns read from 0.
    class Statement {
    public:
        Statement(PublisherDatabase& db, const std::string& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        Statement& Bind(const std::string& text);
        Statement& Bind(std::int64_t number);
        Statement& BindNull();
        /// True while a row is there.
        bool Step();
        /// Runs a statement that returns no rows.
        void Run();
        std::string Text(int column) const;
        std::int64_t Int(int column) const;
        bool IsNull(int column) const;

    private:
        PublisherDatabase& _db;
        sqlite3_stmt* _statement = nullptr;
        int _bound = 0;
    };

    /// Rows changed by the last statement.
    int Changes() const;

private:
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* _handle = nullptr;
    std::string _label;
};

}  // namespace Server
