#include "server/DebugConfigEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Route = Server::DebugConfigEndpoint::Route;

constexpr const char* Fixture = R"({"housemover":{"versions":[{"version":"1.0.0","comment":"shipped","enabled":1,"binded":""},)"
                                R"({"version":"1.0.1-qa","comment":"qa","enabled":1,"binded":""}]}})";
constexpr const char* Form =
    "idfa=00000000-0000&device_id=device%201&version=1.0.1-qa&zentrik=2025033100&hash=abc";

class DebugConfigEndpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_folder.Path() / "debug");
        Write(Fixture);
    }
    void TearDown() override {
        if (_server) _server->Stop();
    }
    void Write(const std::string& text) { std::ofstream(_folder.Path() / "debug" / "configs.json", std::ios::binary) << text; }
    Server::LocalServer& Start() {
        _server = std::make_unique<Server::LocalServer>(Server::LocalServerOptions{.port = 0, .dataDir = _folder.Path()});
        _server->Start();
        return *_server;
    }
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", _server->Port());
        client.set_read_timeout(60);
        return client;
    }
    httplib::Result Bind(const std::string& body, const std::string& key = "housemover") {
        return Client().Post("/debug/bind-config/" + key, body, "application/x-www-form-urlencoded");
    }
    json Versions(const std::string& device = "device%201") {
        auto answer = Client().Get("/debug/configs/housemover?version=1.0.0&device_id=" + device + "&idfa=x&zentrik=1&lng=en");
        EXPECT_TRUE(answer && answer->status == 200);
        return answer ? json::parse(answer->body, nullptr, false) : json();
    }

    TestSupport::TemporaryFolder _folder{"debug-config-endpoint-test-"};
    std::unique_ptr<Server::LocalServer> _server;
};

// The list comes from the fixture; a bound version is marked for its device only, and the
// printed line leaves the device's query out.
TEST_F(DebugConfigEndpointTest, ListsTheVersionsAndBindsOneForTheDevice) {
    auto& server = Start();
    std::vector<std::string> printed;
    server.Journal().SetSink([&](const Server::JournalEntry& entry) { printed.push_back(entry.ToString()); });
    auto before = Versions();
    ASSERT_EQ(before["versions"].size(), 2u);
    EXPECT_EQ(before["versions"][1]["version"], "1.0.1-qa");
    EXPECT_EQ(before["versions"][1]["binded"], "");

    auto bound = Bind(Form);
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->status, 200);
    EXPECT_EQ(server.DebugConfigs().BoundVersion("housemover", "device 1"), "1.0.1-qa");
    EXPECT_EQ(Versions()["versions"][1]["binded"], "true");
    EXPECT_EQ(Versions("device%202")["versions"][1]["binded"], "") << "another device";
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), "GET /debug/configs/housemover -> 200");
}

// What the routes read is bounded, and a form without its fields binds nothing.
TEST_F(DebugConfigEndpointTest, RequestsOutsideTheirBoundsAreRefusedAndBindNothing) {
    auto& server = Start();
    struct Case {
        const char* name;
        std::string key, body;
        int status;
    };
    const Case cases[] = {
        {"no version field", "housemover", "idfa=&device_id=d&zentrik=1&hash=", 400},
        {"no device", "housemover", "idfa=&device_id=&version=1.0.0&zentrik=1&hash=", 400},
        {"no hash field", "housemover", "idfa=&device_id=d&version=1.0.0&zentrik=1", 400},
        {"a long field", "housemover", "idfa=" + std::string(300, 'a') + "&device_id=d&version=1.0.0&zentrik=1&hash=", 400},
        {"a version that is no plain name", "housemover", "idfa=&device_id=d&version=..%2Fx&zentrik=1&hash=", 400},
        {"a version not in the list", "housemover", "idfa=&device_id=d&version=9.9.9&zentrik=1&hash=", 404},
        {"an unknown game", "othergame", "idfa=&device_id=d&version=1.0.0&zentrik=1&hash=", 404},
        {"a key that is no plain name", ".hidden", "idfa=&device_id=d&version=1.0.0&zentrik=1&hash=", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Bind(c.body, c.key);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_FALSE(server.DebugConfigs().BoundVersion(c.key, "d").has_value());
    }
    EXPECT_EQ(Client().Post("/debug/bind-config/housemover", R"({"version":"1.0.0"})", "application/json")->status, 400)
        << "a body that is no form";
    EXPECT_EQ(Client().Post("/debug/bind-config/housemover?version=1.0.0&device_id=d&idfa=&zentrik=1&hash=", "",
                            "application/x-www-form-urlencoded")->status,
              400)
        << "fields in the query do not count";
    EXPECT_EQ(Client().Get("/debug/configs/housemover?device_name=" + std::string(257, 'x'))->status, 400);
    EXPECT_EQ(Client().Get("/debug/configs/othergame")->status, 404);
}

TEST_F(DebugConfigEndpointTest, FaultsPerRoute) {
    auto& server = Start();
    server.DebugConfigs().SetFault(Route::Configs, {Server::FaultMode::Garbage});
    EXPECT_EQ(Client().Get("/debug/configs/housemover")->body, Server::DebugConfigEndpoint::GarbageBody);
    EXPECT_EQ(Bind(Form)->status, 200) << "the other route answers";
    server.DebugConfigs().SetFault(Route::Bind, {Server::FaultMode::Error});
    EXPECT_EQ(Bind(Form)->status, 500);
    server.DebugConfigs().SetFault(Route::Configs, {});
    EXPECT_EQ(Versions()["versions"].size(), 2u);
}

TEST_F(DebugConfigEndpointTest, AFixtureThatDoesNotFitStopsTheStartNamingTheFile) {
    for (const char* text : {"{\"housemover\": ", "[]", R"({"housemover": {"versions": {}}})",
                             R"({"housemover": {"versions": [{"version": "../x"}]}})", R"({"../x": {"versions": []}})"}) {
        SCOPED_TRACE(text);
        Write(text);
        Server::LocalServer server({.port = 0, .dataDir = _folder.Path()});
        try {
            server.Start();
            ADD_FAILURE() << "started";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(Platform::ErrorTypeName(std::current_exception()), "System.IO.InvalidDataException");
            EXPECT_NE(error.Message().find((_folder.Path() / "debug" / "configs.json").string()), std::string::npos) << error.Message();
        }
    }
    std::filesystem::remove(_folder.Path() / "debug" / "configs.json");
    Start();
    EXPECT_EQ(Client().Get("/debug/configs/housemover")->status, 404) << "no fixture, no versions";
}

}  // namespace
