#include "server/PublisherDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"

namespace Server {

namespace {

/// Pages in the write-ahead log past which it is copied back into the database.
constexpr int CheckpointPages = 1000;

}  // namespace

PublisherDatabase::Connection::Connection(const std::string& label, bool inMemory, std::mutex& writer)
    : _label(label), _writer(writer) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (inMemory ? SQLITE_OPEN_FULLMUTEX : SQLITE_OPEN_NOMUTEX);
    if (sqlite3_open_v2(_label.c_str(), &_handle, flags, nullptr) != SQLITE_OK) Fail("open");
    sqlite3_busy_timeout(_handle, 5000);
    // In place of SQLite's own checkpoint inside the commit: it syncs the files, which would
    // keep every other writer waiting; it runs once the writer lock is given back.
    sqlite3_wal_hook(
        _handle,
        [](void* self, sqlite3*, const char*, int pages) {
            if (pages >= CheckpointPages) static_cast<Connection*>(self)->_checkpointDue = true;
            return SQLITE_OK;
        },
        this);
}

void PublisherDatabase::Connection::CheckpointIfDue() {
    if (!_checkpointDue) return;
    _checkpointDue = false;
    // Passive: it copies what no reader still needs and waits for nobody; a failure leaves the
    // log to the next one.
    sqlite3_wal_checkpoint_v2(_handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

PublisherDatabase::Connection::~Connection() {
    for (auto& [sql, statement] : _prepared) sqlite3_finalize(statement);
    if (_handle) sqlite3_close_v2(_handle);
}

sqlite3_stmt* PublisherDatabase::Connection::TakePrepared(const std::string& sql) {
    auto found = _prepared.find(sql);
    if (found == _prepared.end()) return nullptr;
    auto* statement = found->second;
    _prepared.erase(found);
    return statement;
}

void PublisherDatabase::Connection::GiveBackPrepared(const std::string& sql, sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // The routes run a few dozen texts; lists of ids make more, which are not kept.
    constexpr std::size_t MaxPrepared = 128;
    if (_prepared.size() >= MaxPrepared || !_prepared.emplace(sql, statement).second) sqlite3_finalize(statement);
}

void PublisherDatabase::Connection::Fail(const std::string& what) const {
    throw Platform::IOException("The publisher database '" + _label + "' failed to " + what + ": " +
                                (_handle ? sqlite3_errmsg(_handle) : "out of memory") + ".");
}

void PublisherDatabase::Connection::Execute(const char* sql) {
    if (sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("run a statement");
}

int PublisherDatabase::Connection::Changes() const { return sqlite3_changes(_handle); }

PublisherDatabase::PublisherDatabase(const std::filesystem::path& path)
    : _label(path.empty() ? std::string(":memory:") : path.string()),
      _inMemory(path.empty()),
      _limit(path.empty() ? 1 : MaxConnections) {
    if (!_inMemory) {
        // Made owner-only before SQLite opens it (its journals take its mode), and tightened
        // when an older file was wider.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) throw Platform::IOException("The publisher database '" + _label + "' cannot be opened.");
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    auto first = std::make_unique<Connection>(_label, _inMemory, _writer);
    // A file that is not a database fails here, named.
    if (sqlite3_exec(first->_handle, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Platform::InvalidDataException("The file '" + _label + "' is not a publisher database.");
    if (!_inMemory) {
        // Readers never wait for the writer, nor it for them; a commit is on the device at the
        // next checkpoint, which a crash of the server cannot lose.
        first->Execute("PRAGMA journal_mode = WAL");
        first->Execute("PRAGMA synchronous = NORMAL");
    }
    _idle.push_back(std::move(first));
    _open = 1;
}

PublisherDatabase::~PublisherDatabase() = default;

PublisherDatabase::Lease PublisherDatabase::Acquire() {
    std::unique_lock lock(_mutex);
    _returned.wait(lock, [&] { return !_idle.empty() || _open < _limit; });
    if (!_idle.empty()) {
        auto connection = std::move(_idle.back());
        _idle.pop_back();
        return Lease(*this, std::move(connection));
    }
    ++_open;
    lock.unlock();
    try {
        auto connection = std::make_unique<Connection>(_label, _inMemory, _writer);
        connection->Execute("PRAGMA synchronous = NORMAL");
        return Lease(*this, std::move(connection));
    } catch (...) {
        std::lock_guard relock(_mutex);
        --_open;
        _returned.notify_one();
        throw;
    }
}

void PublisherDatabase::GiveBack(std::unique_ptr<Connection> connection) {
    if (!sqlite3_get_autocommit(connection->_handle)) sqlite3_exec(connection->_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    {
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(connection));
    }
    _returned.notify_one();
}

PublisherDatabase::Lease::~Lease() {
    if (_connection) _db->GiveBack(std::move(_connection));
}

PublisherDatabase::Statement::Statement(Connection& db, const std::string& sql) : _db(db), _sql(sql) {
    _statement = db.TakePrepared(sql);
    if (!_statement && sqlite3_prepare_v3(db._handle, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &_statement, nullptr) != SQLITE_OK)
        db.Fail("prepare a statement");
}

PublisherDatabase::Statement::~Statement() {
    if (_statement) _db.GiveBackPrepared(_sql, _statement);
}

PublisherDatabase::Statement& PublisherDatabase::Statement::Bind(const std::string& text) {
    sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

PublisherDatabase::Statement& PublisherDatabase::Statement::Bind(std::int64_t number) {
    sqlite3_bind_int64(_statement, ++_bound, number);
    return *this;
}

PublisherDatabase::Statement& PublisherDatabase::Statement::BindNull() {
    sqlite3_bind_null(_statement, ++_bound);
    return *this;
}

bool PublisherDatabase::Statement::Step() {
    std::unique_lock<std::mutex> lock;
    if (!_db._writing && !sqlite3_stmt_readonly(_statement)) lock = std::unique_lock(_db._writer);
    int result = sqlite3_step(_statement);
    if (lock) {
        lock.unlock();
        _db.CheckpointIfDue();
    }
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    _db.Fail("step a statement");
}

void PublisherDatabase::Statement::Run() {
    while (Step()) {
    }
}

std::string PublisherDatabase::Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string();
}

std::int64_t PublisherDatabase::Statement::Int(int column) const { return sqlite3_column_int64(_statement, column); }

bool PublisherDatabase::Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

PublisherDatabase::Transaction::Transaction(Connection& db) : _db(db), _lock(db._writer) {
    db.Execute("BEGIN IMMEDIATE");
    db._writing = true;
}

PublisherDatabase::Transaction::~Transaction() {
    if (!_done) sqlite3_exec(_db._handle, "ROLLBACK", nullptr, nullptr, nullptr);
    _db._writing = false;
}

void PublisherDatabase::Transaction::Commit() {
    _db.Execute("COMMIT");
    _done = true;
    _db._writing = false;
    _lock.unlock();
    _db.CheckpointIfDue();
}

}  // namespace Server
