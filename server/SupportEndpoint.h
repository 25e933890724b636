#pragma once
// The support server: feedback sent from the game's support service, kept for testers.
//   POST "/support/Feedback"             a multipart form of text parts ("Id", "Message", "App.Id",
//                                        "App.Version", "App.EngineVersion", "Device.Platform",
//                                        "Device.Model", "Device.OSFamily", "Device.OS", "uids.Idfa",
//                                        "uids.BackendUserId") and an optional file part
//                                        "GameSaveFile"; answers {"Id","Timestamp"}
//   GET  "/support/feedback?id=&appId="  the stored feedback of that application (404 unknown)
//   POST "/support/prune"                drops the feedback older than the retention
// Every route needs the "app-token" header equal to the token the server was started with
// (the environment's SUPPORT_APP_TOKEN); without a token every route answers 401. A body that is
// not a multipart form, lacks "App.Id" or holds a value past its bound answers 400; one past
// MaxBodyBytes answers 413 before it is read (the server's RequestGate), and nothing is stored.
// Rows live in "support.sqlite3" of the data folder (in memory without one), the files in
// "support-files/" beside it under names the server makes (a temporary folder without a data
// folder). The token is never logged: the journal redacts the header.
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace Server {

class ServerClock;
class StopSignal;
namespace Detail {
struct SqliteDatabase;
}

/// How the next calls of one route misbehave.
struct SupportFault {
    enum class Kind { Status, Delay };
    Kind Mode = Kind::Status;
    /// The calls it applies to.
    int Count = 1;
    /// Kind::Status: the status answered, with {"error"}.
    int Status = 500;
    /// Kind::Delay: how long the answer waits (503 when the server stops meanwhile).
    std::chrono::milliseconds Delay{0};
};

/// Handlers run on the server's threads; the switches may be used from any thread.
class SupportEndpoint {
public:
    enum class Route { Feedback = 0, Get = 1, Prune = 2 };

    static constexpr const char* DatabaseFileName = "support.sqlite3";
    static constexpr const char* FilesFolder = "support-files";
    static constexpr const char* TokenVariable = "SUPPORT_APP_TOKEN";
    static constexpr const char* TokenHeader = "app-token";
    static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;
    /// A text part, "Message" aside; and "Message".
    static constexpr std::size_t MaxValueBytes = 256;
    static constexpr std::size_t MaxMessageBytes = 64 * 1024;

    SupportEndpoint(StopSignal& stop, ServerClock& clock, std::filesystem::path dataDir);
    ~SupportEndpoint();

    void Register(httplib::Server& http);
    /// Reads the token from the environment, opens the database (its table made in one
    /// transaction at the first start) and the files' folder. IOException when either fails.
    void Open();
    void SetFault(Route route, SupportFault fault);
    /// Prune drops feedback older than this (30 days at first).
    void SetRetention(std::chrono::seconds retention);
    /// The stored feedback rows.
    std::size_t Count() const;
    /// The folder of the stored files.
    std::filesystem::path FilesPath() const;

private:
    class Routes;
    std::optional<SupportFault> TakeFault(Route route);

    StopSignal& _stop;
    ServerClock& _clock;
    std::filesystem::path _dataDir;
    std::filesystem::path _files;
    bool _ownsFiles = false;
    std::string _token;
    mutable std::mutex _mutex;
    std::unique_ptr<Detail::SqliteDatabase> _db;
    std::array<SupportFault, 3> _faults{};
    std::array<bool, 3> _faultSet{};
    std::chrono::seconds _retention{30 * 24 * 3600};
};

}  // namespace Server
