/*
 * Tests signing in to the game service and using its one-time codes to sign in to the backend. The
 * client is static, so its state is shared by all code and Reset starts it afresh. Its answers
 * come through callbacks on a later frame, never inside the call, so tests run frames before
 * reading them. The server tests follow a whole path: the device signs in, asks the local server
 * for a code, and the backend exchanges the code for a session whose account names the player.
 */
#include "platform/mobile/GameServicesClient.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/data/Base64.h"
#include "platform/device/SystemInfo.h"
#include "platform/http/HttpClient.h"
#include "server/LocalServer.h"
#include "support/FileModes.h"
#include "support/FrameLoopFixture.h"
#include "support/HangGuard.h"
#include "support/TempDataFolder.h"

namespace {

using Platform::Mobile::GameServicesClient;
using Platform::Mobile::SignInStatus;
using nlohmann::json;

class GameServicesClientTest : public TestSupport::FrameLoopTest {};

TEST_F(GameServicesClientTest, SignInAnswersArriveAtTheNextFrameWithTheStatusSet) {
    struct Case {
        const char* name;
        bool interactive;
        SignInStatus status;
        bool signedIn;
    };
    const Case cases[] = {
        {"silent, no previous session", false, SignInStatus::Canceled, false},
        {"silent, restored", false, SignInStatus::Success, true},
        {"interactive, success", true, SignInStatus::Success, true},
        {"interactive, internal error", true, SignInStatus::InternalError, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the session and the counters of the row before, so the counts below are 0 or 1 in
        // each row.
        GameServicesClient::Reset();
        GameServicesClient::SetPlayer("g-42", "Ana");
        // Silent and interactive sign-in have separate scripted results, so the row sets the one
        // its call will use.
        if (c.interactive)
            GameServicesClient::SetInteractiveSignInStatus(c.status);
        else
            GameServicesClient::SetSilentSignInStatus(c.status);
        std::optional<SignInStatus> received;
        auto callback = [&](SignInStatus status) { received = status; };
        if (c.interactive)
            GameServicesClient::ManuallyAuthenticate(callback);
        else
            GameServicesClient::Authenticate(callback);
        EXPECT_FALSE(received) << "never inside the call";
        RunFrames(1);
        ASSERT_TRUE(received);
        EXPECT_EQ(c.status, *received);
        EXPECT_EQ(c.signedIn, GameServicesClient::IsAuthenticated());
        // The player set above is shown only while signed in; after a refused sign-in both id and
        // name read as empty.
        EXPECT_EQ(c.signedIn ? "g-42" : "", GameServicesClient::GetUserId());
        EXPECT_EQ(c.signedIn ? "Ana" : "", GameServicesClient::GetUserDisplayName());
        EXPECT_EQ(c.interactive ? 1 : 0, GameServicesClient::InteractiveSignInCount());
        EXPECT_EQ(c.interactive ? 0 : 1, GameServicesClient::SilentSignInCount());
    }
}

TEST_F(GameServicesClientTest, HeldAnswersWaitUntilReleased) {
    GameServicesClient::SetHoldAnswers(true);
    std::optional<SignInStatus> status;
    std::optional<std::string> code;
    GameServicesClient::ManuallyAuthenticate([&](SignInStatus s) { status = s; });
    GameServicesClient::RequestServerSideAccess(true, [&](const std::string& c) { code = c; });
    // One frame would be enough for an ordinary answer, so three show that the answers are held
    // and not just late.
    RunFrames(3);
    EXPECT_FALSE(status);
    EXPECT_FALSE(code);
    GameServicesClient::ReleaseHeldAnswers();
    RunFrames(1);
    EXPECT_EQ(SignInStatus::Success, status);
    EXPECT_TRUE(code);
    // The record keeps the flag that each request passed, here the single true.
    EXPECT_EQ(std::vector<bool>{true}, GameServicesClient::ServerAccessRequests());
}

// The code comes from the game service (the local server), which issues it for the player of
// the key the device keeps; the backend takes it once and finds that player.
class GameServicesClientServerTest : public GameServicesClientTest {
protected:
    GameServicesClientServerTest() {
        _server.Start();
        GameServicesClient::SetServer(_server.BaseUrl());
    }
    // Returns the code the service answers. WaitIdle comes first so that the HTTP request has
    // ended before the frames that deliver the callback. An empty result means the service gave no
    // code, while "unanswered" means the callback never ran.
    std::string RequestCode() {
        std::string code = "unanswered";
        GameServicesClient::RequestServerSideAccess(false, [&](const std::string& c) { code = c; });
        Platform::Http::HttpClient::WaitIdle();
        RunFrames(2);
        return code;
    }
    /// The backend's sign-in by the code: the game service id of the account it names, or the
    /// refusal's status.
    std::string SignInWith(const std::string& code) {
        httplib::Client client("127.0.0.1", _server.Port());
        // Without a limit, a server that stops answering could hold up the whole test run.
        client.set_read_timeout(TestSupport::HangGuard);
        // HTTP Basic credentials with the server key as the user name and an empty password, hence
        // the colon after the key.
        auto signIn = client.Post("/backend/v1/auth/gameservice?create=true",
                                  {{"Authorization", "Basic " + Platform::Base64::EncodeText(std::string(Key) + ":")}},
                                  json{{"token", code}}.dump(), "application/json");
        if (!signIn || signIn->status != 200) return signIn ? std::to_string(signIn->status) : "no answer";
        auto token = json::parse(signIn->body).value("token", "");
        // The first answer holds only a session token, so the player's id is fetched in a second
        // request made with that token.
        auto account = client.Get("/backend/v1/account", {{"Authorization", "Bearer " + token}});
        return account ? json::parse(account->body)["user"].value("google_id", "") : "no account";
    }
    void SignInToTheGameService() {
        // The empty callback is enough here: the session is set when the frame runs, and tests
        // read it from the client.
        GameServicesClient::ManuallyAuthenticate({});
        RunFrames(1);
    }

    // The server is configured with this key and SignInWith sends it, so both must use the same
    // one.
    static constexpr const char* Key = "game-services-test-key";
    Server::LocalServer _server{{.backend = {Key}}};
};

TEST_F(GameServicesClientServerTest, TheServiceIssuesEachCodeForTheDevicesPlayerAndTheBackendTakesItOnce) {
    EXPECT_EQ("", RequestCode()) << "nobody signed in";
    Platform::SystemInfo::SetDeviceUniqueIdentifier("device-a");
    SignInToTheGameService();
    const std::string player = GameServicesClient::GetUserId();
    EXPECT_EQ(33u, player.size()) << player;
    EXPECT_NE("player-1", player);
    auto first = RequestCode();
    // Asked for before the first code is used. Both work below, so issuing a new code does not
    // cancel the older one.
    auto second = RequestCode();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(player, SignInWith(first));
    EXPECT_EQ("401", SignInWith(first)) << "a code is taken once";
    EXPECT_EQ(player, SignInWith(second));
    // Three requests so far, including the one made before anyone signed in.
    EXPECT_EQ(std::vector<bool>({false, false, false}), GameServicesClient::ServerAccessRequests());

    // Another device is another player; the same device is the same player in any data folder.
    GameServicesClient::Reset();
    // The server is named again after the reset, because the code requested below has to come from
    // it.
    GameServicesClient::SetServer(_server.BaseUrl());
    Platform::SystemInfo::SetDeviceUniqueIdentifier("device-b");
    SignInToTheGameService();
    EXPECT_NE(player, GameServicesClient::GetUserId());
    EXPECT_EQ(GameServicesClient::GetUserId(), SignInWith(RequestCode()));
    // No server is named after this reset: the rest compares only the player id and a fixed code.
    GameServicesClient::Reset();
    Platform::SystemInfo::SetDeviceUniqueIdentifier("device-a");
    SignInToTheGameService();
    EXPECT_EQ(player, GameServicesClient::GetUserId());

    // A code set by hand replaces the answer, whatever the service would issue.
    GameServicesClient::SetServerCode("fixed");
    EXPECT_EQ("fixed", RequestCode());
}

// Without an identifier the device makes its key at its first start and keeps it, owner-only.
TEST_F(GameServicesClientServerTest, ADeviceWithoutAnIdentifierKeepsTheKeyItMadeInItsDataFolder) {
    TestSupport::TempDataFolder data;
    Platform::SystemInfo::SetDeviceUniqueIdentifier(Platform::SystemInfo::UnsupportedIdentifier);
    SignInToTheGameService();
    const std::string player = GameServicesClient::GetUserId();
    EXPECT_EQ(player, SignInWith(RequestCode()));
    const auto keyFile = data.PathOf(GameServicesClient::KeyFileName);
    EXPECT_EQ(0600, TestSupport::PermissionsOf(keyFile));

    // Reset forgets the session but leaves the key file, as when an application is started again.
    // The same key gives the same player.
    GameServicesClient::Reset();
    SignInToTheGameService();
    EXPECT_EQ(player, GameServicesClient::GetUserId()) << "the next start";
    // With the file gone a new key is made, and with it another player.
    std::filesystem::remove(keyFile);
    GameServicesClient::Reset();
    SignInToTheGameService();
    EXPECT_NE(player, GameServicesClient::GetUserId()) << "a new install";
}

TEST(SignInStatus, NamesItsMembersAndNumbersOthers) {
    EXPECT_EQ("InternalError", Platform::Mobile::ToString(SignInStatus::InternalError));
    EXPECT_EQ("Canceled", Platform::Mobile::ToString(SignInStatus::Canceled));
    // A status outside the enumeration can still arrive as a cast number, so it is printed as that
    // number.
    EXPECT_EQ("7", Platform::Mobile::ToString(static_cast<SignInStatus>(7)));
}

}  // namespace
