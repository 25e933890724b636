/*
 * Exercises the publisher routes of a running server, and the database, fixture files and seed
 * file behind them. Most tests act as a signed-in device through Call or CallAs, which both end in
 * Send, and then confirm the effect with a second request or through Publisher(), the endpoint
 * object inside the same server. Fixtures, per-user data and faults are set on that object before
 * the requests that depend on them. The plain tests build their own folder, and their own server
 * where they need one, because their files must exist before it starts.
 */
#include "server/PublisherEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <future>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ServerTestSupport.h"
#include "platform/data/DataErrors.h"
#include "server/LocalServer.h"
#include "server/PublisherDatabase.h"
#include "support/FileModes.h"
#include "support/HangGuard.h"
#include "support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The first device and those signed in later by Player use this one key, since they all sign in to
// the same server.
constexpr const char* ServerKey = "test-server-key";

// The default status of 0 is no HTTP status, so an Answer without a response fails a status check.
struct Answer {
    int status = 0;
    std::string text;
    httplib::Headers headers;
    // Parses without throwing: empty or malformed text gives a discarded value. contains() is
    // false on such a value, but value() throws, so a test that expects a broken body should ask
    // is_discarded().
    json Body() const { return json::parse(text, nullptr, false); }
};

// Compresses in one call. deflateBound gives the largest size the output can take under the
// settings just initialised, so Z_FINISH completes in a single pass, and the string is then cut to
// the bytes written. In 15 + 16, 15 is the largest window and the added 16 asks zlib for a gzip
// header and trailer instead of its own.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()), '\0');
    // The cast is needed because next_in is not const by default; deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The base class signs in device-one and provides _server, _folder and _token. Tests that need
// further players sign in other device names through Player.
class PublisherEndpointTest : public ServerTests::SignedInServerTest {
protected:
    PublisherEndpointTest() : SignedInServerTest("publisher-endpoint-", ServerKey, "device-one") {}
    Answer Send(const std::string& method, const std::string& path, const std::string& body = {},
                httplib::Headers headers = {}, const char* contentType = "application/json") {
        httplib::Client client("127.0.0.1", _server->Port());
        client.set_read_timeout(TestSupport::HangGuard);
        // Whatever is not GET, DELETE or PUT goes out as POST. GET and DELETE drop the body and
        // the content type.
        httplib::Result result = method == "GET"      ? client.Get(path, headers)
                                 : method == "DELETE" ? client.Delete(path, headers)
                                 : method == "PUT"    ? client.Put(path, headers, body, contentType)
                                                      : client.Post(path, headers, body, contentType);
        // No response at all, such as a timeout, becomes an empty Answer, so the result is not
        // dereferenced.
        if (!result) return {};
        return {result->status, result->body, result->headers};
    }
    // Takes the path from the version on: "/v1/lives" is sent as "/api/K/v1/lives". The K is the
    // same key the tests pass to SetGameConfig, which is how a stored configuration is found
    // again.
    Answer Call(const std::string& method, const std::string& path, const std::string& body = {}) {
        return Send(method, "/api/K" + path, body, {{"Authorization", "Bearer " + _token}});
    }
    Server::PublisherEndpoint& Publisher() { return _server->Publisher(); }
    /// Another player's session token and user id.
    std::pair<std::string, std::string> Player(const std::string& device) {
        const std::string token = ServerTests::SignInDevice(_server->Port(), ServerKey, device);
        // The sign-in helper gives back just the token, so the user id is read from the account
        // route. That route lies outside /api/K and is therefore called with its full path.
        auto account = Send("GET", "/backend/v1/account", {}, {{"Authorization", "Bearer " + token}});
        return {token, account.Body()["user"].value("id", "")};
    }
    Answer CallAs(const std::string& token, const std::string& method, const std::string& path, const std::string& body = {}) {
        // rfind with position 0 tests for a prefix: "/v2/group/g/kick" is sent as it stands, while
        // "/v1/groups" becomes "/api/K/v1/groups".
        return Send(method, (path.rfind("/v2/", 0) == 0 ? "" : "/api/K") + path, body, {{"Authorization", "Bearer " + token}});
    }
    /// The design's votes and winning votes, as the server has them.
    std::pair<int, int> VotesOf(const std::string& design) {
        auto designs = Call("GET", "/v1/room_design?design_ids=" + design).Body();
        // Minus one stands for a design that was not found, so it cannot be mistaken for a design
        // with no votes.
        if (!designs.is_array() || designs.empty()) return {-1, -1};
        return {designs[0].value("total_votes", -1), designs[0].value("winning_votes", -1)};
    }
};

TEST_F(PublisherEndpointTest, EveryRouteAnswersASignedInPlayer) {
    // The ids l1 and q1 are the ones the mail and quest rows below refer to; the 404 row for mails
    // uses an id that is not in the fixture.
    Publisher().SetFixture("letters", R"([{"id":"l1","title":"Hi"}])");
    Publisher().SetFixture("quests", R"([{"id":"q1","name":"First"}])");
    Publisher().SetGameConfig("K", "settings", R"({"a":1})");
    // Stored under another user's id, because a player is neither handed their own design nor
    // allowed to vote for it.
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
    // The rows run in order on one server and build on each other. Members are added before they
    // are promoted, demoted or made the target of the transfer, and the voting row hands out the
    // design that the submit row votes for. Moving a row can change the status of later ones.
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
        {"POST", "/v1/groups/" + group + "/add", R"({"user_ids":["u2","u3"]})", 200},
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
        {"GET", "/v1/room_design/voting?count=2", "", 200},
        {"POST", "/v1/room_design/submit", R"([{"design_id":")" + design + R"(","win":true}])", 200},
        {"POST", "/v1/room_design/submit", R"([{"design_id":"nothing","win":true}])", 400},
        {"GET", "/v1/room_design?design_ids=" + design, "", 200},
        {"GET", "/v1/room_design/leaderboard?room_id=room_1&count=10", "", 200},
        {"GET", "/v1/room_design/leaderboard?count=10", "", 400},
    };
    for (const auto& c : cases) {
        auto answer = Call(c.method, c.path, c.body);
        EXPECT_EQ(c.status, answer.status) << c.method << " " << c.path << ": " << answer.text;
        // A refusal must carry a JSON object with a code as well as the status.
        if (c.status != 200) {
            EXPECT_TRUE(answer.Body().contains("code")) << c.path;
        }
    }
    // This route is not under /api/K, so it cannot go through Call. It removes u3, whom the add
    // row put into the group.
    auto kick = Send("POST", "/v2/group/" + group + "/kick?user_ids=u3", "", {{"Authorization", "Bearer " + _token}});
    EXPECT_EQ(200, kick.status) << kick.text;
}

// Each vote counts once per voter and design, only for the designs voting handed that voter and
// never for the voter's own; a request with any other vote is refused whole.
TEST_F(PublisherEndpointTest, VotesCountOncePerVoterOnlyForDesignsVotingHandedThem) {
    auto first = Publisher().AddDesign("another-user", "room_1", "Bo", 1, "H4sI");
    auto second = Publisher().AddDesign("a-third-user", "room_1", "Cy", 1, "H4sI");
    auto own = Call("POST", "/v1/room_design", R"({"room_id":"room_1","data":"H4sI"})").Body().value("id", "");
    ASSERT_FALSE(own.empty());
    // Posts the votes as one list and returns the status; a single vote becomes
    // [{"design_id":"...","win":true}]. Starting from json::array() keeps an empty list a list
    // instead of null.
    auto vote = [&](std::vector<std::pair<std::string, bool>> votes) {
        json body = json::array();
        for (const auto& [id, win] : votes) body.push_back({{"design_id", id}, {"win", win}});
        return Call("POST", "/v1/room_design/submit", body.dump()).status;
    };
    EXPECT_EQ(400, vote({{first, true}})) << "not handed yet";
    // This request has an effect: it records which designs this voter may vote for. The same vote
    // that got 400 above is accepted once this has run.
    auto handed = Call("GET", "/v1/room_design/voting?count=10").Body();
    ASSERT_EQ(2u, handed.size()) << "the others' designs, not the voter's own";
    EXPECT_EQ(400, vote({{first, true}, {own, true}})) << "the voter's own";
    EXPECT_EQ(400, vote({{first, true}, {first, true}})) << "twice in one request";
    EXPECT_EQ(400, vote({{first, true}, {"no-such-design", true}}));
    // Each of the refused requests held a vote for this design, and the last three were sent after
    // it had been handed out. Zero counts show that the good part of a mixed request is not
    // applied.
    EXPECT_EQ(std::make_pair(0, 0), VotesOf(first)) << "a refused request changes nothing";

    EXPECT_EQ(200, vote({{first, true}, {second, false}}));
    // The first number counts votes, the second wins. The win gives (1, 1) here, and the loss
    // gives (1, 0) for the second design.
    EXPECT_EQ(std::make_pair(1, 1), VotesOf(first));
    EXPECT_EQ(std::make_pair(1, 0), VotesOf(second));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(400, vote({{first, true}})) << "once per voter and design";
    EXPECT_EQ(std::make_pair(1, 1), VotesOf(first));
    EXPECT_EQ(json::array(), Call("GET", "/v1/room_design/voting?count=10").Body()) << "nothing left to vote";

    auto [other, otherId] = Player("device-two");
    // Designs are handed out per voter, so the second player has to ask as well. Three designs by
    // others exist by now and count=2 limits the answer to two; the vote below relies on the first
    // design being one of them.
    ASSERT_EQ(2u, CallAs(other, "GET", "/v1/room_design/voting?count=2").Body().size());
    EXPECT_EQ(200, CallAs(other, "POST", "/v1/room_design/submit", json::array({{{"design_id", first}, {"win", true}}}).dump()).status);
    EXPECT_EQ(std::make_pair(2, 2), VotesOf(first)) << "another voter's vote counts";
}

// Update, add, promote and demote need an admin, a transfer the superadmin; nobody raises their
// own state, a kick never removes the superadmin, and joining a closed group asks to join.
TEST_F(PublisherEndpointTest, GroupRoutesAnswerEachStateAsItsRightsSay) {
    auto [owner, ownerId] = Player("device-owner");
    auto [admin, adminId] = Player("device-admin");
    auto [member, memberId] = Player("device-member");
    auto [requester, requesterId] = Player("device-requester");
    auto [stranger, strangerId] = Player("device-stranger");
    auto [target, targetId] = Player("device-target");
    // A closed group of each role, and a member to act on.
    auto makeGroup = [&] {
        auto group = CallAs(owner, "POST", "/v1/groups", R"({"name":"Closed","max_count":10,"open":false})").Body().value("id", "");
        for (const auto& token : {admin, member, requester, target}) CallAs(token, "POST", "/v1/groups/" + group + "/join");
        CallAs(owner, "POST", "/v1/groups/" + group + "/add", json{{"user_ids", {adminId, memberId, targetId}}}.dump());
        CallAs(owner, "POST", "/v1/groups/" + group + "/promote", json{{"state", 1}, {"user_ids", {adminId}}}.dump());
        return group;
    };
    // Reads the list as the owner, who has rights in the group whatever role is being tested. A
    // user who is not listed gives -1, which is none of the states used here.
    auto stateOf = [&](const std::string& group, const std::string& user) {
        const auto users = CallAs(owner, "GET", "/v1/groups/" + group + "/list").Body()["group_users"];
        for (const auto& row : users)
            if (row["user"].value("id", "") == user) return row.value("state", -1);
        return -1;
    };
    // The position in statuses is the position in roles below, so both lists must keep the same
    // order.
    struct Route {
        const char* name;
        std::function<Answer(const std::string& token, const std::string& group)> call;
        // The answer to the stranger, the requester, the member, the admin and the superadmin.
        std::array<int, 5> statuses;
    };
    // The lambdas capture the ids by reference and run within this test, while those ids are
    // alive. Every changing route except join acts on the target or the stranger, not on the
    // caller.
    const Route routes[] = {
        {"update", [&](auto& t, auto& g) { return CallAs(t, "PUT", "/v1/groups/" + g, R"({"name":"Renamed"})"); }, {403, 403, 403, 200, 200}},
        {"add", [&](auto& t, auto& g) { return CallAs(t, "POST", "/v1/groups/" + g + "/add", json{{"user_ids", {strangerId}}}.dump()); },
         {403, 403, 403, 200, 200}},
        {"promote", [&](auto& t, auto& g) { return CallAs(t, "POST", "/v1/groups/" + g + "/promote", json{{"state", 1}, {"user_ids", {targetId}}}.dump()); },
         {403, 403, 403, 200, 200}},
        {"demote", [&](auto& t, auto& g) { return CallAs(t, "POST", "/v1/groups/" + g + "/demote", json{{"state", 4}, {"user_ids", {targetId}}}.dump()); },
         {403, 403, 403, 200, 200}},
        {"transfer", [&](auto& t, auto& g) { return CallAs(t, "POST", "/v1/groups/" + g + "/transfer", json{{"target", targetId}}.dump()); },
         {403, 403, 403, 403, 200}},
        {"kick", [&](auto& t, auto& g) { return CallAs(t, "POST", "/v2/group/" + g + "/kick?user_ids=" + targetId); }, {403, 403, 403, 200, 200}},
        {"join", [&](auto& t, auto& g) { return CallAs(t, "POST", "/v1/groups/" + g + "/join"); }, {200, 200, 200, 200, 200}},
    };
    const std::pair<const char*, std::string> roles[] = {
        {"stranger", stranger}, {"requester", requester}, {"member", member}, {"admin", admin}, {"superadmin", owner}};
    // Each pair gets a group of its own, 7 routes times 5 roles, because a successful transfer or
    // kick changes the states that the next role starts from.
    for (const auto& route : routes)
        for (std::size_t role = 0; role < 5; ++role) {
            SCOPED_TRACE(std::string(route.name) + " by the " + roles[role].first);
            auto group = makeGroup();
            ASSERT_EQ(3, stateOf(group, requesterId)) << "joining a closed group asks to join";
            auto answer = route.call(roles[role].second, group);
            EXPECT_EQ(route.statuses[role], answer.status) << answer.text;
            // A refusal must also leave the target a plain member, which rules out a change made
            // before the rights were checked. The join row never gets here, since it answers 200
            // to each role.
            if (answer.status == 403) {
                EXPECT_EQ(7, answer.Body().value("code", 0));
                EXPECT_EQ(2, stateOf(group, targetId)) << "nothing changed";
            }
        }

    // The stranger's takeover: rename, join, raise itself, put the owner out.
    auto group = makeGroup();
    EXPECT_EQ(403, CallAs(stranger, "PUT", "/v1/groups/" + group, R"({"name":"Mine"})").status);
    EXPECT_EQ(200, CallAs(stranger, "POST", "/v1/groups/" + group + "/join").status);
    EXPECT_EQ(3, stateOf(group, strangerId)) << "a request, not a member";
    // The request gave the stranger state 3, so each of these values would be a rise: to
    // superadmin, admin or member.
    for (int state : {0, 1, 2})
        EXPECT_EQ(403, CallAs(stranger, "POST", "/v1/groups/" + group + "/promote",
                              json{{"state", state}, {"user_ids", {strangerId}}}.dump()).status);
    EXPECT_EQ(403, CallAs(stranger, "POST", "/v2/group/" + group + "/kick?user_ids=" + ownerId).status);
    EXPECT_EQ(403, CallAs(admin, "POST", "/v2/group/" + group + "/kick?user_ids=" + ownerId).status) << "not even by an admin";
    EXPECT_EQ(403, CallAs(admin, "POST", "/v1/groups/" + group + "/promote", json{{"state", 0}, {"user_ids", {adminId}}}.dump()).status);
    EXPECT_EQ(403, CallAs(owner, "POST", "/v1/groups/" + group + "/promote", json{{"state", 0}, {"user_ids", {targetId}}}.dump()).status)
        << "a superadmin is made by a transfer only";
    // The owner cannot step down by a demotion either, so the group keeps its superadmin; the next
    // check reads the state back as 0.
    EXPECT_EQ(403, CallAs(owner, "POST", "/v1/groups/" + group + "/demote", json{{"state", 2}, {"user_ids", {ownerId}}}.dump()).status);
    EXPECT_EQ(0, stateOf(group, ownerId));
    EXPECT_EQ(json::array(), CallAs(owner, "GET", "/v1/groups?name=Mine").Body()["groups"]) << "not renamed";
}

// The configuration is read without an Authorization header at all, while the other routes are
// given a token that belongs to no session.
TEST_F(PublisherEndpointTest, EveryRouteButTheConfigurationReadNeedsALiveSession) {
    Publisher().SetGameConfig("K", "settings", "{}");
    EXPECT_EQ(200, Send("GET", "/api/K/v1/game_custom_configs/settings").status);
    // No group g1 exists here, yet the kick answers 401 and not 404: the session is checked before
    // the group is looked up.
    for (const auto& [method, path] : {std::pair{"GET", "/api/K/v1/room_design/voting"}, std::pair{"PUT", "/api/K/v1/user"},
                                       std::pair{"POST", "/v2/group/g1/kick"}}) {
        auto answer = Send(method, path, "{}", {{"Authorization", "Bearer not-a-token"}});
        EXPECT_EQ(401, answer.status) << path;
        EXPECT_EQ(json({{"code", 16}, {"message", "Auth token invalid"}}), answer.Body()) << path;
    }
    auto entries = _server->Journal().EntriesFor("/api/K/v1/room_design/voting");
    ASSERT_EQ(1u, entries.size());
    // The token matched no session, so the entry has no user to name.
    EXPECT_EQ(entries[0].Details.UserId, "");
    for (const auto& [name, value] : entries[0].Headers)
        if (name == "Authorization") {
            // A header value the journal keeps under this name must be masked, so that session
            // tokens cannot be read from it.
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
    // Entries come in the order of the requests, so index 1 is the compressed one. The journal
    // holds the inflated text, not the bytes that were sent.
    auto entries = _server->Journal().EntriesFor("/api/K/v1/room_design");
    ASSERT_EQ(2u, entries.size());
    EXPECT_TRUE(entries[1].Details.Gzip);
    EXPECT_EQ(std::optional<std::string>(R"({"room_id":"r","data":"H4sI"})"), entries[1].Details.Body);

    // Past the limit once inflated: refused, nothing written.
    const std::string huge = R"({"room_id":"r","data":")" + std::string(Server::RequestLimits{}.maxBodyBytes, 'A') + "\"}";
    auto bomb = Send("POST", "/api/K/v1/room_design", Gzip(huge),
                     {{"Authorization", "Bearer " + _token}, {"Content-Encoding", "gzip"}});
    EXPECT_EQ(413, bomb.status);
    EXPECT_EQ(3, bomb.Body().value("code", 0));
    auto broken = Call("POST", "/v1/room_design", "{not json");
    EXPECT_EQ(400, broken.status);
    // The code is 3 for a body that is too large and for one that does not parse; the status tells
    // them apart, 413 against 400.
    EXPECT_EQ(3, broken.Body().value("code", 0));
    // Asking as a user who owns no design returns every stored one, so a count of two shows that
    // neither refused body was saved.
    EXPECT_EQ(2u, Publisher().PickForVoting("someone-else", 10, {}).size()) << "the two accepted designs only";
}

TEST_F(PublisherEndpointTest, AnswersAreGzippedWhenAcceptedAndTaggedLeaderboardsAnswer304) {
    Publisher().SetFixture("leaderboards", R"([{"id":"1","name":"weekly"}])");
    auto first = Send("GET", "/api/K/v1/static/leaderboards", {},
                      {{"Authorization", "Bearer " + _token}, {"Accept-Encoding", "gzip"}});
    ASSERT_EQ(200, first.status);
    EXPECT_EQ("weekly", first.Body()[0].value("name", ""));
    auto tag = first.headers.find("ETag");
    // Must stop the test when the tag is missing, because the iterator is dereferenced below.
    ASSERT_NE(first.headers.end(), tag);
    // The tag goes back exactly as received. While the content is unchanged, the answer is a bare
    // 304.
    auto again = Send("GET", "/api/K/v1/static/leaderboards", {},
                      {{"Authorization", "Bearer " + _token}, {"If-None-Match", tag->second}});
    EXPECT_EQ(304, again.status);
    EXPECT_TRUE(again.text.empty());

    // This route compares a tag for each name in the body instead of using a header. A stale tag
    // brings the data and the current tag; sending that tag back brings an entry without data. The
    // request spells the field eTag and the answer spells it etag.
    auto byNames = Call("POST", "/v1/static/leaderboards/by_names",
                        json::array({{{"name", "weekly"}, {"eTag", "\"old\""}}}).dump());
    ASSERT_EQ(200, byNames.status);
    auto current = byNames.Body()[0].value("etag", "");
    EXPECT_TRUE(byNames.Body()[0].contains("data"));
    auto matching = Call("POST", "/v1/static/leaderboards/by_names", json::array({{{"name", "weekly"}, {"eTag", current}}}).dump());
    EXPECT_FALSE(matching.Body()[0].contains("data"));
}

TEST_F(PublisherEndpointTest, LettersAndOffersSetForOneUserReachOnlyThemUntilTheirReset) {
    Publisher().SetFixture("letters", R"([{"id":"everyone","title":"Hi"}])");
    Publisher().SetFixture("offers", R"([{"id":"o","uniqueId":"everyone","version":1}])");
    auto [otherToken, otherId] = Player("device-two");
    auto [ownToken, ownId] = Player("device-three");
    // The two letters cover the optional fields: the first sets read and code, the second leaves
    // them out and has a hash. The second date also shows that fractions of a second and a time
    // offset are accepted.
    Publisher().SetUserLetters(ownId, R"([{"id":"mine","expired_at":"2030-01-01T00:00:00Z","read":true,"code":7},
                                          {"id":"second","expired_at":"2030-01-01T00:00:00.5+02:00","hash":"h"}])");
    Publisher().SetUserOffers(ownId, R"([{"id":"s","uniqueId":"typed","version":2,"offerType":1},
                                         {"id":"t","uniqueId":"typeless","version":2,"hash":"h"}])");
    auto letters = CallAs(ownToken, "GET", "/v1/mails/list").Body();
    ASSERT_EQ(2u, letters.size());
    EXPECT_EQ("mine", letters[0].value("id", ""));
    EXPECT_TRUE(letters[0].value("read", false));
    // The fallback is true on purpose: the check passes only if the answer itself holds claimed as
    // false.
    EXPECT_FALSE(letters[0].value("claimed", true));
    EXPECT_EQ(7, letters[0].value("code", 0));
    EXPECT_EQ("everyone", CallAs(otherToken, "GET", "/v1/mails/list").Body()[0].value("id", "")) << "others get the fixture";
    auto offers = CallAs(ownToken, "GET", "/v1/offers/generate").Body();
    ASSERT_EQ(2u, offers.size());
    // A field the stored offer lacks stays absent in the answer and is not filled with a default.
    EXPECT_FALSE(offers[1].contains("offerType"));
    EXPECT_EQ("everyone", CallAs(otherToken, "GET", "/v1/offers/generate").Body()[0].value("uniqueId", ""));

    EXPECT_EQ(200, CallAs(ownToken, "PUT", "/v1/mails/second/claimed").status);
    // The answer is the same 404 as for an unknown letter.
    EXPECT_EQ(404, CallAs(otherToken, "PUT", "/v1/mails/second/claimed").status) << "not the other player's letter";
    EXPECT_TRUE(CallAs(ownToken, "GET", "/v1/mails/list").Body()[1].value("claimed", false));

    // The first text of each pair must appear in the error message: the quoted name of the field,
    // or the entry's position. Positions count from zero, so the stray 3 after one good letter is
    // "entry 1".
    const std::pair<const char*, std::string> refused[] = {
        {"'id'", R"([{"expired_at":"2030-01-01T00:00:00Z"}])"},
        {"'expired_at'", R"([{"id":"a","expired_at":"soon"}])"},
        {"'read'", R"([{"id":"a","expired_at":"2030-01-01T00:00:00Z","read":"yes"}])"},
        {"entry 1", R"([{"id":"a","expired_at":"2030-01-01T00:00:00Z"},3])"},
    };
    for (const auto& [field, text] : refused) {
        SCOPED_TRACE(field);
        try {
            Publisher().SetUserLetters(ownId, text);
            ADD_FAILURE() << "stored";
        } catch (const Platform::InvalidDataException& e) {
            EXPECT_NE(std::string::npos, e.Message().find(field)) << e.Message();
        }
    }
    EXPECT_THROW(Publisher().SetUserOffers(ownId, R"([{"id":"s","uniqueId":"u","version":1,"offerType":"one"}])"),
                 Platform::InvalidDataException);
    // The refused texts would have replaced the list. Two letters remain because a text is checked
    // as a whole before anything is stored.
    EXPECT_EQ(2u, CallAs(ownToken, "GET", "/v1/mails/list").Body().size()) << "nothing stored by a refusal";
    EXPECT_EQ(2u, CallAs(ownToken, "GET", "/v1/offers/generate").Body().size());

    // A reset drops the player's own list, so the shared fixture shows through again.
    EXPECT_EQ(200, CallAs(ownToken, "GET", "/v1/mails/reset").status);
    EXPECT_EQ(200, CallAs(ownToken, "GET", "/v1/offers/reset").status);
    EXPECT_EQ("everyone", CallAs(ownToken, "GET", "/v1/mails/list").Body()[0].value("id", ""));
    EXPECT_EQ("everyone", CallAs(ownToken, "GET", "/v1/offers/generate").Body()[0].value("uniqueId", ""));
}

TEST_F(PublisherEndpointTest, RouteFaultsAnswerAsSetForTheirCalls) {
    using Kind = Server::PublisherFault::Kind;
    // The key is the method and the path without the /api/K prefix. With Count at 2, the first two
    // calls answer 503 and the third is served normally.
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

// On disk the store gives each request a connection of its own: one still reading keeps no other
// request from reading or writing. In memory there is one connection, taken in turn.
TEST(PublisherDatabaseTest, AFileServesRequestsSideBySideAndMemoryInTurn) {
    TestSupport::TemporaryFolder folder{"publisher-database-"};
    Server::PublisherDatabase db(folder.Path() / "publisher.sqlite3");
    using Statement = Server::PublisherDatabase::Statement;
    {
        // The inner scope hands the connection back once the table and its first row exist.
        auto setUp = db.Acquire();
        setUp->Execute("CREATE TABLE t (n INTEGER)");
        setUp->Execute("INSERT INTO t VALUES (1)");
    }
    auto reading = db.Acquire();
    // BEGIN alone takes no lock in SQLite; the first Step opens the read. Leaving the statement
    // unfinished keeps that read open while the other thread writes. With a rollback journal the
    // open read would block the writer's commit, so this needs a mode such as write-ahead logging.
    reading->Execute("BEGIN");
    Statement held(*reading, "SELECT n FROM t");
    ASSERT_TRUE(held.Step());
    auto other = std::async(std::launch::async, [&] {
        auto connection = db.Acquire();
        Statement(*connection, "INSERT INTO t VALUES (2)").Run();
        Statement count(*connection, "SELECT COUNT(*) FROM t");
        return count.Step() ? count.Int(0) : -1;
    });
    ASSERT_EQ(std::future_status::ready, other.wait_for(TestSupport::HangGuard));
    // One row from the setup and one from the second thread.
    EXPECT_EQ(2, other.get());

    // An empty path selects the in-memory store.
    Server::PublisherDatabase memory{std::filesystem::path()};
    // Held in an optional so that the connection can be given back at a chosen moment with
    // reset().
    auto only = std::make_optional(memory.Acquire());
    auto waiting = std::async(std::launch::async, [&] {
        auto connection = memory.Acquire();
        return true;
    });
    // Here the timeout is the expected result, so the wait is short: it runs to its end each time
    // the test passes.
    EXPECT_EQ(std::future_status::timeout, waiting.wait_for(std::chrono::milliseconds(50))) << "the one connection is taken";
    // Has to happen before the test ends, because a future from std::async waits for its thread
    // when it is destroyed.
    only.reset();
    ASSERT_EQ(std::future_status::ready, waiting.wait_for(TestSupport::HangGuard));
}

// Written without the signed-in fixture, because the broken file has to be in place before the
// server starts and no session is ever reached.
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
    // 0600 lets the owner read and write and gives group and others nothing. The file exists by
    // now because the fixture's server has already started on this folder.
    EXPECT_EQ(0600, TestSupport::PermissionsOf((_folder.Path() / "server" / Server::PublisherEndpoint::DatabaseFileName).string()));
}

}  // namespace

namespace {

// Has to run before the server starts, since seeding happens during Start. The temporary stream is
// closed when the statement ends, so the file is complete on return.
void WriteSeed(const std::filesystem::path& dataDir, const json& entries) {
    std::filesystem::create_directories(dataDir / "seed");
    std::ofstream(dataDir / "seed" / "room_designs.json") << entries.dump();
}

// Builds an entry the server accepts, with 3 wins out of 4 votes, so that a test can spoil one
// field and know what caused the refusal.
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
    // Both passes use the same folder, so the second start meets a database that already holds the
    // designs. Three ids instead of six show that seeding skips them. Each server is destroyed at
    // the end of its pass, before the next one opens the file.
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
    // One broken rule per entry: no room, data one byte over the limit, 9 wins out of 4 votes, an
    // id of 37 characters, and a text in place of an object.
    const json bad[] = {missingRoom, SeedEntry("s2", std::string(Server::PublisherEndpoint::MaxSeedDataBytes + 1, 'A')), moreWins,
                        SeedEntry(std::string(37, 'x')), json("text")};
    for (const auto& entry : bad) {
        // A new folder for each entry keeps a database left by one pass from affecting the next.
        TestSupport::TemporaryFolder folder{"publisher-seed-"};
        // The good entry comes first, so the broken one has position 1 counted from zero, the
        // number the message must give. It also shows that one bad entry stops the start even
        // after a good one.
        WriteSeed(folder.Path(), json::array({SeedEntry("s1"), entry}));
        Server::LocalServerOptions options;
        options.dataDir = folder.Path();
        Server::LocalServer server(options);
        try {
            server.Start();
            // Cut to 80 characters, because one of the entries holds more data than the seed limit
            // allows.
            ADD_FAILURE() << "started with " << entry.dump().substr(0, 80);
        } catch (const Platform::InvalidDataException& error) {
            EXPECT_NE(std::string::npos, error.Message().find("room_designs.json' entry 1")) << error.Message();
        }
    }
}

}  // namespace
