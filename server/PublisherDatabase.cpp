#include "server/PublisherDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"

namespace Server {

PublisherDatabase::PublisherDatabase(const std::filesystem::path& path)
    : _label(path.empty() ? std::string(":memory:") : path.string()) {
    if (!path.empty()) {
        // Made owner-only before SQLite opens it, and tightened when an older file was wider.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) throw Platform::IOException("The publisher database '" + _label + "' cannot be opened.");
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    if (sqlite3_open_v2(_label.c_str(), &_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        Fail("open");
    sqlite3_busy_timeout(_handle, 5000);
    // A file that is not a database fails here, named.
    if (sqlite3_exec(_handle, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Platform::InvalidDataException("The file '" + _label + "' is not a publisher database.");
}

PublisherDatabase::~PublisherDatabase() {
    if (_handle) sqlite3_close_v2(_handle);
}

void PublisherDatabase::Fail(const std::string& what) const {
    throw Platform::IOException("The publisher database '" + _label + "' failed to " + what + ": " +
                                (_handle ? sqlite3_errmsg(_handle) : "out of memory") + ".");
}

void PublisherDatabase::Execute(const char* sql) {
    if (sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("run a statement");
}

int PublisherDatabase::Changes() const { return sqlite3_changes(_handle); }

PublisherDatabase::Statement::Statement(PublisherDatabase& db, const std::string& sql) : _db(db) {
    if (sqlite3_prepare_v2(db._handle, sql.c_str(), -1, &_statement, nullptr) != SQLITE_OK) db.Fail("prepare a statement");
}

PublisherDatabase::Statement::~Statement() { sqlite3_finalize(_statement); }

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
    int result = sqlite3_step(_statement);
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

}  // namespace Server
