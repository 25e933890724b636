#include "server/PublisherEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/Base64.h"
#include "platform/data/DataErrors.h"
#include "server/LocalServer.h"
#include "support/FileModes.h"
#include "support/HangGuard.h"
#include "support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* ServerKey = "test-server-key";

struct Answer {
    int status = 0;
    std::string text;
    httplib::Headers headers;
    json Body() const { return json::parse(text, nullptr, false); }
};

std::string Gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class PublisherEndpointTest : public ::testing::Test {
protected:
    PublisherEndpointTest() {
        Server::LocalServerOptions options;
        options.dataDir = _folder.Path() / "server";
        options.backend = {ServerKey, 3600s, 7200s};
        _server = std::make_unique<Server::LocalServer>(options);
        _server->Start();
        auto signIn = Send("POST", "/backend/v1/auth/device?create=true", R"({"id":"device-one"})",
                           {{"Authorization", "Basic " + Platform::Base64::EncodeText(std::string(ServerKey) + ":")}});
        _token = signIn.Body().value("token", "");
    }
    Answer Send(const std::string& method, const std::string& path, const std::string& body = {},
                httplib::Headers headers = {}, const char* contentType = "application/json") {
        httplib::Client client("127.0.0.1", _server->Port());
        client.set_read_timeout(TestSupport::HangGuard);
        httplib::Result result = method == "GET"      ? client.Get(path, headers)
                                 : method == "DELETE" ? client.Delete(path, headers)
                                 : method == "PUT"    ? client.Put(path, headers, body, contentType)
                                                      : client.Post(path, headers, body, contentType);
        if (!result) return {};
        return {result->status, result->body, result->headers};
    }
    Answer Call(const std::string& method, const std::string& path, const std::string& body = {}) {
        return Send(method, "/api/K" + path, body, {{"Authorization", "Bearer " + _token}});
    }
    Server::PublisherEndpoint& Publisher() { return _server->Publisher(); }

    TestSupport::TemporaryFolder _folder{"publisher-endpoint-"};
    std::unique_ptr<Server::LocalServer> _server;
    std::string _token;
};

TEST_F(PublisherEndpointTest, EveryRouteAnswersASignedInPlayer) {
    Publisher().SetFixture("letters", R"([{"id":"l1","title":"Hi"}])");
    Publisher().SetFixture("quests", R"([{"id":"q1","name":"First"}])");
    Publisher().SetGameConfig("K", "settings", R"({"a":1})");
    auto design = Publisher().AddDesign("another-user", "room_1", "Bo", 1, "H4sI");
    auto group = Call("POST", "/v1/groups", R"({"name":"G","max_count":10})").Body().value("id", "");
    ASSERT_FALSE(group.empty());
    const std::string quest = R"({"quest_id":"q1","subject_id":"s1","profile_id":"p1"})";
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"PUT", "/v1/user", R"({"level":3})", 200},
        {"GET", "/v1/user/money", "", 200},
        {"GET", "/v1/game_custom_configs/settings", "", 200},
        {"GET", "/v1/game_custom_configs/missing", "", 404},
        {"POST", "/v1/storage/keys", R"({"cursor":"","limit":10})", 200},
        {"GET", "/v1/groups/list?id=someone", "", 200},
        {"GET", "/v1/groups?name=G", "", 200},
        {"PUT", "/v1/groups/" + group, R"({"description":"d","max_size":20})", 200},
        {"POST", "/v1/groups/" + group + "/join", "", 200},
        {"GET", "/v1/groups/" + group + "/list?only_members=true&limit=10", "", 200},
        {"POST", "/v1/groups/" + group + "/add", R"({"user_ids":["u2"]})", 200},
        {"POST", "/v1/groups/" + group + "/promote", R"({"state":1,"user_ids":["u2"]})", 200},
        {"POST", "/v1/groups/" + group + "/demote", R"({"state":2,"user_ids":["u2"]})", 200},
        {"POST", "/v1/groups/" + group + "/transfer", R"({"target":"u2"})", 200},
        {"POST", "/v1/groups/nobody/join", "", 404},
        {"GET", "/v1/lives", "", 200},
        {"POST", "/v1/lives/request", R"({"channelId":"c1","itemKey":"life"})", 200},
        {"POST", "/v1/lives/response", R"({"channelId":"c1","itemKey":"life","itemCount":1,"userId":"nobody"})", 404},
        {"POST", "/v1/lives/remove", "", 200},
        {"GET", "/v1/leaderboards/list", "", 200},
        {"GET", "/v1/static/leaderboards", "", 200},
        {"POST", "/v1/static/leaderboards/by_names", R"([{"name":"weekly"}])", 200},
        {"POST", "/v1/leaderboards/weekly/join", "", 200},
        {"GET", "/v1/leaderboards/weekly/owner_state", "", 200},
        {"POST", "/v1/leaderboards/weekly", R"({"id":"u1","score":"10","subscore":"0"})", 200},
        {"POST", "/v1/leaderboards/weekly", R"({"id":"u1","score":10})", 400},
        {"GET", "/v1/mails/list?version=1&versions=1", "", 200},
        {"PUT", "/v1/mails/l1/read", "", 200},
        {"PUT", "/v1/mails/l1/claimed", "", 200},
        {"PUT", "/v1/mails/unknown/read", "", 404},
        {"GET", "/v1/mails/reset", "", 200},
        {"GET", "/v1/offers/generate?version=1", "", 200},
        {"GET", "/v1/offers/reset", "", 200},
        {"GET", "/v1/quests/profiles", "", 200},
        {"GET", "/v1/quests?subject_id=s1&profile_id=p1", "", 200},
        {"GET", "/v1/quests/info?subject_id=s1&profile_id=p1", "", 200},
        {"POST", "/v1/quests/take", quest, 200},
        {"POST", "/v1/quests/reset", quest, 200},
        {"POST", "/v1/quests/decline", quest, 200},
        {"POST", "/v1/quests/complete", quest, 200},
        {"DELETE", "/v1/quests/remove/last?subject_id=s1&profile_id=p1", "", 200},
        {"POST", "/v1/quests/time/shift", R"({"period":2})", 200},
        {"POST", "/v1/room_design", R"({"room_id":"room_1","username":"Ann","avatar_id":3,"data":"H4sI"})", 200},
        {"POST", "/v1/room_design/submit", R"([{"design_id":")" + design + R"(","win":true}])", 200},
        {"POST", "/v1/room_design/submit", R"([{"design_id":"nothing","win":true}])", 404},
        {"GET", "/v1/room_design/voting?count=2", "", 200},
        {"GET", "/v1/room_design?design_ids=" + design, "", 200},
        {"GET", "/v1/room_design/leaderboard?room_id=room_1&count=10", "", 200},
        {"GET", "/v1/room_design/leaderboard?count=10", "", 400},
    };
    for (const auto& c : cases) {
        auto answer = Call(c.method, c.path, c.body);
        EXPECT_EQ(c.status, answer.status) << c.method << " " << c.path << ": " << answer.text;
        if (c.status != 200) {
            EXPECT_TRUE(answer.Body().contains("code")) << c.path;
        }
    }
    auto kick = Send("POST", "/v2/group/" + group + "/kick?user_ids=u2", "", {{"Authorization", "Bearer " + _token}});
    EXPECT_EQ(200, kick.status) << kick.text;
}

TEST_F(PublisherEndpointTest, EveryRouteButTheConfigurationReadNeedsALiveSession) {
    Publisher().SetGameConfig("K", "settings", "{}");
    EXPECT_EQ(200, Send("GET", "/api/K/v1/game_custom_configs/settings").status);
    for (const auto& [method, path] : {std::pair{"GET", "/api/K/v1/room_design/voting"}, std::pair{"PUT", "/api/K/v1/user"},
                                       std::pair{"POST", "/v2/group/g1/kick"}}) {
        auto answer = Send(method, path, "{}", {{"Authorization", "Bearer not-a-token"}});
        EXPECT_EQ(401, answer.status) << path;
        EXPECT_EQ(json({{"code", 16}, {"message", "Auth token invalid"}}), answer.Body()) << path;
    }
    auto entries = _server->Journal().EntriesFor("/api/K/v1/room_design/voting");
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(entries[0].Details.UserId, "");
    for (const auto& [name, value] : entries[0].Headers)
        if (name == "Authorization") {
            EXPECT_EQ("***", value);
        }
}

TEST_F(PublisherEndpointTest, BodiesAreJsonOfAnyTypeInflatedAndBounded) {
    // A form content type and a gzip-compressed body are read as the JSON they hold.
    auto plain = Send("POST", "/api/K/v1/room_design", R"({"room_id":"r","data":"H4sI"})",
                      {{"Authorization", "Bearer " + _token}}, "application/x-www-form-urlencoded");
    EXPECT_EQ(200, plain.status) << plain.text;
    auto zipped = Send("POST", "/api/K/v1/room_design", Gzip(R"({"room_id":"r","data":"H4sI"})"),
                       {{"Authorization", "Bearer " + _token}, {"Content-Encoding", "gzip"}});
    EXPECT_EQ(200, zipped.status) << zipped.text;
    auto entries = _server->Journal().EntriesFor("/api/K/v1/room_design");
    ASSERT_EQ(2u, entries.size());
    EXPECT_TRUE(entries[1].Details.Gzip);
    EXPECT_EQ(std::optional<std::string>(R"({"room_id":"r","data":"H4sI"})"), entries[1].Details.Body);

    // Past the limit once inflated: refused, nothing written.
    const std::string huge = R"({"room_id":"r","data":")" + std::string(Server::PublisherEndpoint::MaxBodyBytes, 'A') + "\"}";
    auto bomb = Send("POST", "/api/K/v1/room_design", Gzip(huge),
                     {{"Authorization", "Bearer " + _token}, {"Content-Encoding", "gzip"}});
    EXPECT_EQ(400, bomb.status);
    EXPECT_EQ(3, bomb.Body().value("code", 0));
    auto broken = Call("POST", "/v1/room_design", "{not json");
    EXPECT_EQ(400, broken.status);
    EXPECT_EQ(3, broken.Body().value("code", 0));
    EXPECT_EQ(2u, Publisher().PickForVoting("someone-else", 10, {}).size()) << "the two accepted designs only";
}

TEST_F(PublisherEndpointTest, AnswersAreGzippedWhenAcceptedAndTaggedLeaderboardsAnswer304) {
    Publisher().SetFixture("leaderboards", R"([{"id":"1","name":"weekly"}])");
    auto first = Send("GET", "/api/K/v1/static/leaderboards", {},
                      {{"Authorization", "Bearer " + _token}, {"Accept-Encoding", "gzip"}});
    ASSERT_EQ(200, first.status);
    EXPECT_EQ("weekly", first.Body()[0].value("name", ""));
    auto tag = first.headers.find("ETag");
    ASSERT_NE(first.headers.end(), tag);
    auto again = Send("GET", "/api/K/v1/static/leaderboards", {},
                      {{"Authorization", "Bearer " + _token}, {"If-None-Match", tag->second}});
    EXPECT_EQ(304, again.status);
    EXPECT_TRUE(again.text.empty());

    auto byNames = Call("POST", "/v1/static/leaderboards/by_names",
                        json::array({{{"name", "weekly"}, {"eTag", "\"old\""}}}).dump());
    ASSERT_EQ(200, byNames.status);
    auto current = byNames.Body()[0].value("etag", "");
    EXPECT_TRUE(byNames.Body()[0].contains("data"));
    auto matching = Call("POST", "/v1/static/leaderboards/by_names", json::array({{{"name", "weekly"}, {"eTag", current}}}).dump());
    EXPECT_FALSE(matching.Body()[0].contains("data"));
}

TEST_F(PublisherEndpointTest, RouteFaultsAnswerAsSetForTheirCalls) {
    using Kind = Server::PublisherFault::Kind;
    Publisher().SetFault("GET /v1/offers/generate", {.Mode = Kind::Status, .Count = 2, .Status = 503});
    EXPECT_EQ(503, Call("GET", "/v1/offers/generate").status);
    EXPECT_EQ(503, Call("GET", "/v1/offers/generate").status);
    EXPECT_EQ(200, Call("GET", "/v1/offers/generate").status);
    Publisher().SetFault("GET /v1/lives", {.Mode = Kind::EmptyBody});
    auto empty = Call("GET", "/v1/lives");
    EXPECT_EQ(200, empty.status);
    EXPECT_TRUE(empty.text.empty());
    Publisher().SetFault("GET /v1/lives", {.Mode = Kind::NonJsonBody});
    EXPECT_TRUE(Call("GET", "/v1/lives").Body().is_discarded());
}

TEST(PublisherFixturesTest, AFixtureThatDoesNotParseStopsTheServerNamingIt) {
    TestSupport::TemporaryFolder folder{"publisher-fixtures-"};
    std::filesystem::create_directories(folder.Path() / "publisher");
    std::ofstream(folder.Path() / "publisher" / "offers.json") << "[{\"id\":";
    Server::LocalServerOptions options;
    options.dataDir = folder.Path();
    Server::LocalServer server(options);
    try {
        server.Start();
        ADD_FAILURE() << "started";
    } catch (const Platform::InvalidDataException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("offers.json")) << error.Message();
    }
}

TEST_F(PublisherEndpointTest, TheDatabaseIsTheServerUsersAlone) {
    EXPECT_EQ(0600, TestSupport::PermissionsOf((_folder.Path() / "server" / Server::PublisherEndpoint::DatabaseFileName).string()));
}

}  // namespace

namespace {

void WriteSeed(const std::filesystem::path& dataDir, const json& entries) {
    std::filesystem::create_directories(dataDir / "seed");
    std::ofstream(dataDir / "seed" / "room_designs.json") << entries.dump();
}

json SeedEntry(const std::string& id, const std::string& data = "H4sIAAAA") {
    return {{"design_id", id}, {"room_id", "Bedroom_M_Contest/Room"}, {"username", "Ann"}, {"avatar_id", 2},
            {"data", data}, {"total_votes", 4}, {"winning_votes", 3}};
}

TEST(PublisherSeedTest, SeededDesignsAreServedOnceAcrossRestartsBadTextIncluded) {
    TestSupport::TemporaryFolder folder{"publisher-seed-"};
    // The server keeps what the data holds: the game is the one to drop text that is not Base64
    // or a room it does not know.
    auto unknownRoom = SeedEntry("s2");
    unknownRoom["room_id"] = "Nowhere/Room";
    WriteSeed(folder.Path(), json::array({SeedEntry("s1"), unknownRoom, SeedEntry("s3", "%%% not base64 %%%")}));
    for (int start = 0; start < 2; ++start) {
        Server::LocalServerOptions options;
        options.dataDir = folder.Path();
        Server::LocalServer server(options);
        server.Start();
        auto ids = server.Publisher().PickForVoting("someone", 10, {});
        EXPECT_EQ((std::vector<std::string>{"s1", "s2", "s3"}), ids) << start;
    }
}

TEST(PublisherSeedTest, AnEntryThatDoesNotFitStopsTheServerNamingTheFileAndEntry) {
    auto missingRoom = SeedEntry("s2");
    missingRoom.erase("room_id");
    auto moreWins = SeedEntry("s2");
    moreWins["winning_votes"] = 9;
    const json bad[] = {missingRoom, SeedEntry("s2", std::string(Server::PublisherEndpoint::MaxSeedDataBytes + 1, 'A')), moreWins,
                        SeedEntry(std::string(37, 'x')), json("text")};
    for (const auto& entry : bad) {
        TestSupport::TemporaryFolder folder{"publisher-seed-"};
        WriteSeed(folder.Path(), json::array({SeedEntry("s1"), entry}));
        Server::LocalServerOptions options;
        options.dataDir = folder.Path();
        Server::LocalServer server(options);
        try {
            server.Start();
            ADD_FAILURE() << "started with " << entry.dump().substr(0, 80);
        } catch (const Platform::InvalidDataException& error) {
            EXPECT_NE(std::string::npos, error.Message().find("room_designs.json' entry 1")) << error.Message();
        }
    }
}

}  // namespace
