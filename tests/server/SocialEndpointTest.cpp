/*
 * Runs storage, group and chat requests as signed-in players against a LocalServer on loopback and
 * compares status codes and JSON bodies. A test signs in its players first, because each later
 * request carries a player's bearer token. Storage, groups and channel history need no more than
 * that token. Joining a channel or sending to it also needs an open SocketStream, whose id goes
 * into the query of the posted frame. The stream only supplies that id: the outcome of a frame is
 * read from the HTTP response to the post.
 */
#include "server/SocialEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ServerTestSupport.h"
#include "server/LocalServer.h"
#include "support/HangGuard.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* ServerKey = "social-test-key";

// A status of 0 means that no HTTP response arrived, so it can't be mistaken for any status the
// tests expect.
struct Answer {
    int status = 0;
    json body;
};

/// The realtime socket's stream, open while this lives; its first frame names the socket.
class SocketStream {
public:
    // Writes the request by hand and reads only as far as the first frame, because the response
    // stays open and a call that waits for its end would not return. When connecting or reading
    // fails, the id stays empty, which a test has to check before it uses the socket.
    SocketStream(int port, const std::string& token) : _socket(ServerTests::ConnectLoopback(port)) {
        if (_socket < 0) return;
        const std::string request = "POST /backend/v2/socket HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                                    "\r\nContent-Length: 0\r\n\r\n";
        ::send(_socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::string received;
        char buffer[1024];
        // One recv may end in the middle of a frame, so seeing "socket_id" is not enough. After
        // `{"connected":{"socket_id":"4` there is no newline behind the name yet and the loop
        // reads on; the newline proves that the whole value is there.
        while (received.find("socket_id") == std::string::npos || received.find('\n', received.find("socket_id")) == std::string::npos) {
            const auto got = ::recv(_socket, buffer, sizeof buffer, 0);
            // Zero means the server closed the stream and a negative value an error; neither can
            // bring the rest of the frame.
            if (got <= 0) return;
            received.append(buffer, static_cast<std::size_t>(got));
        }
        // Searching backwards from "connected" finds the brace that opens the frame and so skips
        // the response headers in front of it. The cut ends before the newline, which leaves one
        // JSON object to parse.
        const auto start = received.rfind('{', received.find("\"connected\""));
        const auto line = received.substr(start, received.find('\n', start) - start);
        _id = json::parse(line, nullptr, false)["connected"].value("socket_id", "");
    }
    ~SocketStream() { ::close(_socket); }
    // A copy would close the same descriptor a second time.
    SocketStream(const SocketStream&) = delete;
    SocketStream& operator=(const SocketStream&) = delete;
    const std::string& Id() const { return _id; }

private:
    int _socket;
    std::string _id;
};

class SocialEndpointTest : public ::testing::Test {
protected:
    // The server has to be started before a request asks for its port. GoogleTest builds a new
    // fixture for each test, so each test talks to its own server object.
    SocialEndpointTest() : _server({.backend = {ServerKey}}) { _server.Start(); }

    // Opens a new client for each call, so no connection is shared between players. A GET drops
    // the body, and any method other than "GET" or "PUT" is sent as a POST.
    Answer Send(const std::string& method, const std::string& path, const std::string& token, const std::string& body = {}) {
        httplib::Client client("127.0.0.1", _server.Port());
        client.set_read_timeout(TestSupport::HangGuard);
        httplib::Headers headers{{"Authorization", "Bearer " + token}};
        auto result = method == "GET"   ? client.Get(path, headers)
                      : method == "PUT" ? client.Put(path, headers, body, "application/json")
                                        : client.Post(path, headers, body, "application/json");
        if (!result) return {};
        // Parsing without exceptions turns a body that is not JSON into a discarded value, so the
        // status can still be checked.
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    /// A new player's session token and user id.
    std::pair<std::string, std::string> Player(const std::string& device) {
        // Signing in yields only the token; the id comes from asking for the account with it.
        const std::string token = ServerTests::SignInDevice(_server.Port(), ServerKey, device);
        return {token, Send("GET", "/backend/v1/account", token).body["user"].value("id", "")};
    }
    Answer Write(const std::string& token, const json& objects) {
        return Send("PUT", "/backend/v2/storage", token, json{{"objects", objects}}.dump());
    }
    /// A socket's frame sent for its own session.
    Answer Frame(const std::string& token, const SocketStream& socket, const json& frame) {
        // The token says who is asking and socket_id says which stream the frame belongs to, so
        // the two should come from the same player.
        return Send("POST", "/backend/v2/socket/send?socket_id=" + socket.Id() + "&cid=1", token, frame.dump());
    }
    // The type decides what the target means: the tests pass a user id with type 2 and a group id
    // with type 3.
    Answer Join(const std::string& token, const SocketStream& socket, int type, const std::string& target) {
        return Frame(token, socket, {{"channel_join", {{"target", target}, {"type", type}, {"persistence", true}, {"hidden", false}}}});
    }
    Answer History(const std::string& token, const std::string& channel) {
        return Send("GET", "/backend/v2/channel?channel_id=" + channel, token);
    }

    Server::LocalServer _server;
};

// Another user reads only what anybody may read: never an owner-only object, nor one nobody
// may read, however it asks.
TEST_F(SocialEndpointTest, AnotherUserReadsOnlyTheObjectsAnybodyMayRead) {
    auto [a, aId] = Player("device-a");
    auto [b, bId] = Player("device-b");
    // The three objects differ only in permission_read: 0 lets nobody read, not even the owner, 1
    // lets the owner read and 2 lets anybody read.
    ASSERT_EQ(200, Write(a, json::array({{{"collection", "c"}, {"key", "none"}, {"value", "{}"}, {"permission_read", 0}},
                                         {{"collection", "c"}, {"key", "private"}, {"value", "{}"}, {"permission_read", 1}},
                                         {{"collection", "c"}, {"key", "public"}, {"value", "{}"}, {"permission_read", 2}}}))
                       .status);
    json ids = json::array();
    // The ids name the first player as owner, so the second player asks for that player's objects
    // and not for their own.
    for (const char* key : {"none", "private", "public"}) ids.push_back({{"collection", "c"}, {"key", key}, {"user_id", aId}});
    auto keysOf = [](const Answer& answer) {
        std::vector<std::string> keys;
        for (const auto& object : answer.body["objects"]) keys.push_back(object.value("key", ""));
        return keys;
    };
    // Unreadable objects are left out of the list; both ways of asking, by id and by collection,
    // must filter alike.
    EXPECT_EQ(std::vector<std::string>{"public"}, keysOf(Send("POST", "/backend/v2/storage", b, json{{"object_ids", ids}}.dump())));
    EXPECT_EQ(std::vector<std::string>{"public"}, keysOf(Send("GET", "/backend/v2/storage?collection=c&user_id=" + aId, b)));
    EXPECT_EQ((std::vector<std::string>{"private", "public"}),
              keysOf(Send("POST", "/backend/v2/storage", a, json{{"object_ids", ids}}.dump())));
}

// Each write moves the version on, so a write made from an older one is refused.
TEST_F(SocialEndpointTest, AWriteMovesTheVersionOnAndAStaleOneIsRefused) {
    auto [a, aId] = Player("device-a");
    auto write = [&](const std::string& value, std::optional<std::string> version) {
        json object = {{"collection", "c"}, {"key", "k"}, {"value", value}};
        // Without a version the key is left out altogether, which makes the write unconditional.
        if (version) object["version"] = *version;
        return Write(a, json::array({object}));
    };
    auto first = write(R"({"n":1})", std::nullopt);
    ASSERT_EQ(200, first.status);
    EXPECT_EQ("1", first.body["acks"][0].value("version", ""));
    auto second = write(R"({"n":2})", "1");
    ASSERT_EQ(200, second.status);
    EXPECT_EQ("2", second.body["acks"][0].value("version", ""));
    // The stored version is "2" by now, so a write based on "1" would overwrite a change its
    // sender has not seen.
    auto stale = write(R"({"n":3})", "1");
    EXPECT_EQ(409, stale.status);
    EXPECT_EQ(9, stale.body.value("code", 0));
    // Reads the object back to show that the refused write changed neither value nor version. The
    // extra braces make object_ids an array holding one object.
    auto read = Send("POST", "/backend/v2/storage", a,
                     json{{"object_ids", {{{"collection", "c"}, {"key", "k"}, {"user_id", aId}}}}}.dump());
    EXPECT_EQ(R"({"n":2})", read.body["objects"][0].value("value", ""));
    EXPECT_EQ("2", read.body["objects"][0].value("version", ""));
}

// An admin changes only those below them: nobody raises their own state or puts out the
// superadmin.
TEST_F(SocialEndpointTest, NobodyRaisesTheirOwnStateInAGroupOrRemovesItsSuperadmin) {
    auto [owner, ownerId] = Player("device-owner");
    auto [admin, adminId] = Player("device-admin");
    auto [member, memberId] = Player("device-member");
    auto group = Send("POST", "/backend/v2/group", owner, R"({"name":"G","open":true})").body.value("id", "");
    ASSERT_FALSE(group.empty());
    // The group was created open, so joining makes both players members at once, without an
    // approval.
    for (const auto& token : {admin, member}) ASSERT_EQ(200, Send("POST", "/backend/v2/group/join", token, json{{"group_id", group}}.dump()).status);
    ASSERT_EQ(200, Send("POST", "/backend/v2/group/promote", owner, json{{"group_id", group}, {"user_ids", {adminId}}}.dump()).status);
    // Returns only the status, since the checks below are about who may act on whom.
    auto act = [&](const std::string& token, const char* action, const std::string& user) {
        return Send("POST", std::string("/backend/v2/group/") + action, token, json{{"group_id", group}, {"user_ids", {user}}}.dump()).status;
    };
    EXPECT_EQ(403, act(admin, "promote", adminId)) << "the admin raising themselves";
    // The target is already an admin, so one more step up would make them superadmin beside the
    // owner.
    EXPECT_EQ(403, act(owner, "promote", adminId)) << "a second superadmin";
    EXPECT_EQ(403, act(admin, "kick", ownerId));
    EXPECT_EQ(403, act(admin, "ban", ownerId));
    EXPECT_EQ(403, act(admin, "demote", ownerId));
    EXPECT_EQ(403, act(member, "kick", adminId));
    // The one permitted action: a member stands below an admin. It also shows that the admin's
    // refusals above depend on the target.
    EXPECT_EQ(200, act(admin, "kick", memberId));
    auto users = Send("GET", "/backend/v2/group/user?group_id=" + group, owner).body["group_users"];
    ASSERT_EQ(2u, users.size());
    EXPECT_EQ(ownerId, users[0]["user"].value("id", ""));
    // The default of -1 keeps a missing state from passing as 0, the superadmin's state.
    EXPECT_EQ(0, users[0].value("state", -1));
    EXPECT_EQ(1, users[1].value("state", -1));
}

// A direct-message channel is named from both users, so only those two meet in it; a group's
// chat and its history are its members' alone.
TEST_F(SocialEndpointTest, DirectMessagesAndGroupChatsAreTheirUsersAlone) {
    auto [a, aId] = Player("device-a");
    auto [b, bId] = Player("device-b");
    auto [c, cId] = Player("device-c");
    SocketStream sa(_server.Port(), a), sb(_server.Port(), b), sc(_server.Port(), c);
    ASSERT_FALSE(sa.Id().empty() || sb.Id().empty() || sc.Id().empty());

    auto fromA = Join(a, sa, 2, bId);
    ASSERT_EQ(200, fromA.status) << fromA.body.dump();
    const std::string channel = fromA.body["channel"].value("id", "");
    EXPECT_EQ(channel, Join(b, sb, 2, aId).body["channel"].value("id", "")) << "the same channel from either side";
    // C shares B as a partner with A, yet the pair differs and so must the channel.
    EXPECT_NE(channel, Join(c, sc, 2, bId).body["channel"].value("id", "")) << "the third user's own with B";
    EXPECT_EQ(400, Join(c, sc, 2, cId).status) << "with oneself";
    EXPECT_EQ(400, Join(c, sc, 2, "nobody").status);
    auto message = Frame(a, sa, {{"channel_message_send", {{"channel_id", channel}, {"content", R"({"text":"hi"})"}}}});
    ASSERT_EQ(200, message.status) << message.body.dump();
    EXPECT_EQ(400, Frame(c, sc, {{"channel_message_send", {{"channel_id", channel}, {"content", "{}"}}}}).status);
    // Counts one message although two were sent, so C's refused frame left nothing behind. B reads
    // it, not the sender.
    EXPECT_EQ(1u, History(b, channel).body["messages"].size());
    EXPECT_EQ(403, History(c, channel).status);

    auto group = Send("POST", "/backend/v2/group", a, R"({"name":"Closed","open":false})").body.value("id", "");
    ASSERT_FALSE(group.empty());
    // The group is closed, so the 200 only confirms that the request was taken; C is not a member
    // yet.
    ASSERT_EQ(200, Send("POST", "/backend/v2/group/join", c, json{{"group_id", group}}.dump()).status) << "a request";
    EXPECT_EQ(403, Join(c, sc, 3, group).status) << "a request is no member";
    auto groupChat = Join(a, sa, 3, group);
    ASSERT_EQ(200, groupChat.status);
    const std::string groupChannel = groupChat.body["channel"].value("id", "");
    ASSERT_EQ(200, Frame(a, sa, {{"channel_message_send", {{"channel_id", groupChannel}, {"content", "{}"}}}}).status);
    EXPECT_EQ(1u, History(a, groupChannel).body["messages"].size());
    EXPECT_EQ(403, History(c, groupChannel).status);
    // Nobody has joined this room or written to it here, and its history still answers.
    EXPECT_EQ(200, History(c, "1.lobby").status) << "a room is anybody's";
}

}  // namespace
