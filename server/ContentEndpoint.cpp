/*
 * Serves the files of one folder over HTTP and can disturb the answers on request. FileOf maps the
 * request path to a real file, TakeFault picks the fault by the bare file name, and a callback
 * that runs after the handler has returned streams the body in chunks. The mutex guards the
 * folder, the fault table and the counts of held requests; it is not held while waiting or
 * reading, so faults can change while answers are under way. Waits go through the stop signal, so
 * a stopping server ends them.
 */
#include "server/ContentEndpoint.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/core/AsciiText.h"
#include "server/ContainedFile.h"
#include "server/HttpAnswers.h"
#include "server/StopSignal.h"

namespace Server {
namespace {

constexpr std::size_t ChunkSize = 256 * 1024;
// A stalled answer waits for the server to stop; this only bounds a forgotten one.
constexpr std::chrono::minutes StallLimit{10};
// How often a held answer looks whether it was released.
constexpr std::chrono::milliseconds HoldPoll{10};

const char* ContentType(const std::string& file) {
    return file.ends_with(".json") ? "application/json" : file.ends_with(".hash") ? "text/plain" : "application/octet-stream";
}

}  // namespace

ContentEndpoint::ContentEndpoint(std::filesystem::path contentDir, StopSignal& stop)
    : _contentDir(std::move(contentDir)), _stop(stop) {}

void ContentEndpoint::SetContentDir(std::filesystem::path contentDir) {
    std::lock_guard lock(_mutex);
    _contentDir = std::move(contentDir);
}

void ContentEndpoint::SetFault(const std::string& file, ContentFault fault) {
    std::lock_guard lock(_mutex);
    // Replaces an earlier fault, so a Fail starts again at its full Count; replacing a Hold with
    // another kind also lets its waiting requests go on at their next poll.
    _faults[file] = fault;
}

void ContentEndpoint::ClearFaults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::size_t ContentEndpoint::HeldRequests(const std::string& file) const {
    std::lock_guard lock(_mutex);
    const auto found = _held.find(file);
    return found == _held.end() ? 0 : found->second;
}

void ContentEndpoint::ReleaseHeld(const std::string& file) {
    std::lock_guard lock(_mutex);
    if (auto found = _faults.find(file); found != _faults.end() && found->second.Mode == ContentFault::Kind::Hold) _faults.erase(found);
}

bool ContentEndpoint::IsHeld(const std::string& file) const {
    std::lock_guard lock(_mutex);
    auto found = _faults.find(file);
    if (found == _faults.end()) found = _faults.find("");
    return found != _faults.end() && found->second.Mode == ContentFault::Kind::Hold;
}

bool ContentEndpoint::WaitWhileHeld(const std::string& file) {
    {
        // Counted before the first look at the fault, in a block of its own because IsHeld locks
        // the same non-recursive mutex.
        std::lock_guard lock(_mutex);
        ++_held[file];
    }
    bool released = true;
    while (IsHeld(file))
        if (!_stop.WaitFor(HoldPoll)) {
            released = false;
            break;
        }
    std::lock_guard lock(_mutex);
    if (--_held[file] == 0) _held.erase(file);
    return released;
}

std::optional<std::filesystem::path> ContentEndpoint::FileOf(const std::string& path) const {
    std::filesystem::path relative;
    if (path == "catalog.json" || path == "catalog.hash") {
        relative = path;
    } else if (path.starts_with("bundles/") && Platform::AsciiText::IsPlainName(path.substr(8))) {
        relative = std::filesystem::path("bundles") / path.substr(8);
    } else {
        return std::nullopt;
    }
    std::filesystem::path folder;
    {
        std::lock_guard lock(_mutex);
        folder = _contentDir;
    }
    if (folder.empty()) return std::nullopt;
    return ContainedFile(folder, folder / relative);
}

ContentFault ContentEndpoint::TakeFault(const std::string& file) {
    std::lock_guard lock(_mutex);
    auto found = _faults.find(file);
    if (found == _faults.end()) found = _faults.find("");
    if (found == _faults.end()) return {};
    auto fault = found->second;
    // Counts down the stored entry, not the copy: with Count 2 the first request leaves 1, the
    // second reaches 0 and erases it, and the third is served. An entry for "" is shared, so
    // requests for different files use up the same count.
    if (fault.Mode == ContentFault::Kind::Fail && --found->second.Count <= 0) _faults.erase(found);
    return fault;
}

void ContentEndpoint::Register(httplib::Server& http) {
    http.Get(R"(/cdn/([^/]+)/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string platform = request.matches[1];
        const std::string path = request.matches[2];
        if (!Platform::AsciiText::IsPlainName(platform)) return HttpAnswers::Error(response, 400, "invalid platform");
        auto slash = path.find('/');
        // FileOf would refuse this name too, but as a 404; the check here makes it a 400.
        if (path.starts_with("bundles/") && !Platform::AsciiText::IsPlainName(path.substr(8)))
            return HttpAnswers::Error(response, 400, "invalid file name");
        auto file = FileOf(path);
        if (!file) return HttpAnswers::Error(response, 404, "no such content");
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Taken only once the file is known to exist, so a request for a missing file uses up no
        // Fail.
        auto fault = TakeFault(name);
        if (fault.Mode == ContentFault::Kind::Fail) return HttpAnswers::Error(response, 500, "internal server error");
        if (fault.Mode == ContentFault::Kind::NotFound) return HttpAnswers::Error(response, 404, "no such content");
        if (fault.Mode == ContentFault::Kind::Hold) {
            if (!WaitWhileHeld(name)) return HttpAnswers::Error(response, 503, "the server is stopping");
            fault = {};
        }
        std::error_code ec;
        const auto size = static_cast<std::size_t>(std::filesystem::file_size(*file, ec));
        // The provider must be copyable, which a file stream is not, and it outlives this handler,
        // so the stream is shared.
        auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary);
        if (ec || !*stream) return HttpAnswers::Error(response, 500, "cannot read the content");
        response.set_content_provider(
            size, ContentType(name), [this, stream, fault](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                std::size_t chunk = std::min(length, ChunkSize);
                // The default of 65536 bytes a second gives 6553 bytes per tenth; the minimum of 1
                // keeps a rate below 10 from giving an empty chunk.
                if (fault.Mode == ContentFault::Kind::Slow) chunk = std::min(chunk, std::max<std::size_t>(1, fault.BytesPerSecond / 10));
                if (fault.Mode == ContentFault::Kind::Stall) {
                    // With StallAfterBytes 1000 the first chunk is cut to 1000 bytes and the call
                    // at offset 1000 waits; a file no longer than that is sent whole.
                    if (offset >= fault.StallAfterBytes) {
                        _stop.WaitFor(StallLimit);
                        return false;
                    }
                    chunk = std::min(chunk, fault.StallAfterBytes - offset);
                }
                std::vector<char> buffer(chunk);
                stream->seekg(static_cast<std::streamoff>(offset));
                // A file that shrank since its size was taken gives a short read, which ends the
                // answer early.
                if (!stream->read(buffer.data(), static_cast<std::streamsize>(chunk))) return false;
                if (!sink.write(buffer.data(), chunk)) return false;
                // A tenth of the rate, every tenth of a second.
                if (fault.Mode == ContentFault::Kind::Slow) return _stop.WaitFor(std::chrono::milliseconds(100));
                return true;
            });
    });
}

}  // namespace Server
