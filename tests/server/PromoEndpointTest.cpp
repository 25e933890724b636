/*
 * Runs a real LocalServer on a temporary data folder and checks its promo routes over HTTP. The
 * fixture files must be on disk before the server starts, because promo.json is read and checked
 * during Start. Tests then send requests through Client and compare the answers with what the
 * endpoint behind server.Promo() recorded. Faults are set on that same object, so they change what
 * the next request gets.
 */
#include "server/PromoEndpoint.h"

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
using Route = Server::PromoEndpoint::Route;

// Holds three addresses relative to the server and one absolute address, so a single answer shows
// both treatments. The file name in creative_url matches the creative that SetUp writes.
constexpr const char* Fixture = R"({"lines":[{"external_id":"7301","app_title":"Garden Tidy",)"
                                R"("creative_url":"/promo/v1/creative/garden.mp4","impression_url":"/promo/v1/impression?line=7301",)"
                                R"("click_url":"/promo/v1/click?line=7301","result_url":"https://example.com/x"}]})";

class PromoEndpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates promo as well as creatives. It has to come before the writes, since
        // std::ofstream does not create folders.
        std::filesystem::create_directories(_folder.Path() / "promo" / "creatives");
        Write("promo/promo.json", Fixture);
        Write("promo/creatives/garden.mp4", "video bytes");
    }
    void TearDown() override {
        // The pointer is still null when a test ends before it reaches Start.
        if (_server) _server->Stop();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk on return.
    // Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder.Path() / name, std::ios::binary) << text; }
    // Port 0 lets the system pick a free port, which Client later asks for. The server is stored
    // in _server before it starts, so TearDown finds it even if starting throws.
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

    // Declared before _server, and members are destroyed in reverse order, so the server goes
    // before its folder.
    TestSupport::TemporaryFolder _folder{"promo-endpoint-test-"};
    std::unique_ptr<Server::LocalServer> _server;
};

// Relative addresses are answered with the server's own; the query is decoded, and the printed
// line leaves it out (it names the device).
TEST_F(PromoEndpointTest, AnswersTheFixtureWithTheServersAddresses) {
    auto& server = Start();
    std::vector<std::string> printed;
    server.Journal().SetSink([&](const Server::JournalEntry& entry) { printed.push_back(entry.ToString()); });
    // The encoded plus and ampersand show that the query is split before it is decoded: a%2Bb%26c
    // must arrive as "a+b&c", while decoding first would end the value at "a+b".
    auto answer = Client().Post("/promo/v1?bundle=com.example.game&idfa=abc&device_id=a%2Bb%26c&device_name=Pixel%208", R"(["42"])",
                                "application/json");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    // Kept as a value, because the parsed document is a temporary that ends with this statement.
    const auto lines = json::parse(answer->body)["lines"];
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["creative_url"], server.BaseUrl() + "/promo/v1/creative/garden.mp4");
    EXPECT_EQ(lines[0]["click_url"], server.BaseUrl() + "/promo/v1/click?line=7301");
    EXPECT_EQ(lines[0]["result_url"], "https://example.com/x") << "absolute addresses stay";
    const auto requests = server.Promo().ConfigRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Query.at("device_id"), "a+b&c");
    EXPECT_EQ(requests[0].Query.at("device_name"), "Pixel 8");
    EXPECT_EQ(requests[0].Body, R"(["42"])");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "POST /promo/v1 -> 200");

    auto creative = Client().Get("/promo/v1/creative/garden.mp4");
    ASSERT_TRUE(creative);
    EXPECT_EQ(creative->status, 200);
    EXPECT_EQ(creative->body, "video bytes");
    EXPECT_EQ(Client().Get("/promo/v1/creative/missing.mp4")->status, 404);
    EXPECT_EQ(Client().Get("/promo/v1/impression?line=7301")->status, 204);
    EXPECT_EQ(Client().Get("/promo/v1/click?line=7301&click_id=Ab3dE5gH9k")->status, 204);
}

// What the routes read is bounded: no request outside the rules is counted or answered.
TEST_F(PromoEndpointTest, RequestsOutsideTheirBoundsAreRefused) {
    auto& server = Start();
    std::string manyIds = "[";
    // Counts from 0 to 100 inclusive, which makes 101 ids; the first one goes without a comma.
    for (int i = 0; i <= 100; ++i) manyIds += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    manyIds += "]";
    struct Case {
        const char* name;
        std::string path, body;
        int status;
    };
    const Case cases[] = {
        {"a long value", "/promo/v1?device_name=" + std::string(257, 'x'), "", 400},
        {"a body that is no list", "/promo/v1", R"({"ids":1})", 400},
        {"an id that is no plain name", "/promo/v1", R"(["../x"])", 400},
        {"too many ids", "/promo/v1", manyIds, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Client().Post(c.path, c.body, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
    }
    EXPECT_TRUE(server.Promo().ConfigRequests().empty());
    EXPECT_EQ(Client().Get("/promo/v1/creative/.promo.json")->status, 400);
    // The encoded slash points at promo.json, one folder above the creatives. The exact refusal is
    // left open; what counts is that the file is not served.
    EXPECT_NE(Client().Get("/promo/v1/creative/..%2Fpromo.json")->status, 200);
    EXPECT_EQ(Client().Get("/promo/v1/impression?line=../x")->status, 400);
    EXPECT_EQ(Client().Get("/promo/v1/click?line=7301&click_id=short")->status, 400);
}

// A fault belongs to one route. The impression route is asked before and after its own fault is
// set, so the change from 204 to 500 comes from that call.
TEST_F(PromoEndpointTest, FaultsPerRoute) {
    auto& server = Start();
    server.Promo().SetFault(Route::Config, {Server::FaultMode::Garbage});
    auto garbage = Client().Post("/promo/v1", "", "application/json");
    EXPECT_EQ(garbage->body, Server::PromoEndpoint::GarbageBody);
    server.Promo().SetFault(Route::Creative, {Server::FaultMode::Error});
    EXPECT_EQ(Client().Get("/promo/v1/creative/garden.mp4")->status, 500);
    EXPECT_EQ(Client().Get("/promo/v1/impression?line=7301")->status, 204) << "the other routes answer";
    server.Promo().SetFault(Route::Impression, {Server::FaultMode::Error});
    EXPECT_EQ(Client().Get("/promo/v1/impression?line=7301")->status, 500);
}

TEST_F(PromoEndpointTest, AFixtureThatDoesNotFitStopsTheStartNamingTheFile) {
    // In turn: cut-off JSON, a list at the top, lines that are no list, and a line that is no
    // object.
    for (const char* text : {"{\"lines\": [", "[]", R"({"lines": {}})", R"({"lines": [1]})"}) {
        SCOPED_TRACE(text);
        Write("promo/promo.json", text);
        Server::LocalServer server({.port = 0, .dataDir = _folder.Path()});
        try {
            server.Start();
            ADD_FAILURE() << "started";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(Platform::ErrorTypeName(std::current_exception()), "System.IO.InvalidDataException");
            EXPECT_NE(error.Message().find((_folder.Path() / "promo" / "promo.json").string()), std::string::npos) << error.Message();
        }
    }
    // A missing file is not an error, unlike a malformed one: the server starts and answers an
    // empty list.
    std::filesystem::remove(_folder.Path() / "promo" / "promo.json");
    Start();
    auto answer = Client().Post("/promo/v1", "", "application/json");
    EXPECT_EQ(answer->body, R"({"lines":[]})") << "no fixture, no lines";
}

}  // namespace
