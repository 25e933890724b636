#pragma once
// The publisher routes' SQLite file: statements with bound values only. A file is kept in WAL
// mode and used through a connection per request, so reads run side by side and SQLite orders
// the writers; the in-memory store of a server without a data folder has one connection, which
// requests take in turn.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

class PublisherDatabase {
public:
    /// Connections open at once at most; a request past them waits for one.
    static constexpr std::size_t MaxConnections = 64;

    /// Opens (and creates, readable by the server's user alone) the file; empty: in memory.
    /// IOException naming the file when it cannot be opened or is not a database.
    explicit PublisherDatabase(const std::filesystem::path& path);
    ~PublisherDatabase();
    PublisherDatabase(const PublisherDatabase&) = delete;
    PublisherDatabase& operator=(const PublisherDatabase&) = delete;

    class Statement;
    class Transaction;

    /// One connection; one thread at a time (a lease's).
    class Connection {
    public:
        Connection(const std::string& label, bool inMemory);
        ~Connection();
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;

        void Execute(const char* sql);
        /// Rows changed by the last statement.
        int Changes() const;

    private:
        friend class PublisherDatabase;
        friend class Statement;
        friend class Transaction;
        [[noreturn]] void Fail(const std::string& what) const;

        sqlite3* _handle = nullptr;
        std::string _label;
    };

    /// A connection for its holder alone; given back when the lease goes, with a transaction it
    /// left open rolled back.
    class Lease {
    public:
        Lease(PublisherDatabase& db, std::unique_ptr<Connection> connection)
            : _db(&db), _connection(std::move(connection)) {}
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) noexcept = delete;
        ~Lease();
        Connection& operator*() const { return *_connection; }
        Connection* operator->() const { return _connection.get(); }

    private:
        PublisherDatabase* _db;
        std::unique_ptr<Connection> _connection;
    };
    /// Waits while MaxConnections (in memory: the one) are leased.
    Lease Acquire();

    /// One prepared statement; values bound in order from 1, columns read from 0.
    class Statement {
    public:
        Statement(Connection& db, const std::string& sql);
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
        Connection& _db;
        sqlite3_stmt* _statement = nullptr;
        int _bound = 0;
    };

    /// Takes the write lock at once (so no read inside it can go stale) and rolls back unless
    /// committed.
    class Transaction {
    public:
        explicit Transaction(Connection& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Connection& _db;
        bool _done = false;
    };

private:
    void GiveBack(std::unique_ptr<Connection> connection);

    std::string _label;
    bool _inMemory;
    std::size_t _limit;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<Connection>> _idle;
    std::size_t _open = 0;
};

}  // namespace Server
