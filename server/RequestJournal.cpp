/*
 * Keeps a bounded record in memory of answered requests and, apart from it, a count of arrivals
 * per path that other threads can wait on. Record hides secret values before an entry is stored or
 * passed to the sink, while ToString hides sign-in ids as well when it prints one. Both
 * collections drop their oldest items by number and by bytes, and one mutex guards them, their
 * byte totals and the sink.
 */
#include "server/RequestJournal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

#include "platform/core/AsciiText.h"

namespace Server {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // DecodeName relies on the negative value to tell that a percent sign starts no valid escape.
    return -1;
}

// Names are matched decoded, so "app%5Fsecret" cannot slip past as an unknown name.
std::string DecodeName(std::string_view name) {
    // Malformed escapes are kept as they stand, so "100%" and "%zz" come out unchanged.
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '+') {
            decoded += ' ';
        } else if (name[i] == '%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 && HexValue(name[i + 2]) >= 0) {
            // For "%5F" this is 5 * 16 + 15 = 95, the underscore.
            decoded += static_cast<char>(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]));
            i += 2;
        } else {
            decoded += name[i];
        }
    }
    return decoded;
}

}  // namespace

// Paths are decoded, so a client can put a line break into one: escaped, it can never end the
// line and start a forged entry.
std::string JournalEntry::ToString() const {
    using Platform::AsciiText;
    std::string text = AsciiText::Printable(Method) + " " + AsciiText::Printable(Path);
    // A device id signs its device in: printed lines never show it.
    if (!Query.empty() && !Details.QueryHidden) text += "?" + AsciiText::Printable(RequestJournal::RedactQuery(Query, true));
    text += " -> " + std::to_string(Status);
    if (Details.Gzip) text += " gzip";
    if (!Details.UserId.empty()) text += " user " + AsciiText::Printable(Details.UserId);
    return text;
}

namespace {

// Record adds this on storing and subtracts it on dropping, so it must give the same result both
// times; a stored entry must not change in size.
std::size_t BytesOf(const JournalEntry& entry) {
    std::size_t bytes = entry.Method.size() + entry.Path.size() + entry.Query.size();
    for (const auto& [name, value] : entry.Headers) bytes += name.size() + value.size();
    if (entry.Details.Body) bytes += entry.Details.Body->size();
    return bytes;
}

}  // namespace

RequestJournal::RequestJournal(JournalLimits limits) : _limits(limits) {
    // A limit of 0 becomes 1, matching the loops below, which do not drop the last item.
    _limits.entries = std::max<std::size_t>(_limits.entries, 1);
    _limits.arrivalPaths = std::max<std::size_t>(_limits.arrivalPaths, 1);
}

// Matches anywhere in the name and in any case, so "X-Device-Id" counts.
bool RequestJournal::IsSignInIdName(std::string_view name) { return Lower(name).find("device") != std::string::npos; }

bool RequestJournal::IsSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> words{"key", "secret", "token", "password", "auth"};
    auto lower = Lower(name);
    // A part of the name is enough: "Authorization" matches through "auth", and so does "monkey"
    // through "key". Hiding too much is the accepted price.
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

std::string RequestJournal::RedactQuery(std::string_view query, bool signInIds) {
    std::string result;
    std::size_t start = 0;
    // Running up to and including the size gives a trailing "&" its empty last pair, so "a=1&"
    // comes back unchanged.
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        auto pair = query.substr(start, end - start);
        auto equals = pair.find('=');
        auto name = pair.substr(0, equals);
        if (start > 0) result += '&';
        // A name without "=" has no value to hide. In "a=1&token=x&b" only the x is replaced.
        const bool hidden = equals != std::string_view::npos &&
                            (IsSecretName(DecodeName(name)) || (signInIds && IsSignInIdName(DecodeName(name))));
        if (hidden) {
            // The name is written as it was sent, not decoded, so the query keeps its form.
            result.append(name).append("=").append(Redacted);
        } else {
            result.append(pair);
        }
        start = end + 1;
    }
    return result;
}

void RequestJournal::Record(std::string method, std::string path, std::string_view query, int status,
                            std::vector<std::pair<std::string, std::string>> headers, JournalDetails details) {
    // Done on the method's own copy before anything is stored, so neither the entries nor the sink
    // see the values.
    for (auto& [name, value] : headers)
        if (IsSecretName(name)) value = Redacted;
    JournalEntry entry{std::move(method), std::move(path), RedactQuery(query), status, std::move(headers),
                       std::move(details)};
    std::function<void(const JournalEntry&)> sink;
    {
        std::lock_guard lock(_mutex);
        _entryBytes += BytesOf(entry);
        // Stored as a copy because the sink gets the local entry after the lock is gone, when
        // another thread may already have dropped the stored one.
        _entries.push_back(entry);
        // The newest entry stays even if it alone is over the byte limit.
        while (_entries.size() > 1 && (_entries.size() > _limits.entries || _entryBytes > _limits.entryBytes)) {
            _entryBytes -= BytesOf(_entries.front());
            _entries.pop_front();
        }
        sink = _sink;
    }
    // Called outside the lock, so a slow sink holds up no other thread and one that uses the
    // journal does not deadlock.
    if (sink) sink(entry);
}

// The path that arrived last moves to the end, so the paths dropped are those not seen longest.
void RequestJournal::NoteArrival(const std::string& path) {
    {
        std::lock_guard lock(_mutex);
        if (auto found = _arrivalIndex.find(path); found != _arrivalIndex.end()) {
            ++found->second->count;
            // Splicing moves the node without invalidating iterators, so the index entry stays
            // correct.
            _arrivals.splice(_arrivals.end(), _arrivals, found->second);
        } else {
            _arrivals.push_back({path, 1});
            _arrivalIndex.emplace(_arrivals.back().path, std::prev(_arrivals.end()));
            _arrivalBytes += path.size();
        }
        while (_arrivals.size() > 1 && (_arrivals.size() > _limits.arrivalPaths || _arrivalBytes > _limits.arrivalBytes)) {
            _arrivalBytes -= _arrivals.front().path.size();
            // The index entry goes first, while the front node still holds the path to find it by.
            // The count is lost with it: a path that returns starts again at 1.
            _arrivalIndex.erase(_arrivals.front().path);
            _arrivals.pop_front();
        }
    }
    // Wakes all waiters, since they may be waiting for different paths.
    _arrived.notify_all();
}

// The caller must hold the mutex, which is not recursive; that is why the wait below uses this and
// not Arrivals.
std::size_t RequestJournal::ArrivalsLocked(const std::string& path) const {
    auto found = _arrivalIndex.find(path);
    return found == _arrivalIndex.end() ? 0 : found->second->count;
}

std::size_t RequestJournal::Arrivals(const std::string& path) const {
    std::lock_guard lock(_mutex);
    return ArrivalsLocked(path);
}

bool RequestJournal::WaitForArrivals(const std::string& path, std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    // The condition is tested before waiting, so a count already reached returns at once, and
    // again when the time is up.
    return _arrived.wait_for(lock, limit, [&] { return ArrivalsLocked(path) >= count; });
}

std::vector<JournalEntry> RequestJournal::Entries() const {
    std::lock_guard lock(_mutex);
    // Returns copies, so callers can read them without the lock.
    return {_entries.begin(), _entries.end()};
}

std::vector<JournalEntry> RequestJournal::EntriesFor(const std::string& path) const {
    std::vector<JournalEntry> found;
    std::lock_guard lock(_mutex);
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(found), [&](auto& e) { return e.Path == path; });
    return found;
}

void RequestJournal::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    _entryBytes = 0;
    // The index is emptied before the list its iterators point into. The limits and the sink stay.
    _arrivalIndex.clear();
    _arrivals.clear();
    _arrivalBytes = 0;
}

void RequestJournal::SetSink(std::function<void(const JournalEntry&)> sink) {
    std::lock_guard lock(_mutex);
    // An empty function turns the sink off, though a Record already past its lock may still call
    // the old one once.
    _sink = std::move(sink);
}

}  // namespace Server
