#pragma once
// In-memory record of the requests the server answered, for tests and the console. Secrets never
// enter it: query parameters and headers named like a key, secret, token or password are stored
// as "***".
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Server {

/// What the server knows of a request beyond its line and headers.
struct JournalDetails {
    /// The request used gzip: a compressed body, or an answer it accepts compressed.
    bool Gzip = false;
    /// The user the request acted for; empty: none.
    std::string UserId;
    /// The request body as the handler read it (inflated); kept for the publisher's routes only.
    std::optional<std::string> Body;
    /// The printed line leaves the query out (it names the caller's device).
    bool QueryHidden = false;
};

struct JournalEntry {
    std::string Method;
    std::string Path;   // decoded path, without the query
    std::string Query;  // raw query text after '?', redacted
    int Status = 0;
    std::vector<std::pair<std::string, std::string>> Headers;  // request headers, redacted
    JournalDetails Details;

    /// "GET /runtime?x=1 -> 200", then " gzip" and " user <id>" when they apply; one line
    /// whatever the request held: control characters, DEL, bytes outside ASCII and backslashes
    /// are escaped (AsciiText::Printable).
    std::string ToString() const;
};

/// What the journal keeps at most, so that no client can grow it without bound: past a limit
/// the oldest go (the newest entry and the newest path are always kept).
struct JournalLimits {
    std::size_t entries = 10'000;
    /// The bytes of the kept entries: methods, paths, queries and headers.
    std::size_t entryBytes = 16 * 1024 * 1024;
    /// The paths whose arrivals are counted, the one that arrived last the newest.
    std::size_t arrivalPaths = 4096;
    std::size_t arrivalBytes = 1024 * 1024;
};

/// Thread-safe. Keeps the latest entries and arrival counts within its limits.
class RequestJournal {
public:
    static constexpr const char* Redacted = "***";

    explicit RequestJournal(std::size_t capacity = 10000) : RequestJournal(JournalLimits{.entries = capacity}) {}
    explicit RequestJournal(JournalLimits limits);

    /// Stores an answered request; query and headers are redacted here.
    void Record(std::string method, std::string path, std::string_view query, int status,
                std::vector<std::pair<std::string, std::string>> headers, JournalDetails details = {});
    /// Notes that a request for `path` arrived (before it is answered).
    void NoteArrival(const std::string& path);
    /// The arrivals counted for `path` (0 when none, or when the path was dropped since).
    std::size_t Arrivals(const std::string& path) const;
    /// Blocks until `count` requests for `path` have arrived; false when `limit` passed first.
    bool WaitForArrivals(const std::string& path, std::size_t count, std::chrono::milliseconds limit) const;

    std::vector<JournalEntry> Entries() const;
    /// Entries for one path, oldest first.
    std::vector<JournalEntry> EntriesFor(const std::string& path) const;
    void Clear();
    /// Called (on the server's thread) with each new entry: the executable prints them.
    void SetSink(std::function<void(const JournalEntry&)> sink);

    /// Names containing "key", "secret", "token", "password" or "auth", in any case.
    static bool IsSecretName(std::string_view name);
    /// Names containing "device", in any case: the ids a device signs in with.
    static bool IsSignInIdName(std::string_view name);
    /// The query with the value of every secret parameter replaced by "***", and with
    /// `signInIds` those of sign-in ids too (as printed lines show it); order kept.
    static std::string RedactQuery(std::string_view query, bool signInIds = false);

private:
    struct Arrival {
        std::string path;
        std::size_t count;
    };

    std::size_t ArrivalsLocked(const std::string& path) const;

    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    JournalLimits _limits;
    std::deque<JournalEntry> _entries;
    std::size_t _entryBytes = 0;
    // Oldest arrival first; the index points into the list, whose nodes stay put.
    std::list<Arrival> _arrivals;
    std::unordered_map<std::string_view, std::list<Arrival>::iterator> _arrivalIndex;
    std::size_t _arrivalBytes = 0;
    std::function<void(const JournalEntry&)> _sink;
};

}  // namespace Server
