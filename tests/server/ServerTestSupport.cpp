#include "ServerTestSupport.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/data/Base64.h"
#include "support/HangGuard.h"

namespace ServerTests {

int ConnectLoopback(int port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval guard{static_cast<time_t>(TestSupport::HangGuard.count()), 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return sock;
    ::close(sock);
    return -1;
}

std::string KeyAuth(const std::string& key) { return "Basic " + Platform::Base64::EncodeText(key + ":"); }

std::string SignInDevice(int port, const std::string& key, const std::string& device) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(TestSupport::HangGuard);
    auto signIn = client.Post("/backend/v1/auth/device?create=true", {{"Authorization", KeyAuth(key)}},
                              nlohmann::json{{"id", device}}.dump(), "application/json");
    if (!signIn || signIn->status != 200) return {};
    return nlohmann::json::parse(signIn->body, nullptr, false).value("token", "");
}

SignedInServerTest::SignedInServerTest(const std::string& folder, const std::string& key, const std::string& device)
    : _folder(folder) {
    using namespace std::chrono_literals;
    Server::LocalServerOptions options;
    options.dataDir = _folder.Path() / "server";
    options.backend = {key, 3600s, 7200s};
    _server = std::make_unique<Server::LocalServer>(options);
    _server->Start();
    _token = SignInDevice(_server->Port(), key, device);
}

}  // namespace ServerTests
