#include "server/LocalServer.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Server::FaultMode;
using Server::GameVersionEndpoint;
using Server::LocalServer;

// Guards against a hang only; the waits end as soon as the server has seen the request.
constexpr auto HangGuard = 10'000ms;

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
        client.set_read_timeout(10, 0);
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
