/*
 * Serves three HTTP routes that store a feedback form with an optional attached file, return one
 * as JSON, and delete old ones. Text goes into a SQLite row and the attachment into a folder, with
 * the row holding the file's name. Open must succeed before requests arrive, since the handlers
 * use the database without testing for it. Each handler checks the token first, then may answer
 * with an injected fault before it touches stored data. One mutex guards the database, the faults
 * and the retention time, while file work is done outside it.
 */
#include "server/SupportEndpoint.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"
#include "platform/core/SecureRandom.h"
#include "server/HttpAnswers.h"
#include "server/ServerClock.h"
#include "server/SqliteDatabase.h"
#include "server/StopSignal.h"

namespace Server {
namespace {

using nlohmann::json;
using Statement = Detail::SqliteDatabase::Statement;
using Transaction = Detail::SqliteDatabase::Transaction;

// IF NOT EXISTS lets Open run this on each start, whether the database is new or already filled.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS feedback (id VARCHAR(128) NOT NULL PRIMARY KEY, app_id VARCHAR(256) NOT NULL, "
    "app_version TEXT NOT NULL, engine_version TEXT NOT NULL, platform TEXT NOT NULL, model TEXT NOT NULL, "
    "os_family TEXT NOT NULL, os TEXT NOT NULL, idfa TEXT NOT NULL, backend_user_id TEXT NOT NULL, "
    "message TEXT NOT NULL, file_name TEXT NOT NULL, created BIGINT NOT NULL)";
// Shared by the insert and the select, which both work by position: id is 0, the text parts are 1
// to 10, file_name is 11 and created is 12. A change of order here must be followed in TextParts
// and in Get.
constexpr const char* Columns =
    "id, app_id, app_version, engine_version, platform, model, os_family, os, idfa, backend_user_id, message, "
    "file_name, created";

/// The text parts, in the columns' order after the id.
constexpr std::array<const char*, 10> TextParts = {"App.Id",          "App.Version", "App.EngineVersion",
                                                   "Device.Platform", "Device.Model", "Device.OSFamily",
                                                   "Device.OS",       "uids.Idfa",   "uids.BackendUserId",
                                                   "Message"};
constexpr const char* FilePart = "GameSaveFile";
// SQLite does not enforce the length in VARCHAR(128), so the handlers check this bound themselves.
constexpr std::size_t MaxIdBytes = 128;

std::int64_t UnixSeconds(ServerClock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// An empty expected token matches nothing, so a server without a token refuses everyone instead of
// accepting a missing header. The sizes are compared first because CRYPTO_memcmp reads the same
// number of bytes from both; its time does not depend on where they differ.
bool SameToken(const std::string& expected, const std::string& given) {
    return !expected.empty() && expected.size() == given.size() &&
           CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

}  // namespace

class SupportEndpoint::Routes {
public:
    // Keeps a reference, so the endpoint must outlive the HTTP server whose handlers hold this
    // object.
    explicit Routes(SupportEndpoint& e) : _e(e) {}

    /// True when the caller may use the routes: the server has a token and the header holds it.
    bool Authorized(const httplib::Request& request, httplib::Response& response) const {
        if (SameToken(_e._token, request.get_header_value(TokenHeader))) return true;
        HttpAnswers::Error(response, 401, "invalid app token");
        return false;
    }

    /// True when a fault has answered.
    bool Faulted(Route route, httplib::Response& response) {
        // Taking a fault uses up one of its count, so call this once per request and after
        // Authorized; refused callers then consume none.
        auto fault = _e.TakeFault(route);
        if (!fault) return false;
        if (fault->Mode == SupportFault::Kind::Delay) {
            // After the full delay the request goes on as usual. If the server stops during the
            // wait, it ends at once with 503.
            if (_e._stop.WaitFor(fault->Delay)) return false;
            response.status = 503;
            return true;
        }
        HttpAnswers::Error(response, fault->Status, "injected failure");
        return true;
    }

    void Feedback(const httplib::Request& request, httplib::Response& response) {
        if (!Authorized(request, response)) return;
        // The server's gate has refused a longer body before reading it; this bound holds
        // should that gate ever be widened.
        if (request.body.size() > MaxBodyBytes) return HttpAnswers::Error(response, 413, "the body is too large");
        if (!request.is_multipart_form_data()) return HttpAnswers::Error(response, 400, "the body is not a multipart form");
        // Comes before anything is stored, so a client that retries after an injected failure does
        // not meet a record left by its first try.
        if (Faulted(Route::Feedback, response)) return;
        std::vector<std::string> values;
        // Collects the values in the columns' order. A missing part becomes an empty string, since
        // the columns are NOT NULL, and the bounds count bytes, not characters.
        for (const char* name : TextParts) {
            auto found = request.files.find(name);
            std::string value = found == request.files.end() ? std::string() : found->second.content;
            const auto bound = std::string_view(name) == "Message" ? MaxMessageBytes : MaxValueBytes;
            if (value.size() > bound) return HttpAnswers::Error(response, 400, std::string("\"") + name + "\" too long");
            values.push_back(std::move(value));
        }
        // The first text part is the app id. Get demands a non-empty one, so a record without it
        // could not be fetched again.
        if (values[0].empty()) return HttpAnswers::Error(response, 400, "the form has no \"App.Id\"");
        std::string id;
        // A client may choose the id, so that sending the same form again gives 409 instead of a
        // second record. An absent or empty one is replaced by a new GUID.
        if (auto given = request.files.find("Id"); given != request.files.end() && !given->second.content.empty()) {
            id = given->second.content;
            if (id.size() > MaxIdBytes || !Platform::AsciiText::IsPlainName(id))
                return HttpAnswers::Error(response, 400, "invalid \"Id\"");
        } else {
            id = Platform::Guid::NewGuid();
        }
        // Read once, so the stored time and the answered Timestamp are the same.
        const auto created = UnixSeconds(_e._clock.Now());
        // The file goes under a name of the server's, never the one the client gave.
        std::string fileName;
        // Stays empty when no file was sent; the clean-up after a duplicate id relies on that.
        std::filesystem::path filePath;
        if (auto file = request.files.find(FilePart); file != request.files.end()) {
            fileName = Platform::Guid::NewGuid() + ".gamesave";
            filePath = _e._files / fileName;
            // Written before the row and outside the lock: a row then never names a file still
            // being written, and a large file does not hold up other requests.
            std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
            out.write(file->second.content.data(), static_cast<std::streamsize>(file->second.content.size()));
            out.close();
            // Tested after close, because buffered bytes may fail only when they are flushed. The
            // partial file is removed before the 500 answer.
            if (!out) {
                std::error_code ec;
                std::filesystem::remove(filePath, ec);
                return HttpAnswers::Error(response, 500, "the file could not be stored");
            }
        }
        bool stored = false;
        {
            std::lock_guard lock(_e._mutex);
            Transaction transaction(*_e._db);
            bool taken = false;
            {
                // Asking first turns a duplicate into a plain 409; the primary key alone would
                // raise an IOException.
                Statement exists(*_e._db, "SELECT COUNT(*) FROM feedback WHERE id = ?");
                taken = exists.Counts(id);
            }
            if (!taken) {
                // The 13 placeholders are the id, the ten text parts, the file name and the time,
                // bound in that order. The joined SQL text is a temporary that lives until the
                // statement has been prepared from it.
                Statement insert(*_e._db, (std::string("INSERT INTO feedback (") + Columns +
                                           ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").c_str());
                insert.Bind(id);
                for (const auto& value : values) insert.Bind(value);
                insert.Bind(fileName).Bind(created).Run();
                transaction.Commit();
                stored = true;
            }
        }
        if (!stored) {
            // Removes this request's own file. The earlier record's file has a different generated
            // name and stays.
            if (!filePath.empty()) {
                std::error_code ec;
                std::filesystem::remove(filePath, ec);
            }
            return HttpAnswers::Error(response, 409, "a feedback with this id exists");
        }
        response.set_content(json{{"Id", id}, {"Timestamp", created}}.dump(), "application/json");
    }

    void Get(const httplib::Request& request, httplib::Response& response) {
        if (!Authorized(request, response)) return;
        const auto id = request.get_param_value("id");
        const auto appId = request.get_param_value("appId");
        if (id.empty() || appId.empty() || id.size() > MaxIdBytes || appId.size() > MaxValueBytes)
            return HttpAnswers::Error(response, 400, "the query needs \"id\" and \"appId\"");
        if (Faulted(Route::Get, response)) return;
        json answer;
        {
            std::lock_guard lock(_e._mutex);
            // Both values must match, so an id belonging to another app gets the same 404 as an
            // unknown one.
            Statement select(*_e._db, (std::string("SELECT ") + Columns + " FROM feedback WHERE id = ? AND app_id = ?").c_str());
            select.Bind(id).Bind(appId);
            if (!select.Step()) return HttpAnswers::Error(response, 404, "no such feedback");
            const auto file = select.Text(11);
            // The numbers are positions in Columns. A record without a file answers null for
            // GameSaveFileUri, otherwise a file URI on the server's own disk.
            answer = {{"Id", select.Text(0)},
                      {"Timestamp", select.Integer(12)},
                      {"app", {{"Id", select.Text(1)}, {"Version", select.Text(2)}, {"EngineVersion", select.Text(3)}}},
                      {"device",
                       {{"Platform", select.Text(4)}, {"Model", select.Text(5)}, {"OSFamily", select.Text(6)}, {"OS", select.Text(7)}}},
                      {"uids", {{"Idfa", select.Text(8)}, {"BackendUserId", select.Text(9)}}},
                      {"Message", select.Text(10)},
                      {"GameSaveFileUri", file.empty() ? json(nullptr) : json("file://" + (_e._files / file).string())}};
        }
        response.set_content(answer.dump(), "application/json");
    }

    void Prune(const httplib::Request& request, httplib::Response& response) {
        if (!Authorized(request, response)) return;
        if (Faulted(Route::Prune, response)) return;
        std::vector<std::string> files;
        std::size_t pruned = 0;
        {
            std::lock_guard lock(_e._mutex);
            // At time 1000000 with a retention of 86400 seconds the limit is 913600: a record made
            // at 913599 goes, one made at 913600 stays. The same limit serves both statements
            // below, so the files listed belong to the rows deleted.
            const auto before = UnixSeconds(_e._clock.Now()) - _e._retention.count();
            Transaction transaction(*_e._db);
            Statement select(*_e._db, "SELECT file_name FROM feedback WHERE created < ?");
            select.Bind(before);
            // The names have to be gathered before the DELETE, as the rows are the link to the
            // files.
            while (select.Step())
                if (auto name = select.Text(0); !name.empty()) files.push_back(std::move(name));
            Statement remove(*_e._db, "DELETE FROM feedback WHERE created < ?");
            remove.Bind(before).Run();
            // Counts rows, including those without a file, so it can be larger than the number of
            // files removed.
            pruned = remove.Changes();
            transaction.Commit();
        }
        // Runs after the commit: if the transaction fails, the rows remain and still have their
        // files. A file already gone is ignored.
        for (const auto& name : files) {
            std::error_code ec;
            std::filesystem::remove(_e._files / name, ec);
        }
        response.set_content(json{{"Pruned", pruned}}.dump(), "application/json");
    }

private:
    SupportEndpoint& _e;
};

// Keeps references to the stop signal and the clock, which must outlive this object. Nothing is
// opened until Open.
SupportEndpoint::SupportEndpoint(StopSignal& stop, ServerClock& clock, std::filesystem::path dataDir)
    : _stop(stop), _clock(clock), _dataDir(std::move(dataDir)) {}

// Deletes the folder only when Open made a temporary one; files under a data folder survive a
// restart along with their rows.
SupportEndpoint::~SupportEndpoint() {
    if (_ownsFiles) {
        std::error_code ec;
        std::filesystem::remove_all(_files, ec);
    }
}

void SupportEndpoint::Open() {
    // From the environment only, so that no process list or shell history shows it.
    const char* token = std::getenv(TokenVariable);
    // An unset variable gives an empty token, with which SameToken refuses every request.
    _token = token ? token : "";
    std::error_code ec;
    if (_dataDir.empty()) {
        // Without a data folder the rows live in memory and the files in a temporary folder. The
        // GUID in its name keeps two servers on one machine apart.
        auto base = std::filesystem::temp_directory_path(ec);
        _files = base / ("support-files-" + Platform::Guid::NewGuid());
        _ownsFiles = true;
    } else {
        _files = _dataDir / FilesFolder;
    }
    // Makes missing parent folders too, so the data folder exists before the database file is
    // created in it.
    std::filesystem::create_directories(_files, ec);
    if (ec) throw Platform::IOException("Cannot create the support files' folder '" + _files.string() + "': " + ec.message() + ".");
    std::filesystem::permissions(_files, std::filesystem::perms::owner_all, ec);
    // Prepared in a local and moved into _db at the end, so a failure on the way closes it and
    // leaves the member as it was.
    auto db = std::make_unique<Detail::SqliteDatabase>();
    db->label = _dataDir.empty() ? std::string(":memory:") : (_dataDir / DatabaseFileName).string();
    if (!_dataDir.empty()) db->CreateOwnerOnly();
    if (sqlite3_open_v2(db->label.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        db->Fail("open");
    sqlite3_busy_timeout(db->handle, 5000);
    Transaction transaction(*db);
    db->Execute(Schema);
    transaction.Commit();
    std::lock_guard lock(_mutex);
    // The transaction above still refers to the moved database, but the object itself stays in
    // place and the commit is done, so its destructor does nothing.
    _db = std::move(db);
}

// Replaces the route's earlier fault together with what was left of its count. A count of 0 or
// less switches faults off for that route.
void SupportEndpoint::SetFault(Route route, SupportFault fault) {
    std::lock_guard lock(_mutex);
    _faults[static_cast<std::size_t>(route)] = fault;
    _faultSet[static_cast<std::size_t>(route)] = fault.Count > 0;
}

std::optional<SupportFault> SupportEndpoint::TakeFault(Route route) {
    std::lock_guard lock(_mutex);
    const auto index = static_cast<std::size_t>(route);
    if (!_faultSet[index]) return std::nullopt;
    auto fault = _faults[index];
    // With a count of 2, two requests get the fault and the third passes. The copy returned was
    // taken before this decrement.
    if (--_faults[index].Count <= 0) _faultSet[index] = false;
    return fault;
}

// Takes effect at the next prune; changing it deletes nothing by itself.
void SupportEndpoint::SetRetention(std::chrono::seconds retention) {
    std::lock_guard lock(_mutex);
    _retention = retention;
}

std::size_t SupportEndpoint::Count() const {
    std::lock_guard lock(_mutex);
    // Before Open there is no database yet, so the count is 0.
    if (!_db) return 0;
    Statement count(*_db, "SELECT COUNT(*) FROM feedback");
    return count.Step() ? static_cast<std::size_t>(count.Integer(0)) : 0;
}

std::filesystem::path SupportEndpoint::FilesPath() const { return _files; }

void SupportEndpoint::Register(httplib::Server& http) {
    // The three handlers share ownership of this object, so it lives as long as the server keeps
    // one of them.
    auto routes = std::make_shared<Routes>(*this);
    http.Post("/support/Feedback", [routes](const httplib::Request& request, httplib::Response& response) {
        routes->Feedback(request, response);
    });
    http.Get("/support/feedback", [routes](const httplib::Request& request, httplib::Response& response) {
        routes->Get(request, response);
    });
    http.Post("/support/prune", [routes](const httplib::Request& request, httplib::Response& response) {
        routes->Prune(request, response);
    });
}

}  // namespace Server
