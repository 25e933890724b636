#include "server/LocalServer.h"
#include "ServerTestSupport.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "support/HangGuard.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Server::FaultMode;
using Server::GameVersionEndpoint;
using Server::LocalServer;

// The waits end as soon as the server has seen the request.
using TestSupport::HangGuard;

const auto NewYear = sys_days(year(2026) / January / 1) + hours(8) + minutes(30) + milliseconds(250);

std::filesystem::path WithConfigFolder(const std::string& dir) {
    std::filesystem::create_directories(std::filesystem::path(dir) / "config");
    return dir;
}

class LocalServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _server.Clock().Set(NewYear);
        _server.Start();
    }
    void TearDown() override { _server.Stop(); }
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", _server.Port());
        client.set_read_timeout(HangGuard);
        return client;
    }
    void WriteConfigFile(const std::string& appKey, const std::string& text) {
        std::ofstream(_dataDir / "config" / (appKey + ".json")) << text;
    }

    TestSupport::TempDataFolder _data;
    std::filesystem::path _dataDir = WithConfigFolder(_data.Path());
    LocalServer _server{{.port = 0, .dataDir = _dataDir}};
};

TEST_F(LocalServerTest, RuntimeAnswersTheClockTimeAsIso8601) {
    auto response = Client().Get("/runtime");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(response->body, R"({"timestamp":"2026-01-01T08:30:00.250Z"})");

    _server.Clock().Advance(1500ms);
    auto later = Client().Get("/runtime");
    ASSERT_TRUE(later);
    EXPECT_EQ(nlohmann::json::parse(later->body).at("timestamp"), "2026-01-01T08:30:01.750Z");
}

TEST_F(LocalServerTest, RuntimeFaultModesChangeTheAnswer) {
    struct Case {
        const char* name;
        FaultMode mode;
        int status;
        bool json;
    };
    const Case cases[] = {
        {"error", FaultMode::Error, 500, true},
        {"garbage", FaultMode::Garbage, 200, false},
        {"short delay", FaultMode::Delay, 200, true},
        {"back to normal", FaultMode::None, 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.SetRuntimeFault({c.mode, 50ms});
        auto response = Client().Get("/runtime");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(nlohmann::json::accept(response->body), c.json);
        if (c.status == 200 && c.json) {
            EXPECT_EQ(nlohmann::json::parse(response->body).at("timestamp"), "2026-01-01T08:30:00.250Z");
        }
    }
}

TEST_F(LocalServerTest, StopEndsADelayedAnswerAtOnce) {
    _server.SetRuntimeFault({FaultMode::Delay, 600'000ms});
    auto pending = std::async(std::launch::async, [&] { return Client().Get("/runtime"); });
    ASSERT_TRUE(_server.Journal().WaitForArrivals("/runtime", 1, HangGuard));
    // Would block for ten minutes if the delay could not be interrupted.
    _server.Stop();
    auto response = pending.get();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 503);
    EXPECT_FALSE(_server.IsRunning());
}

TEST_F(LocalServerTest, ConfigPrefersTheDocumentSetOverTheFile) {
    WriteConfigFile("game1", R"({"runtime":{"segment":1}})");
    WriteConfigFile("game2", R"({"runtime":{"segment":2}})");
    _server.Config().SetDocument("game2", R"({"runtime":{"segment":20}})");

    struct Case {
        const char* name;
        const char* path;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"file", "/config/game1?version=1.0.0&zentrik=5&embedded=1&_=123456789", 200, R"({"runtime":{"segment":1}})"},
        {"set document", "/config/game2", 200, R"({"runtime":{"segment":20}})"},
        {"unknown key", "/config/nothing", 404, nullptr},
        {"hidden name", "/config/.hidden", 400, nullptr},
        {"escaped traversal", "/config/..%2Fconfig%2Fgame1", 404, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto response = Client().Get(c.path);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        if (c.body) {
            EXPECT_EQ(response->body, c.body);
        }
    }
    _server.Config().RemoveDocument("game2");
    EXPECT_EQ(Client().Get("/config/game2")->body, R"({"runtime":{"segment":2}})");
}

TEST_F(LocalServerTest, VersionRecordsComeFromTheSetRecordElseTheDataFolder) {
    const auto folder = _dataDir / "game_custom_configs" / "game1";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "gameVersionService.json") << R"({"Platforms":{"*":{"ActualVersion":"1.0.0"}}})";
    _server.GameVersion().SetRecord("game2", R"({"Platforms":{}})");
    struct Case {
        const char* appKey;
        int status;
        const char* body;
    };
    const Case cases[] = {{"game1", 200, R"({"Platforms":{"*":{"ActualVersion":"1.0.0"}}})"},
                          {"game2", 200, R"({"Platforms":{}})"},
                          {"game3", 404, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appKey);
        auto response = Client().Get(GameVersionEndpoint::PathFor(c.appKey));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        if (c.body) {
            EXPECT_EQ(response->body, c.body);
        }
    }
}

// Only a regular file of the configuration folder is a document: nothing else under a key's
// name, and nothing a link leads to outside the folder.
TEST_F(LocalServerTest, ConfigServesOnlyFilesThatResolveInsideTheConfigFolder) {
    namespace fs = std::filesystem;
    WriteConfigFile("real", R"({"runtime":{"segment":3}})");
    std::ofstream(_dataDir / "secret.json") << R"({"password":"x"})";
    fs::create_directory(_dataDir / "config" / "folder.json");
    fs::create_symlink(_dataDir / "secret.json", _dataDir / "config" / "outside.json");
    fs::create_symlink("../secret.json", _dataDir / "config" / "relative.json");
    fs::create_symlink("real.json", _dataDir / "config" / "alias.json");
    fs::create_symlink("missing.json", _dataDir / "config" / "dangling.json");
    ASSERT_EQ(::mkfifo((_dataDir / "config" / "pipe.json").c_str(), 0600), 0);

    struct Case {
        const char* key;
        int status;
    };
    const Case cases[] = {{"real", 200}, {"alias", 200}, {"folder", 404}, {"outside", 404},
                          {"relative", 404}, {"dangling", 404}, {"pipe", 404}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto response = Client().Get(std::string("/config/") + c.key);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->body.find("password"), std::string::npos);
        if (c.status == 200) {
            EXPECT_EQ(response->body, R"({"runtime":{"segment":3}})");
        }
    }
}

TEST(ConfigEndpoint, AcceptsOnlyPlainNamesAsAppKeys) {
    struct Case {
        const char* key;
        bool valid;
    };
    const Case cases[] = {
        {"house_mover-2.ios", true}, {"A", true}, {"", false}, {".", false}, {"..", false},
        {"a/b", false}, {"a\\b", false}, {"a b", false}, {"key%00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Server::ConfigEndpoint::IsValidAppKey(c.key), c.valid);
    }
    EXPECT_FALSE(Server::ConfigEndpoint::IsValidAppKey(std::string(129, 'a')));
    Server::ConfigEndpoint endpoint("");
    EXPECT_THROW(endpoint.SetDocument("../x", "{}"), Platform::ArgumentException);
    EXPECT_FALSE(endpoint.Find("anything"));
}

TEST_F(LocalServerTest, JournalRecordsEveryAnswerWithSecretsRedacted) {
    auto client = Client();
    client.Get("/runtime?app_key=abc&app_secret=s3cr3t&place=default", {{"X-Auth-Token", "t0k3n"}, {"Accept", "*/*"}});
    client.Post("/nowhere", "{}", "application/json");

    auto entries = _server.Journal().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ToString(), "GET /runtime?app_key=***&app_secret=***&place=default -> 200");
    auto header = [&](const std::string& name) {
        for (auto& [n, v] : entries[0].Headers)
            if (n == name) return v;
        return std::string("<absent>");
    };
    EXPECT_EQ(header("X-Auth-Token"), "***");
    EXPECT_EQ(header("Accept"), "*/*");
    EXPECT_EQ(entries[1].ToString(), "POST /nowhere -> 404");
    for (const auto& entry : entries)
        for (const auto& [name, value] : entry.Headers) EXPECT_EQ(value.find("t0k3n"), std::string::npos);
}

TEST_F(LocalServerTest, ALineBreakInAPathCannotForgeAJournalLine) {
    auto response = Client().Get("/runtime%0AGET%20/config/game%20-%3E%20200");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 404);
    auto entries = _server.Journal().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Path, "/runtime\nGET /config/game -> 200");
    EXPECT_EQ(entries[0].ToString(), "GET /runtime\\x0AGET /config/game -> 200 -> 404");
}

/// A bare TCP client: it sends what it is told, when it is told, and waits for the server at
/// most the hang guard.
class RawClient {
public:
    explicit RawClient(int port) : _socket(ServerTests::ConnectLoopback(port)), _connected(_socket >= 0) {}
    ~RawClient() { ::close(_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return _connected; }
    void Send(std::string_view bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Everything the server sends until it closes the connection; nullopt when the hang guard
    /// passed first.
    std::optional<std::string> ReadToClose() {
        std::string received;
        char buffer[1024];
        for (;;) {
            auto size = ::recv(_socket, buffer, sizeof buffer, 0);
            if (size == 0) return received;
            if (size < 0) return errno == ECONNRESET ? std::optional<std::string>(received) : std::nullopt;
            received.append(buffer, static_cast<std::size_t>(size));
        }
    }

private:
    int _socket;
    bool _connected = false;
};

/// Sends one more byte of an endless header line to each client, every few milliseconds, until
/// destroyed: clients that are slow, not silent.
class Trickle {
public:
    explicit Trickle(std::vector<RawClient*> clients)
        : _thread([this, clients = std::move(clients)] {
              for (auto* client : clients) client->Send("GET /runtime HTTP/1.1\r\nX-Slow: ");
              while (!_stop) {
                  for (auto* client : clients) client->Send("x");
                  std::this_thread::sleep_for(20ms);
              }
          }) {}
    ~Trickle() {
        _stop = true;
        _thread.join();
    }

private:
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// Each connection is served on a thread of its own, so a crowd that sends nothing or sends it
// slowly holds up no one; here the read limit is far off, so only that can let /runtime through.
TEST(LocalServerConnections, SlowAndIdleClientsHoldUpNoOne) {
    LocalServer server({.connections = {.requestReadLimit = 600'000ms}});
    server.Start();
    std::vector<std::unique_ptr<RawClient>> clients;
    std::vector<RawClient*> slow;
    for (int i = 0; i < 200; ++i) {
        clients.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(clients.back()->Connected());
        if (i % 2 == 0) slow.push_back(clients.back().get());
    }
    Trickle trickle(slow);
    ASSERT_TRUE(server.WaitForConnections(200, HangGuard));

    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(HangGuard);
    auto asked = steady_clock::now();
    auto response = client.Get("/runtime");
    auto answeredMs = duration_cast<milliseconds>(steady_clock::now() - asked).count();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    ::testing::Test::RecordProperty("runtime_answer_ms_with_200_slow_clients", std::to_string(answeredMs));
    EXPECT_EQ(server.Journal().Entries().size(), 1u);

    // Stopping does not wait for them either: their reading ends at once.
    auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
    ASSERT_EQ(stopped.wait_for(HangGuard), std::future_status::ready);
    for (auto& raw : clients) EXPECT_TRUE(raw->ReadToClose().has_value());
}

// However a client paces its bytes, the whole request must arrive within the limit; a client
// that sends nothing at all is cut off likewise.
TEST(LocalServerConnections, AClientGetsALimitedTimeToSendItsWholeRequest) {
    LocalServer server({.connections = {.requestReadLimit = 300ms}});
    server.Start();
    RawClient slow(server.Port()), silent(server.Port());
    ASSERT_TRUE(slow.Connected() && silent.Connected());
    Trickle trickle({&slow});
    auto cut = slow.ReadToClose();
    ASSERT_TRUE(cut.has_value()) << "the trickling client was never cut off";
    EXPECT_TRUE(cut->empty() || cut->rfind("HTTP/1.1 400", 0) == 0) << *cut;
    auto idle = silent.ReadToClose();
    ASSERT_TRUE(idle.has_value()) << "the silent client was never cut off";
    EXPECT_EQ(*idle, "");
    // Cut off while sending its headers, the slow client was answered "bad request" at most.
    for (const auto& entry : server.Journal().EntriesFor("/runtime")) EXPECT_EQ(entry.Status, 400);

    auto response = httplib::Client("127.0.0.1", server.Port()).Get("/runtime");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
}

// Past the connection limit the oldest idle connections are closed at once, so a request is
// answered without waiting for their (here far off) read limit.
TEST(LocalServerConnections, PastTheLimitTheOldestIdleConnectionsMakeRoom) {
    LocalServer server({.connections = {.requestReadLimit = 600'000ms, .maxConnections = 8}});
    server.Start();
    std::vector<std::unique_ptr<RawClient>> idle;
    for (std::size_t i = 0; i < 12; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(idle.back()->Connected());
        // The first ones open one after another, so that their age is their order here.
        if (i < 8) {
            ASSERT_TRUE(server.WaitForConnections(i + 1, HangGuard));
        }
    }

    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(HangGuard);
    auto response = client.Get("/runtime");
    ASSERT_TRUE(response) << "no answer within the hang guard";
    EXPECT_EQ(response->status, 200);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto closed = idle[static_cast<std::size_t>(i)]->ReadToClose();
        ASSERT_TRUE(closed.has_value()) << "the oldest were closed";
        EXPECT_EQ(*closed, "") << "unanswered";
    }
    EXPECT_EQ(server.Journal().Entries().size(), 1u);
    server.Stop();
}

// A request received whole is being answered: ending its reading would free no thread. Past
// the limit the connection still receiving its request goes instead (here the idle one, whose
// read limit is far off), so the new request is answered while the first is still at work.
TEST(LocalServerConnections, PastTheLimitOnlyConnectionsStillReceivingTheirRequestAreShed) {
    LocalServer server({.connections = {.requestReadLimit = 600'000ms, .maxConnections = 2}});
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Http().Get("/held", [&](const httplib::Request&, httplib::Response& response) {
        entered.set_value();
        released.wait();
        response.set_content("held", "text/plain");
    });
    server.Start();
    struct Release {
        std::promise<void>& promise;
        bool done = false;
        void operator()() {
            if (!done) promise.set_value();
            done = true;
        }
        ~Release() { (*this)(); }
    } letGo{release};
    auto held = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(HangGuard);
        return client.Get("/held");
    });
    ASSERT_EQ(std::future_status::ready, entered.get_future().wait_for(HangGuard));
    RawClient idle(server.Port());
    ASSERT_TRUE(idle.Connected());
    ASSERT_TRUE(server.WaitForConnections(2, HangGuard));

    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(HangGuard);
    auto response = client.Get("/runtime");
    letGo();
    ASSERT_TRUE(response) << "no answer while the first request was at work";
    EXPECT_EQ(200, response->status);
    auto closed = idle.ReadToClose();
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ("", *closed) << "the idle connection made room, unanswered";
    auto first = held.get();
    ASSERT_TRUE(first);
    EXPECT_EQ("held", first->body);
}

TEST(LocalServer, RoutesAddedBeforeStartAreServedAndJournaled) {
    LocalServer server;
    server.Http().Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
    server.Start();
    httplib::Client client("127.0.0.1", server.Port());
    auto response = client.Get("/hello");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "hi");
    EXPECT_EQ(server.Journal().EntriesFor("/hello").size(), 1u);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(LocalServerTest, PortsAreFreeOnesAndAreNotShared) {
    EXPECT_GT(_server.Port(), 0);
    EXPECT_EQ(_server.SntpPort(), 0);
    LocalServer second;
    second.Start();
    EXPECT_NE(second.Port(), _server.Port());

    LocalServer clash({.port = _server.Port()});
    EXPECT_THROW(clash.Start(), Platform::IOException);
    EXPECT_THROW(_server.Start(), Platform::InvalidOperationException);
}

}  // namespace
