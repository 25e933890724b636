#pragma once
// The publisher routes' SQLite file: statements with bound values only. A file is kept in WAL
// mode and used through a connection per request, so reads run side by side; writers take one
// lock of the process in turn (waiting on SQLite's own lock would poll it with growing sleeps).
// The in-memory store of a server without a data folder has one connection, which requests take
// in turn.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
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
        /// `writer` orders the writes of every connection of the database.
        Connection(const std::string& label, bool inMemory, std::mutex& writer);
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

        /// A statement of this text prepared before and not in use, or null.
        sqlite3_stmt* TakePrepared(const std::string& sql);
        /// Keeps a statement no longer in use for its next run, or finalizes it.
        void GiveBackPrepared(const std::string& sql, sqlite3_stmt* statement);

        sqlite3* _handle = nullptr;
        std::string _label;
        std::mutex& _writer;
        /// Statements by their text, ready to run again: a request's few statements would
        /// otherwise be parsed anew each time, much of it under the writer lock.
        std::map<std::string, sqlite3_stmt*, std::less<>> _prepared;
        /// A transaction holds the writer lock.
        bool _writing = false;
        /// The log has grown past its limit since the last checkpoint of this connection.
        bool _checkpointDue = false;
        void CheckpointIfDue();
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
        std::string _sql;
        sqlite3_stmt* _statement = nullptr;
        int _bound = 0;
    };

    /// Takes the write lock at once (so no read inside it can go stale) and rolls back unless
    /// committed. A statement that writes outside one takes the lock for its own step.
    class Transaction {
    public:
        explicit Transaction(Connection& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Connection& _db;
        std::unique_lock<std::mutex> _lock;
        bool _done = false;
    };

private:
    void GiveBack(std::unique_ptr<Connection> connection);

    std::string _label;
    bool _inMemory;
    std::size_t _limit;
    std::mutex _writer;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<Connection>> _idle;
    std::size_t _open = 0;
};

}  // namespace Server
