/*
 * Serves the publisher's HTTP routes from a SQLite store, JSON fixtures and texts set by tests.
 * Open reads the fixtures, creates the tables and seeds designs. Register builds the route table
 * and hooks it into the HTTP server. A request then goes through Dispatch, which picks the route
 * by its raw path, and Run, which applies injected faults, the session check and a leased
 * connection before calling the handler. Handlers find that connection through a thread-local
 * pointer, and refuse a request by throwing ApiError, which Run turns into the answer. The
 * fixtures, configurations and faults are shared between request threads under one mutex.
 */
#include "server/PublisherEndpoint.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/SecureRandom.h"
#include "platform/data/DataErrors.h"
#include "server/AccountsEndpoint.h"
#include "server/ConfigEndpoint.h"
#include "server/ContainedFile.h"
#include "server/GroupRules.h"
#include "server/JournalNotes.h"
#include "server/PublisherDatabase.h"
#include "server/ServerClock.h"
#include "server/SocialEndpoint.h"
#include "server/StopSignal.h"

namespace Server {
namespace {

using nlohmann::json;

constexpr int InvalidArgument = 3;
constexpr int NotFound = 5;
constexpr int PermissionDenied = 7;
constexpr int Unauthenticated = 16;
// Bounds page sizes and the length of lists in a request alike, so one request cannot ask for more
// than this many rows or statements where it is checked.
constexpr int MaxPageSize = 100;
// Counted in bytes. The tables declare VARCHAR(128), but SQLite does not enforce that length, so
// the checks in Text and RequiredParam are what keep a longer value out.
constexpr int MaxIdLength = 128;

// Thrown by value to end a handler early. It does not derive from std::exception, so a catch of
// that type lets it through and Run's own catch receives it. `status` is the HTTP status, while
// `code` goes into the JSON body.
struct ApiError {
    int status;
    int code;
    std::string message;
};

ApiError BadRequest(const std::string& message) { return {400, InvalidArgument, message}; }
ApiError Missing(const std::string& what) { return {404, NotFound, what + " not found"}; }
ApiError NotAllowed() { return {403, PermissionDenied, "Not allowed for this group."}; }

void Answer(httplib::Response& response, int status, int code, const std::string& message) {
    response.status = status;
    response.set_content(json{{"code", code}, {"message", message}}.dump(), "application/json");
}

// Run on each Open, so every statement has to do nothing when its table or index is there already;
// a column added here does not reach a table an older file holds. Inserts such as InsertDesign's
// give their values by position, so the order of the columns matters. The `seq` columns keep the
// order in which rows came, which ids made at random cannot give.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS room_designs (design_id VARCHAR(36) NOT NULL PRIMARY KEY, seq BIGINT NOT NULL, "
    "user_id VARCHAR(36) NOT NULL, room_id VARCHAR(128) NOT NULL, username VARCHAR(128) NOT NULL, "
    "avatar_id INTEGER NOT NULL, data TEXT NOT NULL, total_votes INTEGER NOT NULL, winning_votes INTEGER NOT NULL, "
    "create_time BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS room_designs_room ON room_designs (room_id, winning_votes)",
    "CREATE INDEX IF NOT EXISTS room_designs_votes ON room_designs (total_votes, seq)",
    // A new design's number is the highest one's next, looked up under the write lock.
    "CREATE INDEX IF NOT EXISTS room_designs_seq ON room_designs (seq)",
    "CREATE TABLE IF NOT EXISTS voting_handouts (user_id VARCHAR(36) NOT NULL, design_id VARCHAR(36) NOT NULL, "
    "handed_time BIGINT NOT NULL, PRIMARY KEY (user_id, design_id))",
    "CREATE TABLE IF NOT EXISTS design_votes (user_id VARCHAR(36) NOT NULL, design_id VARCHAR(36) NOT NULL, "
    "win SMALLINT NOT NULL, vote_time BIGINT NOT NULL, PRIMARY KEY (user_id, design_id))",
    "CREATE TABLE IF NOT EXISTS letter_states (user_id VARCHAR(36) NOT NULL, letter_id VARCHAR(128) NOT NULL, "
    "is_read SMALLINT NOT NULL, claimed SMALLINT NOT NULL, PRIMARY KEY (user_id, letter_id))",
    // Letters and offers a test set for one user, served instead of the fixtures.
    "CREATE TABLE IF NOT EXISTS user_letters (user_id VARCHAR(36) NOT NULL, seq INTEGER NOT NULL, "
    "letter_id VARCHAR(128) NOT NULL, body TEXT NOT NULL, PRIMARY KEY (user_id, letter_id))",
    "CREATE TABLE IF NOT EXISTS user_offers (user_id VARCHAR(36) NOT NULL, seq INTEGER NOT NULL, "
    "body TEXT NOT NULL, PRIMARY KEY (user_id, seq))",
    "CREATE TABLE IF NOT EXISTS publisher_groups (group_id VARCHAR(36) NOT NULL PRIMARY KEY, seq BIGINT NOT NULL, "
    "creator_id VARCHAR(36) NOT NULL, name VARCHAR(128) NOT NULL, body TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS group_members (group_id VARCHAR(36) NOT NULL, user_id VARCHAR(36) NOT NULL, "
    "state INTEGER NOT NULL, PRIMARY KEY (group_id, user_id))",
    "CREATE TABLE IF NOT EXISTS resource_requests (user_id VARCHAR(36) NOT NULL PRIMARY KEY, "
    "message_id VARCHAR(36) NOT NULL, channel_id VARCHAR(128) NOT NULL, item_key VARCHAR(128) NOT NULL, "
    "received INTEGER NOT NULL, max_count INTEGER NOT NULL, is_closed SMALLINT NOT NULL, created_at BIGINT NOT NULL, "
    "updated_at BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_quests (user_id VARCHAR(36) NOT NULL, quest_id VARCHAR(128) NOT NULL, "
    "subject_id VARCHAR(128) NOT NULL, profile_id VARCHAR(128) NOT NULL, status INTEGER NOT NULL, "
    "taken_time BIGINT NOT NULL, PRIMARY KEY (user_id, quest_id))",
};

// Fixture names and the JSON kind each must be.
const std::vector<std::pair<std::string, json::value_t>>& FixtureKinds() {
    // A name listed here is also the file name Open looks for, through FixtureNames. The kind
    // decides what a missing fixture is served as: an empty list or an empty object.
    static const std::vector<std::pair<std::string, json::value_t>> kinds = {
        {"letters", json::value_t::array},        {"offers", json::value_t::array},
        {"leaderboards", json::value_t::array},   {"purchases", json::value_t::object},
        {"quest_profiles", json::value_t::array}, {"quests", json::value_t::array},
        {"owner_state", json::value_t::object},
    };
    return kinds;
}

// Gives back the text as the parser writes it, without the file's spacing, so the same content
// laid out differently is kept as the same text. `label` is only for the message: the path when
// the text comes from a file, the fixture's name when a test set it. An unknown name is the
// caller's mistake and throws another exception than bad content does.
std::string CheckedFixture(const std::string& label, const std::string& name, const std::string& text) {
    auto kind = std::find_if(FixtureKinds().begin(), FixtureKinds().end(), [&](const auto& k) { return k.first == name; });
    if (kind == FixtureKinds().end()) throw Platform::ArgumentException("Unknown publisher fixture '" + name + "'.");
    auto parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || parsed.type() != kind->second)
        throw Platform::InvalidDataException("The publisher fixture '" + label + "' is not valid JSON of its kind.");
    return parsed.dump();
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the '%': "a%2Fb" becomes "a/b", while "a%2" and
        // "a%zz" stay as they are. A '+' is not turned into a space, since this decodes path
        // segments and not a query.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// None stands both for a file ContainedFile does not resolve within the folder and for one that
// cannot be opened. Callers choose what that means: a 404 for a game configuration, an exception
// at start for a fixture or seed.
std::optional<std::string> ReadContained(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto resolved = ContainedFile(folder, file);
    if (!resolved) return std::nullopt;
    std::ifstream in(*resolved, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The standard promises equal hashes for equal texts only within one run of the program. A client
// that kept a tag over a restart may thus miss and get the full text again, which costs a transfer
// and nothing else.
std::string Etag(const std::string& text) { return "\"" + std::to_string(std::hash<std::string>{}(text)) + "\""; }

/// A route's template as a pattern over the raw path: "{x}" is one segment.
std::regex PatternOf(const std::string& route) {
    // Only lower-case letters count as a placeholder's name, so new templates have to keep to
    // them. The rest of the template goes into the pattern unescaped, where a dot would match any
    // character.
    static const std::regex segment(R"(\{[a-z]+\})");
    return std::regex("^" + std::regex_replace(route, segment, "([^/]+)") + "$");
}

}  // namespace

/// The connection of the request this thread serves, which the handlers' statements use.
struct ConnectionScope {
    // Scopes do not nest: the destructor leaves null and not the connection that was set before.
    // Code that calls Voting or InsertDesign outside a request has to open a scope first, because
    // they reach the database only through this pointer.
    explicit ConnectionScope(PublisherDatabase::Connection& connection) { current = &connection; }
    ~ConnectionScope() { current = nullptr; }
    ConnectionScope(const ConnectionScope&) = delete;
    ConnectionScope& operator=(const ConnectionScope&) = delete;
    static inline thread_local PublisherDatabase::Connection* current = nullptr;
};

/// What one handler sees of its request.
struct RouteCall {
    // Both references are valid for the length of the request only, so a handler must not keep the
    // call.
    const httplib::Request& request;
    httplib::Response& response;
    /// None for the routes outside "/api/{appKey}".
    std::optional<std::string> appKey;
    // Empty on a route without a session; Run fills it before the handler starts on the others.
    std::string user;
    // The decoded path segments in the order of the template's placeholders: "/v1/mails/{id}/read"
    // puts the letter's id into args[0].
    std::vector<std::string> args;
    std::string body;

    // Parses anew at each call, so handlers keep the result. Parsing without exceptions tells a
    // malformed body from one of the wrong shape, which surfaces later as a JSON exception and
    // gets another message from Run.
    json Body() const {
        auto parsed = json::parse(body, nullptr, false);
        if (parsed.is_discarded()) throw BadRequest("Request body could not be parsed.");
        return parsed;
    }
    json BodyObject() const {
        auto parsed = Body();
        if (!parsed.is_object()) throw BadRequest("Request body is not a JSON object.");
        return parsed;
    }
    // A parameter may be repeated, as in "?exclude=a&exclude=b", which gives both values; an
    // absent one gives an empty list. Param takes the first of them.
    std::vector<std::string> Params(const std::string& name) const {
        std::vector<std::string> values;
        auto [first, last] = request.params.equal_range(name);
        for (auto it = first; it != last; ++it) values.push_back(it->second);
        return values;
    }
    std::optional<std::string> Param(const std::string& name) const {
        auto values = Params(name);
        if (values.empty()) return std::nullopt;
        return values.front();
    }
    std::string RequiredParam(const std::string& name) const {
        auto value = Param(name);
        if (!value || value->empty() || value->size() > MaxIdLength) throw BadRequest("Invalid parameter '" + name + "'.");
        return *value;
    }
    // The fallback applies only when the parameter is absent, and is not held to the range. A
    // present value must be a number to its last character: for "7x" stoi stops after one of two
    // characters and the request is refused. Empty and overflowing values make stoi throw; the
    // catch swallows that, so they end in the same 400.
    int IntParam(const std::string& name, int fallback, int low, int high) const {
        auto value = Param(name);
        if (!value) return fallback;
        try {
            std::size_t used = 0;
            int number = std::stoi(*value, &used);
            if (used == value->size() && number >= low && number <= high) return number;
        } catch (const std::exception&) {
        }
        throw BadRequest("Invalid parameter '" + name + "'.");
    }
    void Json(const json& value) { response.set_content(value.dump(), "application/json"); }
};

// Holds the route table and the helpers its handlers share. One object serves every request
// thread: the table does not change after the constructor, and what belongs to a single request
// lives in its RouteCall or behind ConnectionScope. A new field here would be shared between
// requests.
class PublisherEndpoint::Routes {
public:
    using Handler = std::function<void(Routes&, RouteCall&)>;
    // `name` is the key under which faults are set, such as "POST /v1/groups/{id}/join": the
    // template as written, without the "/api/{appKey}" in front and without real ids.
    struct Route {
        std::string method;
        std::string name;  // "<METHOD> <template>"
        std::string path;  // the template
        std::regex pattern;
        bool needsSession;
        Handler handler;
    };

    explicit Routes(PublisherEndpoint& endpoint) : _e(endpoint) { Build(); }

    /// Finds and runs the route of the request; false when none matches.
    void Dispatch(const std::string& method, std::optional<std::string> appKey, const std::string& rawPath,
                  const httplib::Request& request, httplib::Response& response, std::string body) {
        // The first route that fits in the order of the Add calls wins. A pattern covers the whole
        // path, so a trailing slash makes it miss. The body can be moved inside the loop because
        // the function returns right after.
        for (const auto& route : _routes) {
            std::smatch match;
            if (route.method != method || !std::regex_match(rawPath, match, route.pattern)) continue;
            RouteCall call{request, response, appKey, {}, {}, std::move(body)};
            // Decoding comes after matching: "/v1/mails/a%2Fb/read" is matched with "a%2Fb" as one
            // segment, and the handler gets "a/b". Decoded first, the slash would split the id and
            // no route would fit. Index 0 is the whole match, hence the start at 1.
            for (std::size_t i = 1; i < match.size(); ++i) call.args.push_back(PercentDecode(match[i].str()));
            Run(route, call);
            return;
        }
        Answer(response, 404, NotFound, "No such route.");
    }

    const std::vector<Route>& All() const { return _routes; }

private:
    void Run(const Route& route, RouteCall& call) {
        try {
            if (!call.body.empty()) JournalNotes::SetBody(call.body);
            if (call.appKey && !ConfigEndpoint::IsValidAppKey(*call.appKey)) throw BadRequest("Invalid app key.");
            // Faults come before the session check, so a test can make a route fail without a
            // valid token. Taking one uses it up, even if the request would have been refused
            // further on.
            if (auto fault = _e.TakeFault(route.name)) {
                switch (fault->Mode) {
                    case PublisherFault::Kind::Status:
                        throw ApiError{fault->Status, fault->Status == 401 ? Unauthenticated : 13, "Injected failure."};
                    case PublisherFault::Kind::EmptyBody: call.response.set_content("", "application/json"); return;
                    case PublisherFault::Kind::NonJsonBody: call.response.set_content("<html>", "text/html"); return;
                    case PublisherFault::Kind::Delay:
                        // The wait happens before a connection is leased, so a delayed request
                        // keeps none from the others. When it runs its full time, the break lets
                        // the request go on as usual; a false result ends it with a 503.
                        if (!_e._stop.WaitFor(fault->Delay)) throw ApiError{503, 14, "The server is stopping."};
                        break;
                }
            }
            // The session is checked before the store is touched, so a request without a user
            // never waits for a connection.
            if (route.needsSession) {
                auto user = _e._accounts.AuthorizedUser(call.request);
                if (!user) throw ApiError{401, Unauthenticated, "Auth token invalid"};
                call.user = *user;
            }
            if (!_e._db) throw ApiError{503, 14, "The publisher store is not open."};
            // A connection of the request's own: reads go side by side, SQLite orders writes.
            auto lease = _e._db->Acquire();
            // Declared after the lease so that it is destroyed first: the thread's pointer is
            // cleared before the connection goes back to be lent to another thread.
            ConnectionScope scope(*lease);
            route.handler(*this, call);
        } catch (const ApiError& error) {
            // By now the unwinding has destroyed the handler's statements and transaction, so
            // whatever it wrote in an uncommitted transaction is rolled back before the refusal is
            // sent.
            Answer(call.response, error.status, error.code, error.message);
        } catch (const nlohmann::json::exception&) {
            // Reached when a handler reads a field of the wrong type without a check of its own,
            // such as "open": "yes" where a boolean is read. Exceptions of other types, among them
            // the database's IOException, are not caught here and go on to the HTTP server.
            Answer(call.response, 400, InvalidArgument, "Request body does not fit the route.");
        }
    }

    void Add(const std::string& method, const std::string& route, Handler handler, bool needsSession = true) {
        _routes.push_back({method, method + " " + route, route, PatternOf(route), needsSession, std::move(handler)});
    }

    static PublisherDatabase::Connection& Db() { return *ConnectionScope::current; }
    std::int64_t Now() const {
        return std::chrono::duration_cast<std::chrono::seconds>(_e._clock.Now().time_since_epoch()).count();
    }
    static std::string Iso(std::int64_t seconds) {
        return ServerClock::ToIso8601(std::chrono::system_clock::time_point(std::chrono::seconds(seconds)));
    }
    /// The entries a test set for the user in `table` (user_letters or user_offers), in order;
    /// none when it set none.
    static std::optional<json> UserEntries(const char* table, const std::string& userId) {
        // A table's name cannot be bound as a value, so it is joined into the text; callers pass
        // constants only, and must go on doing so.
        PublisherDatabase::Statement rows(Db(), std::string("SELECT body FROM ") + table + " WHERE user_id = ? ORDER BY seq");
        rows.Bind(userId);
        json entries = json::array();
        while (rows.Step()) entries.push_back(json::parse(rows.Text(0)));
        // An empty list counts as none: a test that sets "[]" for a user leaves no rows, and the
        // user is served the fixture again.
        if (entries.empty()) return std::nullopt;
        return entries;
    }
    // Looks the text up and parses it at every call, so a fixture replaced by a test shows in the
    // next request. The name has to be one of FixtureKinds, because the fallback reads the kind
    // without checking that it was found.
    json Fixture(const std::string& name) const {
        auto text = _e.Kept(_e._fixtures, name);
        if (!text) {
            auto kind = std::find_if(FixtureKinds().begin(), FixtureKinds().end(), [&](const auto& k) { return k.first == name; });
            return kind->second == json::value_t::array ? json::array() : json::object();
        }
        return json::parse(*text);
    }
    // A missing field is refused even with `mayBeEmpty`, so handlers test with contains() before
    // they read an optional one. The bound is in bytes, which makes this unfit for long texts such
    // as a design's data.
    static std::string Text(const json& body, const char* name, bool mayBeEmpty = false) {
        auto it = body.find(name);
        if (it == body.end() || !it->is_string() || (!mayBeEmpty && it->get<std::string>().empty()) ||
            it->get<std::string>().size() > MaxIdLength)
            throw BadRequest(std::string("Invalid field '") + name + "'.");
        return it->get<std::string>();
    }
    // A number with a fraction part is refused, even 3.0. The range is compared in 64 bits before
    // narrowing: 4294967297 would become 1 as an int and pass as a small valid value.
    static int Int(const json& body, const char* name, int low, int high) {
        auto it = body.find(name);
        if (it == body.end() || !it->is_number_integer() || it->get<std::int64_t>() < low || it->get<std::int64_t>() > high)
            throw BadRequest(std::string("Invalid field '") + name + "'.");
        return it->get<int>();
    }
    // An empty list is accepted, and an id listed twice stays twice; callers have to work with
    // both.
    static std::vector<std::string> Ids(const json& body, const char* name) {
        auto it = body.find(name);
        if (it == body.end() || !it->is_array() || it->size() > MaxPageSize) throw BadRequest(std::string("Invalid field '") + name + "'.");
        std::vector<std::string> ids;
        for (const auto& id : *it) {
            if (!id.is_string() || id.get<std::string>().empty()) throw BadRequest(std::string("Invalid field '") + name + "'.");
            ids.push_back(id.get<std::string>());
        }
        return ids;
    }

    void Build();

    // Room designs.
    json DesignJson(PublisherDatabase::Statement& row) const {
        return {{"design_id", row.Text(0)},    {"room_id", row.Text(1)},     {"username", row.Text(2)},
                {"avatar_id", row.Int(3)},     {"data", row.Text(4)},        {"total_votes", row.Int(5)},
                {"winning_votes", row.Int(6)}};
    }
    // DesignJson reads these columns by position, 0 to 6. A column added or moved here has to be
    // moved there too, or values land under the wrong names.
    static constexpr const char* DesignColumns =
        "SELECT design_id, room_id, username, avatar_id, data, total_votes, winning_votes FROM room_designs ";
    // Gives "?,?,?" for 3 and nothing for 0. Callers add the IN clause only for a list that is not
    // empty, then bind the same list at the matching place in the order.
    static std::string Placeholders(std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += i ? ",?" : "?";
        return text;
    }

public:
    std::string InsertDesign(const std::string& user, const std::string& roomId, const std::string& username, int avatarId,
                             const std::string& data, std::int64_t now) {
        // The number is computed inside the INSERT, which takes the writer lock for its step, so
        // two designs added at once cannot read the same maximum. An empty table gives 1. Both
        // vote counts start at 0. Needs a ConnectionScope, but no transaction.
        std::string id = Platform::Guid::NewGuid();
        PublisherDatabase::Statement(Db(), "INSERT INTO room_designs VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM "
                                           "room_designs), ?, ?, ?, ?, ?, 0, 0, ?)")
            .Bind(id).Bind(user).Bind(roomId).Bind(username).Bind(std::int64_t{avatarId}).Bind(data).Bind(now)
            .Run();
        return id;
    }
    /// Other players' designs the user has not voted yet, fewest votes first; each one handed is
    /// kept, since a vote counts only for a design voting handed its voter.
    json Voting(const std::string& user, int count, const std::vector<std::string>& excluded) {
        std::string sql = std::string(DesignColumns) +
                          "WHERE user_id <> ? AND design_id NOT IN (SELECT design_id FROM design_votes WHERE user_id = ?)";
        if (!excluded.empty()) sql += " AND design_id NOT IN (" + Placeholders(excluded.size()) + ")";
        // Ties in votes go to the older design. With votes 2, 0 and 0 for the numbers 1, 2 and 3,
        // a count of 2 picks numbers 2 and 3. This spreads votes over the designs that have had
        // the fewest.
        sql += " ORDER BY total_votes, seq LIMIT ?";
        json designs = json::array();
        {
            // The inner block gives the statement back before the transaction starts. The user is
            // bound twice, for the two question marks ahead of the excluded ids, and the count
            // last; the order of the Bind calls has to follow the text built above.
            PublisherDatabase::Statement select(Db(), sql);
            select.Bind(user).Bind(user);
            for (const auto& id : excluded) select.Bind(id);
            select.Bind(std::int64_t{count});
            while (select.Step()) designs.push_back(DesignJson(select));
        }
        // Only what was handed is written, so the pick itself reads beside other requests.
        PublisherDatabase::Transaction transaction(Db());
        // A design can be handed to the same user again until it is voted on. The ignored insert
        // then keeps the first row and its time instead of failing on the primary key.
        for (const auto& design : designs)
            PublisherDatabase::Statement(Db(), "INSERT OR IGNORE INTO voting_handouts VALUES (?, ?, ?)")
                .Bind(user).Bind(design["design_id"].get<std::string>()).Bind(Now()).Run();
        transaction.Commit();
        return designs;
    }

private:
    PublisherEndpoint& _e;
    std::vector<Route> _routes;
};

// Handlers stay in the table after this method has returned, so they capture the shared local
// lambdas, such as groupJson, by copy; a capture by reference would dangle. A handler is
// registered as needing a session unless its Add call ends with false.
void PublisherEndpoint::Routes::Build() {
    using R = Routes;
    using S = PublisherDatabase::Statement;

    // --- User ---------------------------------------------------------------------------------
    Add("PUT", "/v1/user", [](R&, RouteCall& c) {
        // The body only has to be an object; nothing of it is stored.
        c.BodyObject();
        c.Json(json::object());
    });
    Add("GET", "/v1/user/money", [](R& r, RouteCall& c) {
        auto purchases = r.Fixture("purchases");
        // The zeros are defaults under the fixture: with {"purchases_count": 3} in it, the answer
        // has 3 there and zero elsewhere. Without a fixture the client still gets every field.
        json answer = {{"purchases_count", 0}, {"money_spent", 0.0}, {"avg_purchase_time", 0.0},
                       {"max_purchase_value", 0.0}, {"avg_purchase_value", 0.0}};
        answer.update(purchases);
        c.Json(answer);
    });

    // --- Game configuration (no session) --------------------------------------------------------
    Add("GET", "/v1/game_custom_configs/{id}", [](R& r, RouteCall& c) {
        const std::string& id = c.args[0];
        if (!ConfigEndpoint::IsValidAppKey(id)) throw BadRequest("Invalid configuration id.");
        // A text set by a test comes before the file and is sent just as it was given. The key
        // joins app key and id, so the same id can hold different configurations in two apps.
        if (auto set = r._e.Kept(r._e._configs, *c.appKey + "/" + id)) return c.response.set_content(*set, "application/json");
        if (r._e._dataDir.empty()) throw Missing("Configuration");
        auto folder = r._e._dataDir / "game_custom_configs" / *c.appKey;
        auto text = ReadContained(folder, folder / (id + ".json"));
        if (!text) throw Missing("Configuration");
        c.response.set_content(*text, "application/json");
    }, false);

    // --- Storage keys ---------------------------------------------------------------------------
    Add("POST", "/v1/storage/keys", [](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        int limit = Int(body, "limit", 1, MaxPageSize);
        // The cursor is the offset of the next page written as a decimal number. Absent, null and
        // empty all mean the first page.
        std::string cursor = body.contains("cursor") && !body["cursor"].is_null() ? Text(body, "cursor", true) : "";
        std::int64_t offset = 0;
        if (!cursor.empty()) {
            // Nine digits keep the offset far within 64 bits, so the conversion below cannot
            // overflow, and the digit check keeps it from throwing.
            if (cursor.find_first_not_of("0123456789") != std::string::npos || cursor.size() > 9) throw BadRequest("Invalid cursor.");
            offset = std::stoll(cursor);
        }
        // Asks for one row more than the page holds, to learn whether another page follows without
        // counting. With a limit of 2 and three rows back, the third is dropped and the cursor
        // becomes "2" from the start; with two rows back it is empty, which tells the client to
        // stop.
        auto rows = r._e._social.Store().ListUserObjects(c.user, static_cast<std::size_t>(offset),
                                                         static_cast<std::size_t>(limit) + 1);
        const bool more = rows.size() > static_cast<std::size_t>(limit);
        if (more) rows.pop_back();
        json objects = json::array();
        for (const auto& row : rows)
            objects.push_back({{"collection", row.Collection}, {"key", row.Key}, {"create_time", Iso(row.CreateTime)},
                               {"update_time", Iso(row.UpdateTime)}});
        c.Json({{"objects", objects}, {"cursor", more ? std::to_string(offset + limit) : ""}});
    });

    // --- Room designs ---------------------------------------------------------------------------
    Add("POST", "/v1/room_design", [](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        std::string roomId = Text(body, "room_id");
        std::string username = body.contains("username") && !body["username"].is_null() ? Text(body, "username", true) : "";
        int avatar = body.contains("avatar_id") ? Int(body, "avatar_id", 0, 1 << 30) : 0;
        auto data = body.find("data");
        // Checked by hand and not through Text, whose 128 bytes are meant for ids and names and
        // would refuse a design's data.
        if (data == body.end() || !data->is_string() || data->get<std::string>().empty()) throw BadRequest("Invalid field 'data'.");
        // Taken once, so the stored time and the one in the answer are the same.
        auto now = r.Now();
        auto id = r.InsertDesign(c.user, roomId, username, avatar, data->get<std::string>(), now);
        c.Json({{"id", id}, {"create_time", Iso(now)}});
    });
    // Each vote counts once per voter and design, only for a design voting handed the voter
    // and never for their own; a request with any other vote changes nothing.
    Add("POST", "/v1/room_design/submit", [](R& r, RouteCall& c) {
        auto body = c.Body();
        if (!body.is_array() || body.size() > MaxPageSize) throw BadRequest("Request body is not a list of votes.");
        // The shape of the whole list is checked before the transaction starts, so a malformed
        // request never makes other writers wait.
        std::vector<std::pair<std::string, bool>> votes;
        for (const auto& vote : body) {
            if (!vote.is_object() || !vote.contains("win") || !vote["win"].is_boolean()) throw BadRequest("Invalid vote.");
            votes.emplace_back(Text(vote, "design_id"), vote["win"].get<bool>());
        }
        // Taken before the checks and not just before the writes: otherwise two equal requests
        // could both find no vote and both go on to count. A throw below rolls everything back.
        PublisherDatabase::Transaction transaction(r.Db());
        std::set<std::string> seen;
        for (const auto& [id, win] : votes) {
            // A repeat within the same request has to be caught here, since its first vote is not
            // in the table yet while the checks run.
            if (!seen.insert(id).second) throw BadRequest("A design is voted once.");
            S handed(r.Db(), "SELECT d.user_id FROM voting_handouts h JOIN room_designs d ON d.design_id = h.design_id "
                             "WHERE h.user_id = ? AND h.design_id = ?");
            if (!handed.Bind(c.user).Bind(id).Step()) throw BadRequest("The design was not handed for voting.");
            if (handed.Text(0) == c.user) throw BadRequest("A player does not vote for their own design.");
            S voted(r.Db(), "SELECT 1 FROM design_votes WHERE user_id = ? AND design_id = ?");
            if (voted.Bind(c.user).Bind(id).Step()) throw BadRequest("A design is voted once.");
        }
        for (const auto& [id, win] : votes) {
            S(r.Db(), "INSERT INTO design_votes VALUES (?, ?, ?, ?)").Bind(c.user).Bind(id).Bind(std::int64_t{win ? 1 : 0}).Bind(r.Now()).Run();
            // A win adds 1 to both counts and a loss only to the total: after a win and a loss a
            // design stands at 2 votes and 1 win. The winning votes therefore never outgrow the
            // total, a rule the seed check keeps as well.
            S(r.Db(), "UPDATE room_designs SET total_votes = total_votes + 1, winning_votes = winning_votes + ? "
                      "WHERE design_id = ?")
                .Bind(std::int64_t{win ? 1 : 0}).Bind(id).Run();
        }
        transaction.Commit();
        c.Json(json::object());
    });
    Add("GET", "/v1/room_design/voting", [](R& r, RouteCall& c) {
        int count = c.IntParam("count", 2, 0, MaxPageSize);
        c.Json(r.Voting(c.user, count, c.Params("exclude")));
    });
    Add("GET", "/v1/room_design", [](R& r, RouteCall& c) {
        auto ids = c.Params("design_ids");
        if (ids.size() > MaxPageSize) throw BadRequest("Too many designs.");
        json designs = json::array();
        // Answers in the order asked. An unknown id is left out without an error, so the answer
        // can be shorter than the request.
        for (const auto& id : ids) {
            S select(r.Db(), std::string(DesignColumns) + "WHERE design_id = ?");
            if (select.Bind(id).Step()) designs.push_back(r.DesignJson(select));
        }
        c.Json(designs);
    });
    Add("GET", "/v1/room_design/leaderboard", [](R& r, RouteCall& c) {
        auto roomId = c.RequiredParam("room_id");
        int count = c.IntParam("count", 10, 0, MaxPageSize);
        auto excluded = c.Params("exclude");
        std::string sql = std::string(DesignColumns) + "WHERE room_id = ?";
        if (!excluded.empty()) sql += " AND design_id NOT IN (" + Placeholders(excluded.size()) + ")";
        // Most wins first, the older design ahead on equal wins. The values are bound in the order
        // of the text: room, excluded ids, count.
        sql += " ORDER BY winning_votes DESC, seq LIMIT ?";
        S select(r.Db(), sql);
        select.Bind(roomId);
        for (const auto& id : excluded) select.Bind(id);
        select.Bind(std::int64_t{count});
        json designs = json::array();
        while (select.Step()) designs.push_back(r.DesignJson(select));
        c.Json(designs);
    });

    // --- Mail and offers ------------------------------------------------------------------------
    Add("GET", "/v1/mails/list", [](R& r, RouteCall& c) {
        auto letters = r.UserEntries("user_letters", c.user);
        if (!letters) letters = r.Fixture("letters");
        for (auto& letter : *letters) {
            // An entry without a text id has no row to look up and is served as it stands.
            if (!letter.is_object() || !letter.contains("id") || !letter["id"].is_string()) continue;
            S state(r.Db(), "SELECT is_read, claimed FROM letter_states WHERE user_id = ? AND letter_id = ?");
            bool found = state.Bind(c.user).Bind(letter["id"].get<std::string>()).Step();
            // A flag is true when either the letter's own body or the user's stored state says so.
            // A letter that comes with "read": true therefore stays read, even after a reset.
            letter["read"] = letter.value("read", false) || (found && state.Int(0) != 0);
            letter["claimed"] = letter.value("claimed", false) || (found && state.Int(1) != 0);
        }
        c.Json(*letters);
    });
    // Makes the handler for one flag. The column's name becomes part of the SQL, so it has to be a
    // constant, as in the two calls below.
    auto mark = [](const char* column) {
        return [column](R& r, RouteCall& c) {
            S own(r.Db(), "SELECT 1 FROM user_letters WHERE user_id = ? AND letter_id = ?");
            bool known = own.Bind(c.user).Bind(c.args[0]).Step();
            // A letter is known when it was set for the user or is in the fixture. The ids are
            // compared as JSON values, so an entry whose id is a number simply does not match
            // instead of throwing.
            for (const auto& letter : r.Fixture("letters"))
                known = known || (letter.is_object() && letter.value("id", json()) == c.args[0]);
            if (!known) throw Missing("Letter");
            // Makes sure of a row before the UPDATE, which would otherwise change nothing for a
            // letter never touched. An existing row is kept: reading gives 1, 0 and claiming then
            // 1, 1, where a replacing insert would wipe the first flag.
            S(r.Db(), "INSERT OR IGNORE INTO letter_states VALUES (?, ?, 0, 0)").Bind(c.user).Bind(c.args[0]).Run();
            S(r.Db(), std::string("UPDATE letter_states SET ") + column + " = 1 WHERE user_id = ? AND letter_id = ?")
                .Bind(c.user).Bind(c.args[0]).Run();
            c.Json(json::object());
        };
    };
    Add("PUT", "/v1/mails/{id}/read", mark("is_read"));
    Add("PUT", "/v1/mails/{id}/claimed", mark("claimed"));
    Add("GET", "/v1/mails/reset", [](R& r, RouteCall& c) {
        // Clears the flags and the letters a test set, so the user is back to the fixture's
        // letters.
        S(r.Db(), "DELETE FROM letter_states WHERE user_id = ?").Bind(c.user).Run();
        S(r.Db(), "DELETE FROM user_letters WHERE user_id = ?").Bind(c.user).Run();
        c.Json(json::object());
    });
    Add("GET", "/v1/offers/generate", [](R& r, RouteCall& c) {
        auto offers = r.UserEntries("user_offers", c.user);
        c.Json(offers ? *offers : r.Fixture("offers"));
    });
    Add("GET", "/v1/offers/reset", [](R& r, RouteCall& c) {
        S(r.Db(), "DELETE FROM user_offers WHERE user_id = ?").Bind(c.user).Run();
        c.Json(json::object());
    });

    // --- Leaderboards ---------------------------------------------------------------------------
    Add("GET", "/v1/leaderboards/list", [](R& r, RouteCall& c) { c.Json({{"leaderboards", r.Fixture("leaderboards")}}); });
    Add("GET", "/v1/static/leaderboards", [](R& r, RouteCall& c) {
        auto text = r.Fixture("leaderboards").dump();
        auto etag = Etag(text);
        c.response.set_header("ETag", etag);
        // The header is compared as a whole with the one tag. On a match the client's copy is
        // current, and the answer is a 304 with the tag and no body.
        if (c.request.has_header("If-None-Match") && c.request.get_header_value("If-None-Match") == etag) {
            c.response.status = 304;
            return;
        }
        c.response.set_content(text, "application/json");
    });
    Add("POST", "/v1/static/leaderboards/by_names", [](R& r, RouteCall& c) {
        auto body = c.Body();
        if (!body.is_array() || body.size() > MaxPageSize) throw BadRequest("Request body is not a list of names.");
        json answer = json::array();
        auto boards = r.Fixture("leaderboards");
        for (const auto& item : body) {
            if (!item.is_object()) throw BadRequest("Invalid item.");
            auto name = Text(item, "name");
            auto board = std::find_if(boards.begin(), boards.end(), [&](const json& b) { return b.value("name", json()) == name; });
            // An unknown name is left out of the answer, not refused.
            if (board == boards.end()) continue;
            json entry = {{"name", name}, {"etag", Etag(board->dump())}};
            // The board itself is sent only when the client's tag differs. A missing tag reads as
            // null, which differs from any text, so a client without a copy gets the data.
            if (item.value("eTag", json()) != entry["etag"]) entry["data"] = *board;
            answer.push_back(entry);
        }
        c.Json(answer);
    });
    Add("POST", "/v1/leaderboards/{name}/join", [](R&, RouteCall& c) { c.Json(json::object()); });
    Add("GET", "/v1/leaderboards/{name}/owner_state", [](R& r, RouteCall& c) {
        json state = {{"running_state", 2}, {"owner_league", 0}, {"owner_bucket", 0}, {"is_group_competing", false},
                      {"is_receiving_reward", false}, {"can_user_compete", true}};
        state.update(r.Fixture("owner_state"));
        c.Json(state);
    });
    Add("POST", "/v1/leaderboards/{id}", [](R&, RouteCall& c) {
        auto body = c.BodyObject();
        Text(body, "id");
        // Scores arrive as text and not as JSON numbers. They are checked for their characters and
        // not kept, so a submission does not alter any leaderboard served here.
        for (const char* field : {"score", "subscore"}) {
            auto value = Text(body, field);
            if (value.find_first_not_of("-0123456789") != std::string::npos) throw BadRequest(std::string("Invalid field '") + field + "'.");
        }
        c.Json(json::object());
    });

    // --- Groups ---------------------------------------------------------------------------------
    auto groupJson = [](R& r, const std::string& id) -> std::optional<json> {
        // States 0 to 2 count towards the size; higher ones, such as a pending request, do not.
        // The count is computed at each read and replaces the one in the body, which may be out of
        // date because saveGroup writes the whole object back, count included.
        S select(r.Db(), "SELECT body, (SELECT COUNT(*) FROM group_members m WHERE m.group_id = g.group_id AND m.state < 3) "
                         "FROM publisher_groups g WHERE group_id = ?");
        if (!select.Bind(id).Step()) return std::nullopt;
        auto group = json::parse(select.Text(0));
        group["edge_count"] = select.Int(1);
        return group;
    };
    auto requireGroup = [groupJson](R& r, const std::string& id) {
        auto group = groupJson(r, id);
        if (!group) throw Missing("Group");
        return *group;
    };
    auto saveGroup = [](R& r, const json& group) {
        // The name is held twice, in the body and in a column the search by name compares. Both
        // have to change together, or a renamed group is found under its old name.
        S(r.Db(), "UPDATE publisher_groups SET name = ?, body = ? WHERE group_id = ?")
            .Bind(group["name"].get<std::string>()).Bind(group.dump()).Bind(group["id"].get<std::string>()).Run();
    };
    Add("POST", "/v1/groups", [groupJson](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        auto name = Text(body, "name");
        int size = Int(body, "max_count", 1, 10000);
        std::string id = Platform::Guid::NewGuid();
        auto now = Iso(r.Now());
        // The metadata is kept as text holding JSON, not as an object: {"a": 1} is stored as the
        // string {"a":1}, and an absent one as "{}". Optional fields of the wrong type throw a
        // JSON exception, which becomes a 400.
        json group = {{"id", id}, {"creator_id", c.user}, {"name", name}, {"description", body.value("description", "")},
                      {"lang_tag", body.value("lang_tag", "")}, {"avatar_url", body.value("avatar_url", "")},
                      {"metadata", body.contains("metadata") ? body["metadata"].dump() : "{}"},
                      {"open", body.value("open", true)}, {"max_count", size}, {"create_time", now}, {"update_time", now},
                      {"rating", 0}, {"exp", 0}, {"level", 0}, {"filters", body.value("filters", json::object())}};
        // The group and its creator's membership are stored together, so no group appears without
        // its superadmin, who is the member in state 0. The answer is read back after the commit
        // and counts that member, so its edge_count is 1.
        PublisherDatabase::Transaction transaction(r.Db());
        S(r.Db(), "INSERT INTO publisher_groups VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM publisher_groups), ?, ?, ?)")
            .Bind(id).Bind(c.user).Bind(name).Bind(group.dump()).Run();
        S(r.Db(), "INSERT INTO group_members VALUES (?, ?, 0)").Bind(id).Bind(c.user).Run();
        transaction.Commit();
        c.Json(*groupJson(r, id));
    });
    Add("GET", "/v1/groups", [groupJson](R& r, RouteCall& c) {
        int limit = c.IntParam("limit", 50, 1, MaxPageSize);
        auto name = c.Param("name");
        S select(r.Db(), "SELECT group_id FROM publisher_groups WHERE (? IS NULL OR name = ?) ORDER BY seq LIMIT ?");
        // The same value fills two question marks: the first switches the filter off when it is
        // null, the second is compared with the name.
        if (name) select.Bind(*name).Bind(*name);
        else select.BindNull().BindNull();
        select.Bind(std::int64_t{limit});
        json groups = json::array();
        std::vector<std::string> ids;
        while (select.Step()) ids.push_back(select.Text(0));
        for (const auto& id : ids) groups.push_back(*groupJson(r, id));
        c.Json({{"groups", groups}, {"cursor", ""}});
    });
    Add("GET", "/v1/groups/list", [groupJson](R& r, RouteCall& c) {
        auto userId = c.RequiredParam("id");
        int limit = c.IntParam("limit", 50, 1, MaxPageSize);
        S select(r.Db(), "SELECT group_id, state FROM group_members WHERE user_id = ? ORDER BY group_id LIMIT ?");
        select.Bind(userId).Bind(std::int64_t{limit});
        std::vector<std::pair<std::string, std::int64_t>> rows;
        while (select.Step()) rows.emplace_back(select.Text(0), select.Int(1));
        json groups = json::array();
        // Dereferences without a check, which rests on every member row having its group: rows are
        // added along with a group or after it was looked up, and no route here deletes one. The
        // state is not filtered, so pending requests are listed too.
        for (const auto& [id, state] : rows) groups.push_back({{"group", *groupJson(r, id)}, {"state", state}});
        c.Json({{"user_groups", groups}, {"cursor", ""}});
    });
    auto stateIn = [](R& r, const std::string& group, const std::string& user) -> std::optional<int> {
        S select(r.Db(), "SELECT state FROM group_members WHERE group_id = ? AND user_id = ?");
        if (!select.Bind(group).Bind(user).Step()) return std::nullopt;
        return static_cast<int>(select.Int(0));
    };
    // The group when the caller administers it.
    auto administered = [requireGroup, stateIn](R& r, RouteCall& c) {
        // Looks for the group first, so an unknown id answers 404 and only an existing group can
        // answer 403.
        auto group = requireGroup(r, c.args[0]);
        if (!GroupRules::Administers(stateIn(r, c.args[0], c.user))) throw NotAllowed();
        return group;
    };
    Add("PUT", "/v1/groups/{id}", [administered, saveGroup](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        auto group = administered(r, c);
        // Only the fields sent are changed. Each may be set to an empty text except the name.
        for (const char* field : {"name", "description", "avatar_url", "lang_tag"})
            if (body.contains(field)) group[field] = Text(body, field, std::string(field) != "name");
        if (body.contains("metadata")) group["metadata"] = body["metadata"].dump();
        if (body.contains("open")) group["open"] = body["open"].get<bool>();
        // The request calls the limit "max_size" while the stored group calls it "max_count".
        if (body.contains("max_size")) group["max_count"] = Int(body, "max_size", 1, 10000);
        group["update_time"] = Iso(r.Now());
        saveGroup(r, group);
        c.Json(json::object());
    });
    // Into an open group as a member, into a closed one as a request an admin answers.
    Add("POST", "/v1/groups/{id}/join", [requireGroup, stateIn](R& r, RouteCall& c) {
        auto group = requireGroup(r, c.args[0]);
        // Without this a banned user would get a success answer, since the insert below ignores a
        // row that exists. The same ignoring means that a member or a user with a pending request
        // who joins again keeps the state they have.
        if (stateIn(r, c.args[0], c.user) == GroupRules::Banned) throw NotAllowed();
        S(r.Db(), "INSERT OR IGNORE INTO group_members VALUES (?, ?, ?)")
            .Bind(c.args[0]).Bind(c.user)
            .Bind(std::int64_t{group.value("open", true) ? GroupRules::Member : GroupRules::JoinRequest}).Run();
        c.Json(json::object());
    });
    Add("GET", "/v1/groups/{id}/list", [requireGroup](R& r, RouteCall& c) {
        requireGroup(r, c.args[0]);
        int limit = c.IntParam("limit", 50, 1, MaxPageSize);
        // State 0 sorts first, so the superadmin leads the list and a limit cuts off the other
        // end.
        S select(r.Db(), "SELECT user_id, state FROM group_members WHERE group_id = ? ORDER BY state, user_id LIMIT ?");
        select.Bind(c.args[0]).Bind(std::int64_t{limit});
        json users = json::array();
        while (select.Step()) users.push_back({{"user", {{"id", select.Text(0)}}}, {"state", select.Int(1)}});
        c.Json({{"group_users", users}, {"cursor", ""}});
    });
    // New users become members and requests are accepted; others keep their state.
    Add("POST", "/v1/groups/{id}/add", [administered, stateIn](R& r, RouteCall& c) {
        auto ids = Ids(c.BodyObject(), "user_ids");
        administered(r, c);
        json answer = json::object();
        for (const auto& id : ids) {
            // The state is looked up for each id just before its write, so an id listed twice is
            // added the first time and found as a member the second, and ends as "member" in the
            // answer.
            auto state = stateIn(r, c.args[0], id);
            if (!state || state == GroupRules::JoinRequest)
                S(r.Db(), "INSERT OR REPLACE INTO group_members VALUES (?, ?, ?)")
                    .Bind(c.args[0]).Bind(id).Bind(std::int64_t{GroupRules::Member}).Run();
            answer[id] = state && state != GroupRules::JoinRequest ? "member" : "added";
        }
        c.Json(answer);
    });
    // Serves promote and demote alike: the new state comes from the body, not from the route, and
    // GroupRules decides whether the caller may set it. The UPDATE changes existing rows only, so
    // it cannot bring a new user into the group.
    auto setState = [administered, stateIn](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        int state = Int(body, "state", 0, 4);
        auto ids = Ids(body, "user_ids");
        administered(r, c);
        const auto caller = stateIn(r, c.args[0], c.user);
        // All or none: one user the caller may not set refuses the request.
        for (const auto& id : ids)
            if (!GroupRules::MaySetState(caller, stateIn(r, c.args[0], id), state)) throw NotAllowed();
        for (const auto& id : ids)
            S(r.Db(), "UPDATE group_members SET state = ? WHERE group_id = ? AND user_id = ?")
                .Bind(std::int64_t{state}).Bind(c.args[0]).Bind(id).Run();
        c.Json(json::object());
    };
    Add("POST", "/v1/groups/{id}/promote", setState);
    Add("POST", "/v1/groups/{id}/demote", setState);
    // The superadmin hands their place to a member and becomes an admin.
    Add("POST", "/v1/groups/{id}/transfer", [requireGroup, stateIn](R& r, RouteCall& c) {
        auto target = Text(c.BodyObject(), "target");
        requireGroup(r, c.args[0]);
        if (stateIn(r, c.args[0], c.user) != GroupRules::Superadmin) throw NotAllowed();
        if (!GroupRules::IsMember(stateIn(r, c.args[0], target))) throw Missing("Group member");
        PublisherDatabase::Transaction transaction(r.Db());
        // The order matters: whoever is in state 0 steps down first, then the target moves up. The
        // other way round, the first statement's condition would catch the new superadmin as well
        // and leave the group with none. A superadmin who names themselves goes from 0 to 1 and
        // back to 0.
        S(r.Db(), "UPDATE group_members SET state = 1 WHERE group_id = ? AND state = 0").Bind(c.args[0]).Run();
        S(r.Db(), "UPDATE group_members SET state = 0 WHERE group_id = ? AND user_id = ?").Bind(c.args[0]).Bind(target).Run();
        transaction.Commit();
        c.Json(json::object());
    });
    Add("POST", "/v2/group/{id}/kick", [administered, stateIn](R& r, RouteCall& c) {
        administered(r, c);
        const auto caller = stateIn(r, c.args[0], c.user);
        // The users come from the query and not from a body. All of them are checked before the
        // first is deleted, so one the caller does not outrank refuses the whole request.
        const auto ids = c.Params("user_ids");
        if (ids.size() > MaxPageSize) throw BadRequest("Too many users.");
        for (const auto& id : ids)
            if (!GroupRules::Outranks(*caller, stateIn(r, c.args[0], id))) throw NotAllowed();
        for (const auto& id : ids)
            S(r.Db(), "DELETE FROM group_members WHERE group_id = ? AND user_id = ?").Bind(c.args[0]).Bind(id).Run();
        c.Json(json::object());
    });

    // --- Resource requests ----------------------------------------------------------------------
    auto requestJson = [](R& r, const std::string& user) {
        S select(r.Db(), "SELECT message_id, channel_id, item_key, received, max_count, is_closed, created_at, updated_at "
                         "FROM resource_requests WHERE user_id = ?");
        // A user has at most one row, as the table's key is the user. Having made no request yet
        // is not an error: the answer is an empty object.
        if (!select.Bind(user).Step()) return json::object();
        return json{{"messageId", select.Text(0)},
                    {"userId", user},
                    {"created_at", Iso(select.Int(6))},
                    {"updated_at", Iso(select.Int(7))},
                    {"is_closed", select.Int(5) != 0},
                    {"metadata",
                     {{"requestHelpChannelId", select.Text(1)}, {"requestItemId", select.Text(2)},
                      {"requestItemCount", select.Int(3)}, {"requestItemMaxCount", select.Int(4)}}}};
    };
    Add("GET", "/v1/lives", [requestJson](R& r, RouteCall& c) { c.Json(requestJson(r, c.user)); });
    Add("POST", "/v1/lives/request", [requestJson](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        auto channel = Text(body, "channelId");
        auto item = Text(body, "itemKey");
        // The default when no configuration names the item. One set by a test is looked at before
        // the file, and {"resources": {"x": {"maxCount": 8}}} gives 8 for item x. A text that does
        // not parse leaves 5 in place.
        int maxCount = 5;
        std::optional<std::string> text = r._e.Kept(r._e._configs, *c.appKey + "/lives_config");
        if (!text && !r._e._dataDir.empty()) {
            auto folder = r._e._dataDir / "game_custom_configs" / *c.appKey;
            text = ReadContained(folder, folder / "lives_config.json");
        }
        if (text) {
            auto parsed = json::parse(*text, nullptr, false);
            if (parsed.is_object() && parsed.contains("resources") && parsed["resources"].contains(item))
                maxCount = parsed["resources"][item].value("maxCount", maxCount);
        }
        auto now = r.Now();
        // Replaces the user's former request, open or closed, with a new message id and nothing
        // received, so responses start from zero again.
        S(r.Db(), "INSERT OR REPLACE INTO resource_requests VALUES (?, ?, ?, ?, 0, ?, 0, ?, ?)")
            .Bind(c.user).Bind(Platform::Guid::NewGuid()).Bind(channel).Bind(item).Bind(std::int64_t{maxCount}).Bind(now).Bind(now)
            .Run();
        c.Json(requestJson(r, c.user));
    });
    Add("POST", "/v1/lives/remove", [](R& r, RouteCall& c) {
        // Closes the request but keeps its row: it is still returned, with is_closed true, and
        // takes no more responses.
        S(r.Db(), "UPDATE resource_requests SET is_closed = 1, updated_at = ? WHERE user_id = ?").Bind(r.Now()).Bind(c.user).Run();
        c.Json(json::object());
    });
    Add("POST", "/v1/lives/response", [](R& r, RouteCall& c) {
        auto body = c.BodyObject();
        auto channel = Text(body, "channelId");
        auto item = Text(body, "itemKey");
        int count = Int(body, "itemCount", 1, 1 << 20);
        auto recipient = Text(body, "userId");
        S select(r.Db(), "SELECT received, max_count FROM resource_requests WHERE user_id = ? AND channel_id = ? AND "
                         "item_key = ? AND is_closed = 0");
        if (!select.Bind(recipient).Bind(channel).Bind(item).Step()) throw Missing("Resource request");
        // Only what still fits is kept, and the rest goes back to the giver. With 3 of 5 received
        // and 4 sent, the room is 2, so 2 are kept and itemsReturned is 2. The lower bound of 0
        // keeps a full request from giving a negative room.
        std::int64_t room = std::max<std::int64_t>(0, select.Int(1) - select.Int(0));
        std::int64_t kept = std::min<std::int64_t>(room, count);
        S(r.Db(), "UPDATE resource_requests SET received = received + ?, updated_at = ? WHERE user_id = ?")
            .Bind(kept).Bind(r.Now()).Bind(recipient).Run();
        c.Json({{"itemsReturned", count - kept}});
    });

    // --- Quests ---------------------------------------------------------------------------------
    Add("GET", "/v1/quests/profiles", [](R& r, RouteCall& c) { c.Json(r.Fixture("quest_profiles")); });
    // Lays the user's stored progress over the fixture's quests. Each quest is taken by value, as
    // the fields added below must be the answer's own. The state is looked up by user and quest
    // alone; subject and profile come from the request and are written into each entry.
    auto questsOf = [](R& r, const std::string& user, const std::string& subject, const std::string& profile) {
        json quests = json::array();
        for (auto quest : r.Fixture("quests")) {
            if (!quest.is_object() || !quest.contains("id") || !quest["id"].is_string()) continue;
            // A quest without a profile of its own falls back to the one asked for, so it belongs
            // to every profile.
            if (quest.value("profile_id", profile) != profile) continue;
            S state(r.Db(), "SELECT status, taken_time FROM user_quests WHERE user_id = ? AND quest_id = ?");
            if (state.Bind(user).Bind(quest["id"].get<std::string>()).Step()) {
                quest["status"] = state.Int(0);
                quest["taken_time"] = Iso(state.Int(1));
            }
            quest["owner_id"] = user;
            quest["subject_id"] = subject;
            quest["profile_id"] = profile;
            quests.push_back(quest);
        }
        return quests;
    };
    Add("GET", "/v1/quests", [questsOf](R& r, RouteCall& c) {
        c.Json(questsOf(r, c.user, c.RequiredParam("subject_id"), c.RequiredParam("profile_id")));
    });
    Add("GET", "/v1/quests/info", [questsOf](R& r, RouteCall& c) {
        int left = 0;
        // A quest without a status counts as status 0, so one the user never touched is among
        // those left.
        for (const auto& quest : questsOf(r, c.user, c.RequiredParam("subject_id"), c.RequiredParam("profile_id")))
            left += quest.value("status", 0) == 0 ? 1 : 0;
        c.Json({{"quests_left", left}});
    });
    // Makes the handler for one status: 0 for reset, 1 for take, 2 for complete and 3 for decline.
    // The row is replaced whole, so each change also sets the taken time to now. Only take answers
    // with the list of quests.
    auto questStatus = [questsOf](int status, bool answerList) {
        return [questsOf, status, answerList](R& r, RouteCall& c) {
            auto body = c.BodyObject();
            auto quest = Text(body, "quest_id");
            auto subject = Text(body, "subject_id");
            auto profile = Text(body, "profile_id");
            bool known = false;
            for (const auto& q : r.Fixture("quests")) known = known || (q.is_object() && q.value("id", json()) == quest);
            if (!known) throw Missing("Quest");
            S(r.Db(), "INSERT OR REPLACE INTO user_quests VALUES (?, ?, ?, ?, ?, ?)")
                .Bind(c.user).Bind(quest).Bind(subject).Bind(profile).Bind(std::int64_t{status}).Bind(r.Now()).Run();
            c.Json(answerList ? questsOf(r, c.user, subject, profile) : json::object());
        };
    };
    Add("POST", "/v1/quests/take", questStatus(1, true));
    Add("POST", "/v1/quests/reset", questStatus(0, false));
    Add("POST", "/v1/quests/decline", questStatus(3, false));
    Add("POST", "/v1/quests/complete", questStatus(2, false));
    Add("DELETE", "/v1/quests/remove/last", [](R& r, RouteCall& c) {
        // Removes every stored quest of the subject and profile, which puts them back to what the
        // fixture says.
        S(r.Db(), "DELETE FROM user_quests WHERE user_id = ? AND subject_id = ? AND profile_id = ?")
            .Bind(c.user).Bind(c.RequiredParam("subject_id")).Bind(c.RequiredParam("profile_id")).Run();
        c.Json(json::object());
    });
    Add("POST", "/v1/quests/time/shift", [](R& r, RouteCall& c) {
        int hours = Int(c.BodyObject(), "period", 0, 24 * 365);
        // Moves the user's quests into the past, so a test need not wait for time to go by: a
        // period of 2 makes each one look taken 7200 seconds earlier. The multiplication is done
        // in 64 bits.
        S(r.Db(), "UPDATE user_quests SET taken_time = taken_time - ? WHERE user_id = ?")
            .Bind(std::int64_t{hours} * 3600).Bind(c.user).Run();
        c.Json(json::object());
    });
}

// ----------------------------------------------------------------------------------------------

const std::vector<std::string>& PublisherEndpoint::FixtureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, kind] : FixtureKinds()) list.push_back(name);
        return list;
    }();
    return names;
}

// Keeps references to its helpers, which have to outlive it, and opens nothing. Open has to follow
// before requests can be served.
PublisherEndpoint::PublisherEndpoint(StopSignal& stop, AccountsEndpoint& accounts, SocialEndpoint& social, ServerClock& clock,
                                     std::filesystem::path dataDir)
    : _stop(stop), _accounts(accounts), _social(social), _clock(clock), _dataDir(std::move(dataDir)) {}

PublisherEndpoint::~PublisherEndpoint() = default;

void PublisherEndpoint::Open() {
    std::map<std::string, std::string> fixtures;
    if (!_dataDir.empty()) {
        auto folder = _dataDir / FixtureFolder;
        for (const auto& name : FixtureNames()) {
            auto file = folder / (name + ".json");
            // A missing file is fine and leaves an empty fixture; one that is there but unreadable
            // or of the wrong kind stops the start with its name.
            if (!std::filesystem::exists(file)) continue;
            auto text = ReadContained(folder, file);
            if (!text) throw Platform::InvalidDataException("The publisher fixture '" + file.string() + "' cannot be read.");
            fixtures[name] = CheckedFixture(file.string(), name, *text);
        }
    }
    // An empty path makes an in-memory store, so without a data folder nothing outlives the
    // process.
    auto db = std::make_unique<PublisherDatabase>(_dataDir.empty() ? std::filesystem::path() : _dataDir / DatabaseFileName);
    {
        // The block gives the connection back before the store goes into use. The in-memory store
        // has no other, so a lease kept here would leave the first request waiting.
        auto connection = db->Acquire();
        for (const char* statement : Schema) connection->Execute(statement);
        if (!_dataDir.empty()) SeedDesigns(*connection, _dataDir / SeedFolder / SeedDesignsFileName);
    }
    std::lock_guard lock(_mutex);
    // Everything is built in locals and put in place only now, so an exception above leaves the
    // endpoint as it was.
    _fixtures = std::move(fixtures);
    _db = std::move(db);
}

namespace {

// Seeded designs belong to no player of this server.
constexpr const char* SeedUser = "seed";

// Like Text for requests, but a bad seed is the operator's to mend: it throws
// InvalidDataException, which names the file and the entry, instead of an answer to a client.
std::string SeedText(const json& entry, const char* name, std::size_t limit, const std::string& where) {
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty() || it->get<std::string>().size() > limit)
        throw Platform::InvalidDataException(where + ": '" + name + "' is missing, empty, not text or too long.");
    return it->get<std::string>();
}

int SeedInt(const json& entry, const char* name, const std::string& where) {
    auto it = entry.find(name);
    // A missing count is 0, so a seed may leave out its votes and avatar.
    if (it == entry.end()) return 0;
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > (1 << 30))
        throw Platform::InvalidDataException(where + ": '" + name + "' is not a count.");
    return it->get<int>();
}

}  // namespace

void PublisherEndpoint::SeedDesigns(PublisherDatabase::Connection& db, const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    auto text = ReadContained(file.parent_path(), file);
    if (!text) throw Platform::InvalidDataException("The room-design seed '" + file.string() + "' cannot be read.");
    auto entries = json::parse(*text, nullptr, false);
    if (entries.is_discarded() || !entries.is_array())
        throw Platform::InvalidDataException("The room-design seed '" + file.string() + "' is not a JSON list.");
    struct Seed {
        std::string id, room, name, data;
        int avatar, total, wins;
    };
    std::vector<Seed> seeds;
    // All entries are checked before the first write, so a mistake in the last one is reported
    // without the earlier ones being stored.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = "The room-design seed '" + file.string() + "' entry " + std::to_string(i);
        const auto& entry = entries[i];
        if (!entry.is_object()) throw Platform::InvalidDataException(where + " is not an object.");
        Seed seed{SeedText(entry, "design_id", 36, where), SeedText(entry, "room_id", MaxIdLength, where), "",
                  SeedText(entry, "data", MaxSeedDataBytes, where), SeedInt(entry, "avatar_id", where),
                  SeedInt(entry, "total_votes", where), SeedInt(entry, "winning_votes", where)};
        // The name may be left out, but one that is given must not be empty.
        if (entry.contains("username")) seed.name = SeedText(entry, "username", MaxIdLength, where);
        if (seed.wins > seed.total) throw Platform::InvalidDataException(where + ": more winning votes than votes.");
        seeds.push_back(std::move(seed));
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(_clock.Now().time_since_epoch()).count();
    // One transaction takes the writer lock once for the whole list, and stores all of it or
    // nothing.
    PublisherDatabase::Transaction transaction(db);
    for (const auto& seed : seeds) {
        PublisherDatabase::Statement known(db, "SELECT 1 FROM room_designs WHERE design_id = ?");
        // A design already stored is left alone, so the votes it has gathered survive a restart
        // with the same seed file. Of two entries with the same id, the first is kept for the same
        // reason.
        if (known.Bind(seed.id).Step()) continue;
        PublisherDatabase::Statement(db, "INSERT INTO room_designs VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM room_designs), "
                                         "?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(seed.id).Bind(std::string(SeedUser)).Bind(seed.room).Bind(seed.name).Bind(std::int64_t{seed.avatar})
            .Bind(seed.data).Bind(std::int64_t{seed.total}).Bind(std::int64_t{seed.wins}).Bind(static_cast<std::int64_t>(now))
            .Run();
    }
    transaction.Commit();
}

void PublisherEndpoint::Register(httplib::Server& http) {
    // Shared between this endpoint and the handlers given to the server. The routes refer back to
    // the endpoint, so it has to live as long as the server may call them. PickForVoting and
    // AddDesign also go through them, and need Register to have run.
    auto routes = std::make_shared<Routes>(*this);
    _routes = routes;
    // Each route claims its requests by a loose pattern over the decoded path; the dispatch then
    // matches the raw target's path, so an escaped '/' inside an id stays within its segment.
    auto dispatch = [routes](const std::string& method, bool underApi, const httplib::Request& request,
                             httplib::Response& response, std::string body) {
        static const std::regex api(R"(^/api/([^/]+)(/v1/.*)$)");
        // Works on the raw target, cut at the query. Without a '?' the search gives npos, and the
        // whole target is taken.
        const std::string path = request.target.substr(0, request.target.find('?'));
        if (!underApi) return routes->Dispatch(method, std::nullopt, path, request, response, std::move(body));
        std::smatch match;
        // Splits "/api/demo/v1/groups/7/join" into the app key "demo" and "/v1/groups/7/join", the
        // part the templates describe.
        if (!std::regex_match(path, match, api)) return Answer(response, 404, NotFound, "No such route.");
        routes->Dispatch(method, PercentDecode(match[1].str()), match[2].str(), request, response, std::move(body));
    };
    static const std::regex segment(R"(\{[a-z]+\})");
    std::set<std::string> claimed;
    for (const auto& route : routes->All()) {
        // Templates that start with "/v1/" are served below "/api/{appKey}"; others, such as the
        // one under "/v2/", at the root and without an app key.
        const bool underApi = route.path.rfind("/v1/", 0) == 0;
        // A placeholder becomes ".+" and not one segment, because the server matches the decoded
        // path, where an id may contain a slash. A request claimed too widely does no harm:
        // Dispatch answers 404 if no template fits.
        const std::string pattern = (underApi ? "/api/[^/]+" : "") + std::regex_replace(route.path, segment, ".+");
        // Templates that differ only in a placeholder's name give the same pattern, which is
        // registered once; Dispatch goes through the whole table anyway.
        if (!claimed.insert(route.method + " " + pattern).second) continue;
        const std::string method = route.method;
        // The body arrives whole and within its bound (the server's request gate).
        httplib::Server::Handler handler = [dispatch, method, underApi](const httplib::Request& q, httplib::Response& a) {
            dispatch(method, underApi, q, a, method == "GET" ? std::string() : q.body);
        };
        if (method == "GET") http.Get(pattern, handler);
        else if (method == "DELETE") http.Delete(pattern, handler);
        else if (method == "POST") http.Post(pattern, handler);
        else http.Put(pattern, handler);
    }
}

// Takes the lock for the lookup alone and returns a copy, so the caller can parse or send the text
// while a test replaces it. `texts` must be one of the maps this mutex guards.
std::optional<std::string> PublisherEndpoint::Kept(const std::map<std::string, std::string>& texts, const std::string& name) {
    std::lock_guard lock(_mutex);
    auto it = texts.find(name);
    if (it == texts.end()) return std::nullopt;
    return it->second;
}

std::optional<PublisherFault> PublisherEndpoint::TakeFault(const std::string& route) {
    std::lock_guard lock(_mutex);
    auto it = _faults.find(route);
    if (it == _faults.end() || it->second.Count <= 0) return std::nullopt;
    // Checked and lowered under one lock, so a count of 2 hits exactly two requests, however many
    // arrive at once. The spent entry stays in the map and is passed over from then on.
    --it->second.Count;
    return it->second;
}

void PublisherEndpoint::SetFault(const std::string& route, PublisherFault fault) {
    std::lock_guard lock(_mutex);
    // The key has to equal a route's name to the letter, method included. Setting it again
    // replaces what is left of the former fault, and a count of 0 switches it off.
    _faults[route] = fault;
}

void PublisherEndpoint::SetFixture(const std::string& name, const std::string& json) {
    // Checked before the lock is taken, so parsing keeps no request waiting and a refused text
    // leaves the former fixture in place.
    auto checked = CheckedFixture(name, name, json);
    std::lock_guard lock(_mutex);
    _fixtures[name] = std::move(checked);
}

void PublisherEndpoint::SetGameConfig(const std::string& appKey, const std::string& id, std::string json) {
    std::lock_guard lock(_mutex);
    // Taken without a check of the JSON, so a test can serve a broken configuration too. The id
    // "lives_config" also sets the limits for new resource requests.
    _configs[appKey + "/" + id] = std::move(json);
}

void PublisherEndpoint::PutStorageKey(const std::string& userId, const std::string& collection, const std::string& key) {
    auto now = std::chrono::duration_cast<std::chrono::seconds>(_clock.Now().time_since_epoch()).count();
    StorageWrite write;
    write.Collection = collection;
    write.Key = key;
    // The listing of storage keys gives names and times only, so any value will do.
    write.Value = "{}";
    _social.Store().WriteObjects(userId, {write}, static_cast<std::int64_t>(now));
}

std::vector<std::string> PublisherEndpoint::PickForVoting(const std::string& userId, int count,
                                                          const std::vector<std::string>& excluded) {
    if (!_db) throw Platform::InvalidOperationException("The publisher store is not open.");
    // Waits for a free connection. The in-memory store has one, so a thread that already holds it
    // must not call this, or it would wait for itself.
    auto connection = _db->Acquire();
    ConnectionScope scope(*connection);
    std::vector<std::string> ids;
    // The same pick the route makes, with the same effect: the designs are recorded as handed, and
    // the user may then vote on them.
    for (const auto& design : _routes->Voting(userId, count, excluded)) ids.push_back(design["design_id"].get<std::string>());
    return ids;
}

namespace {

/// Each entry of a test's list, checked field by field: the fields named must hold these kinds,
/// the optional ones when present. InvalidDataException naming the entry and field that does not.
struct FieldRule {
    const char* name;
    bool required;
    bool (*fits)(const json&);
};

bool IsText(const json& value) { return value.is_string() && value.get<std::string>().size() <= 128; }
bool IsId(const json& value) { return IsText(value) && !value.get<std::string>().empty(); }
bool IsFlag(const json& value) { return value.is_boolean(); }
bool IsInteger(const json& value) { return value.is_number_integer(); }
// The fraction and the zone may be absent: "2030-01-02T03:04:05" fits, and so does
// "2030-01-02T03:04:05.5+02:00". It looks at the form alone.
bool IsIsoTime(const json& value) {
    static const std::regex iso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,9})?(Z|[+-]\d{2}:\d{2})?)");
    return value.is_string() && std::regex_match(value.get<std::string>(), iso);
}
bool IsAny(const json&) { return true; }

json CheckedEntries(const char* what, const std::string& text, std::initializer_list<FieldRule> rules) {
    auto entries = json::parse(text, nullptr, false);
    if (entries.is_discarded() || !entries.is_array() || entries.size() > 1000)
        throw Platform::InvalidDataException(std::string("The user ") + what + " are not a JSON array of at most 1000.");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (!entry.is_object())
            throw Platform::InvalidDataException(std::string("The user ") + what + " entry " + std::to_string(i) +
                                                 " is not an object.");
        for (const auto& rule : rules) {
            auto field = entry.find(rule.name);
            // An absent field fails only if it is required; a present one has to fit in either
            // case. A null counts as present, so it does not pass for an absent optional text.
            // Fields without a rule are let through and served as given.
            if (field == entry.end() ? rule.required : !rule.fits(*field))
                throw Platform::InvalidDataException(std::string("The user ") + what + " entry " + std::to_string(i) +
                                                     " has an invalid field '" + rule.name + "'.");
        }
    }
    return entries;
}

}  // namespace

void PublisherEndpoint::SetUserEntries(const char* table, const std::string& userId,
                                       const std::vector<std::pair<std::string, std::string>>& entries) {
    if (!_db) throw Platform::InvalidOperationException("The publisher store is not open.");
    auto connection = _db->Acquire();
    ConnectionScope scope(*connection);
    // The old list is deleted and the new one written in one transaction, so a request reads
    // either the former entries or the new ones, never a part.
    PublisherDatabase::Transaction transaction(*connection);
    PublisherDatabase::Statement(*connection, std::string("DELETE FROM ") + table + " WHERE user_id = ?").Bind(userId).Run();
    std::int64_t seq = 0;
    for (const auto& [id, body] : entries) {
        // An empty id stands for the table without a letter_id column. With ids, a later entry
        // replaces an earlier one of the same id and takes its own place in the order: a, b, a are
        // served as b and the second a.
        if (!id.empty()) {
            PublisherDatabase::Statement(*connection, std::string("INSERT OR REPLACE INTO ") + table +
                                                          " (user_id, seq, letter_id, body) VALUES (?, ?, ?, ?)")
                .Bind(userId).Bind(seq++).Bind(id).Bind(body).Run();
        } else {
            PublisherDatabase::Statement(*connection, std::string("INSERT INTO ") + table +
                                                          " (user_id, seq, body) VALUES (?, ?, ?)")
                .Bind(userId).Bind(seq++).Bind(body).Run();
        }
    }
    transaction.Commit();
}

void PublisherEndpoint::SetUserLetters(const std::string& userId, const std::string& json) {
    auto entries = CheckedEntries("letters", json,
                                  {{"id", true, IsId},
                                   {"expired_at", true, IsIsoTime},
                                   {"title", false, IsText},
                                   {"description", false, IsText},
                                   {"hash", false, IsText},
                                   {"read", false, IsFlag},
                                   {"claimed", false, IsFlag},
                                   {"code", false, IsInteger},
                                   {"attachment", false, IsAny}});
    std::vector<std::pair<std::string, std::string>> rows;
    // The id is stored beside the body, as marking a letter looks it up there. The stored flags
    // are not touched here, so a letter set again under an id the user has read is served as read.
    for (const auto& entry : entries) rows.emplace_back(entry.at("id").get<std::string>(), entry.dump());
    SetUserEntries("user_letters", userId, rows);
}

void PublisherEndpoint::SetUserOffers(const std::string& userId, const std::string& json) {
    auto entries = CheckedEntries("offers", json,
                                  {{"id", true, IsId},
                                   {"uniqueId", true, IsId},
                                   {"version", true, IsInteger},
                                   {"offerType", false, IsInteger},
                                   {"expireAt", false, IsInteger},
                                   {"start", false, IsInteger},
                                   {"priority", false, IsInteger},
                                   {"hash", false, IsText},
                                   {"productId", false, IsText},
                                   {"loot", false, IsAny}});
    std::vector<std::pair<std::string, std::string>> rows;
    // Passes no id, which selects the insert without one; two offers with the same id are
    // therefore both kept, each under its own number.
    for (const auto& entry : entries) rows.emplace_back(std::string(), entry.dump());
    SetUserEntries("user_offers", userId, rows);
}

std::string PublisherEndpoint::AddDesign(const std::string& userId, const std::string& roomId, const std::string& username,
                                         int avatarId, const std::string& data) {
    if (!_db) throw Platform::InvalidOperationException("The publisher store is not open.");
    auto connection = _db->Acquire();
    ConnectionScope scope(*connection);
    auto now = std::chrono::duration_cast<std::chrono::seconds>(_clock.Now().time_since_epoch()).count();
    // Goes through the route's own insert, so the design gets the next number and starts without
    // votes, like one a player sent. The scope above is what lets that insert find the connection.
    return _routes->InsertDesign(userId, roomId, username, avatarId, data, static_cast<std::int64_t>(now));
}

}  // namespace Server
