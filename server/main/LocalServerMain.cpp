// local-server --port N [--data-dir DIR] [--sntp-port M] [--content-dir DIR] [--server-key KEY]
//              [--auth-token-lifetime SECONDS] [--refresh-token-lifetime SECONDS]
// Serves on 127.0.0.1 until SIGINT or SIGTERM (port 0: a free one). Prints the ports it listens on,
// then one line per answered request (secrets redacted). The backend's accounts are kept in
// DIR/backend.sqlite3 (in memory without a data folder). Without --server-key the key is the game's
// setting (BACKEND_SERVER_KEY, else the content's backend/BackendClient.json); without any key no
// client can sign in.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "server/LocalServer.h"
#include "server/ServerKeySetting.h"

namespace {

constexpr const char* Usage =
    "usage: local-server --port N [--data-dir DIR] [--sntp-port M] [--content-dir DIR] [--server-key KEY] "
    "[--auth-token-lifetime SECONDS] [--refresh-token-lifetime SECONDS]";

std::optional<int> ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= 65535 ? std::optional<int>(value) : std::nullopt;
}

// A lifetime of 1 second to 10 years.
std::optional<std::chrono::seconds> ParseSeconds(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 10LL * 366 * 24 * 3600) return std::nullopt;
    return std::chrono::seconds(value);
}

std::optional<Server::LocalServerOptions> ParseArguments(int argc, char** argv) {
    Server::LocalServerOptions options;
    bool hasPort = false;
    bool hasKey = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        std::string_view value = argv[++i];
        if (flag == "--port") {
            auto port = ParsePort(value);
            if (!port) return std::nullopt;
            options.port = *port;
            hasPort = true;
        } else if (flag == "--sntp-port") {
            options.sntpPort = ParsePort(value);
            if (!options.sntpPort) return std::nullopt;
        } else if (flag == "--data-dir") {
            options.dataDir = std::string(value);
        } else if (flag == "--content-dir") {
            options.contentDir = std::string(value);
        } else if (flag == "--server-key") {
            options.backend.ServerKey = std::string(value);
            hasKey = true;
        } else if (flag == "--auth-token-lifetime" || flag == "--refresh-token-lifetime") {
            auto seconds = ParseSeconds(value);
            if (!seconds) return std::nullopt;
            (flag == "--auth-token-lifetime" ? options.backend.AuthTokenLifetime : options.backend.RefreshTokenLifetime) =
                *seconds;
        } else {
            return std::nullopt;
        }
    }
    if (!hasPort) return std::nullopt;
    if (!hasKey) options.backend.ServerKey = Server::ServerKeySetting::Default();
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = ParseArguments(argc, argv);
    if (!options) {
        std::cerr << Usage << std::endl;
        return 2;
    }
    // Blocked before any thread starts, so every thread inherits the mask and sigwait gets them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Server::LocalServer server(*options);
    // One write per line: entries come from the server's handler threads.
    server.Journal().SetSink([](const Server::JournalEntry& entry) { std::cout << (entry.ToString() + "\n") << std::flush; });
    try {
        server.Start();
    } catch (const Platform::Exception& error) {
        std::cerr << "local-server: " << error.Message() << std::endl;
        return 1;
    }
    std::cout << "local-server listening on 127.0.0.1:" << server.Port() << std::endl;
    if (server.SntpPort() != 0) std::cout << "local-server sntp on 127.0.0.1:" << server.SntpPort() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    std::cout << "local-server stopped" << std::endl;
    return 0;
}
