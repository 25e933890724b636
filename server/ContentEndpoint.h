#pragma once
// GET "/cdn/{platform}/{file}": the game's remote content, from the content folder that the
// asset-catalog tool writes ("<build>/assets/remote"): "catalog.json", "catalog.hash" and
// "bundles/<name>.bundle". Every platform segment serves the same folder. Bodies carry their
// Content-Length and are streamed from the file. 400 for a segment that is not a plain name,
// 404 for any other file or a missing one, for a link that leads out of the content folder, and
// for everything without a content folder.
//
// Faults, per file name ("Music.bundle", "catalog.hash") or for every file (""): Fail answers
// 500 to the next Count requests, NotFound answers 404, Slow sends BytesPerSecond, Stall sends
// StallAfterBytes and then nothing until the server stops, Hold answers nothing until the file is
// released (then it is served as any other) or the server stops (503).
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace Server {

class StopSignal;

struct ContentFault {
    enum class Kind { None, Fail, NotFound, Slow, Stall, Hold };
    Kind Mode = Kind::None;
    /// Fail: how many requests fail before the file is served again.
    int Count = 1;
    std::size_t BytesPerSecond = 64 * 1024;
    std::size_t StallAfterBytes = 0;
};

class ContentEndpoint {
public:
    ContentEndpoint(std::filesystem::path contentDir, StopSignal& stop);

    void Register(httplib::Server& http);
    void SetContentDir(std::filesystem::path contentDir);
    /// `file` "" applies to every file; a fault for the file itself wins over it.
    void SetFault(const std::string& file, ContentFault fault);
    void ClearFaults();
    /// Requests of the file waiting in a Hold now.
    std::size_t HeldRequests(const std::string& file) const;
    /// Lifts the file's Hold: its held requests, and the next ones, are served.
    void ReleaseHeld(const std::string& file);
    /// The file of the content folder a request path below the platform names, when it is a
    /// regular file that resolves inside the folder (links followed); none for any other.
    std::optional<std::filesystem::path> FileOf(const std::string& path) const;

private:
    /// The fault of this request (counting a Fail down).
    ContentFault TakeFault(const std::string& file);
    /// The fault of the file (its own, else the one for every file) is a Hold.
    bool IsHeld(const std::string& file) const;
    /// Waits while the file is held; false when the server stopped meanwhile.
    bool WaitWhileHeld(const std::string& file);

    mutable std::mutex _mutex;
    std::filesystem::path _contentDir;
    StopSignal& _stop;
    std::map<std::string, ContentFault> _faults;
    std::map<std::string, std::size_t> _held;
};

}  // namespace Server
