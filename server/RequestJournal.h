#pragma once
// In-memory record of the requests the server answered, for tests and the console. Secrets never
// enter it: query parameters and headers named like a key, secret, token or password are stored
// as "***".
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Server {

/// What the server knows of a request beyond its line and headers.
struct JournalDetails {
    /// The request used gzip: a compressed body, or an answer it accepts compressed.
    bool Gzip = false;
    /// The user the request acted for; empty: none.
    std::string UserId;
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

/// Thread-safe. Keeps the latest `capacity` entries.
class RequestJournal {
public:
    static constexpr const char* Redacted = "***";

    explicit RequestJournal(std::size_t capacity = 10000);

    /// Stores an answered request; query and headers are redacted here.
    void Record(std::string method, std::string path, std::string_view query, int status,
                std::vector<std::pair<std::string, std::string>> headers, JournalDetails details = {});
    /// Notes that a request for `path` arrived (before it is answered).
    void NoteArrival(const std::string& path);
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
    /// The query with the value of every secret parameter replaced by "***"; order kept.
    static std::string RedactQuery(std::string_view query);

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    std::size_t _capacity;
    std::deque<JournalEntry> _entries;
    std::map<std::string, std::size_t> _arrivals;
    std::function<void(const JournalEntry&)> _sink;
};

}  // namespace Server
