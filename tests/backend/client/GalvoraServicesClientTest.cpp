/*
 * Runs the publisher client inside a real application host against the in-process server and
 * checks both what callers get back and which requests were sent. The fixture builds a
 * configuration, starts the host with it, takes the client from the service container and, where
 * an account is needed, signs in and waits for it to load. Server data is seeded through the
 * publisher endpoint, and the server's journal then supplies the request counts. Calls return
 * tasks, so most failures are read from a finished task, while a failed start comes back as an
 * exception pointer.
 */
#include "backend/GalvoraServicesClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BackendClientTestSupport.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/client/IChatSocket.h"
#include "backend/publisher/GalvoraServicesInternal.h"
#include "framework/records/BuildInfo.h"
#include "platform/storage/FileSystem.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;

constexpr const char* Key = "K";

// Puts the application key into the path as the client does: "/v1/room_design" becomes
// "/api/K/v1/room_design".
std::string Base(const std::string& path) { return std::string("/api/") + Key + path; }

class GalvoraServicesClientTest : public BackendClientTest {
protected:
    Server::PublisherEndpoint& Publisher() { return LocalServer().Publisher(); }

    // Returns a fresh configuration on each call, so a test may change a field, such as the
    // address or the key, before passing it to Run.
    std::shared_ptr<GalvoraServicesClientConfig> Config(StartupConnectionMode mode) {
        auto config = std::make_shared<GalvoraServicesClientConfig>();
        config->ServerUrl = "http://127.0.0.1/";
        config->Port = LocalServer().Port();
        config->ServerKey = GameBackendTests::ServerKey;
        config->StartupConnectionMode = mode;
        config->AppKey = Key;
        config->Loggers = {logger};
        return config;
    }
    // Starts the host and returns the start failure instead of throwing it; null means the start
    // succeeded. The client is looked up only when a host exists, so publisher can stay null after
    // a failed run.
    std::exception_ptr Run(std::shared_ptr<GalvoraServicesClientConfig> config) {
        auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
            GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, config);
        });
        if (host) publisher = Vornis::Ioc::ServiceProviderExtensions::GetService<GalvoraServicesClient>(host->ServiceContainer());
        // Automatic retries are switched off so that the request counts in the tests are exact. A
        // repeated request then comes from the client's own logic, such as restoring a rejected
        // token.
        if (publisher && publisher->LibraryClient())
            publisher->LibraryClient()->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
        return failure;
    }
    /// Runs the client and signs in until its account has been loaded; the user's id.
    std::string RunSignedIn() {
        // A fatal ASSERT is not possible here, because GoogleTest allows it only in functions that
        // return void.
        EXPECT_EQ(nullptr, Run(Config(StartupConnectionMode::None)));
        auto login = publisher->LoginAsync();
        Result(login);
        // The login can finish before the account has been loaded, and the user id below is read
        // from the account.
        EXPECT_TRUE(PumpUntil([&] { return publisher->HasAccount(); }));
        return publisher->Account()->UserId().value_or("");
    }
    std::size_t Sent(const std::string& method, const std::string& path) { return Requests(method, Base(path)); }

    std::shared_ptr<GalvoraServicesClient> publisher;
};

TEST_F(GalvoraServicesClientTest, MembersFailUnsentBeforeTheRunAndWithoutAnAccount) {
    // This client never goes through a host, so it has no configuration to work with.
    auto idle = std::make_shared<GalvoraServicesClient>();
    auto early = idle->GetRoomDesignsAsync({"d1"});
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                Rethrow(early);
            } catch (const Platform::InvalidOperationException& error) {
                EXPECT_EQ("Service not ready.", error.Message());
                throw;
            }
        },
        Platform::InvalidOperationException);

    ASSERT_EQ(nullptr, Run(Config(StartupConnectionMode::None)));
    auto create = publisher->CreateRoomDesignAsync("room", "Ann", 3, "H4sI");
    auto vote = publisher->VoteForRoomDesignAsync({{"d1", true}});
    // Await only waits for the end; it does not throw the task's failure. The errors are read from
    // the tasks afterwards.
    Await(create);
    Await(vote);
    for (const auto& error : {create.Error(), vote.Error()}) {
        try {
            std::rethrow_exception(error);
        } catch (const Platform::InvalidOperationException& failure) {
            EXPECT_EQ("No account.", failure.Message());
        } catch (...) {
            ADD_FAILURE() << Platform::FullText(std::current_exception());
        }
    }
    // A count of zero means little while a request could still be on its way, so pending work is
    // given time to finish first.
    Settle();
    EXPECT_EQ(0u, Sent("POST", "/v1/room_design"));
    EXPECT_EQ(0u, Sent("POST", "/v1/room_design/submit"));
}

TEST_F(GalvoraServicesClientTest, TheConfigurationReadGoesOutAtOnceWithoutAuthorization) {
    ASSERT_EQ(nullptr, Run(Config(StartupConnectionMode::None)));
    // No sign-in has happened and the connection is closed, so the reads below succeed without
    // either.
    ASSERT_EQ(ConnectionStatus::Closed, publisher->ConnectionStatus());
    Publisher().SetGameConfig(Key, "empty", "{}");
    // The two documents differ for the caller: "{}" comes back as that text, while a JSON null
    // comes back as no value.
    Publisher().SetGameConfig(Key, "nothing", "null");

    auto empty = publisher->GetCustomGameConfigJsonAsync("empty");
    auto nothing = publisher->GetCustomGameConfigJsonAsync("nothing");
    EXPECT_EQ(std::optional<std::string>("{}"), Result(empty));
    EXPECT_EQ(std::nullopt, Result(nothing));

    auto entries = LocalServer().Journal().EntriesFor(Base("/v1/game_custom_configs/empty"));
    ASSERT_EQ(1u, entries.size());
    for (const auto& [name, value] : entries[0].Headers) EXPECT_NE("Authorization", name);
}

TEST_F(GalvoraServicesClientTest, ARunWithoutAnAppKeyFailsAtOnceAndLeavesNoSessionFile) {
    auto config = Config(StartupConnectionMode::None);
    // The key is the only field taken away from an otherwise working configuration, so the failure
    // can be tied to it.
    config->AppKey.clear();
    auto failure = Run(config);
    ASSERT_NE(nullptr, failure);
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ("AppKey", error.ParamName());
    }
    // The failed start must leave nothing behind, neither the session file on disk nor an
    // initialized shared identity that a later run would find.
    EXPECT_FALSE(Platform::FileSystem::FileExists(_data.PathOf(GalvoraServicesClient::DataFileName)));
    EXPECT_FALSE(GalvoraServicesInternal::Instance().IsInitialized());
}

TEST_F(GalvoraServicesClientTest, TheRunFillsTheIdentityAndAnEmptyVersionIsTheBuilds) {
    auto config = Config(StartupConnectionMode::None);
    const std::string address = "http://127.0.0.1:" + std::to_string(LocalServer().Port());
    config->ServerUrl = address + "//";
    ASSERT_EQ(nullptr, Run(config));
    EXPECT_EQ(address + "/api/K", publisher->GetUrl(""));
    const auto& identity = GalvoraServicesInternal::Instance();
    EXPECT_EQ(Key, identity.AppKey());
    // Config sets no application version, so the identity falls back to the version of the running
    // build.
    auto version = Wendax::BuildInfo::Version();
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->ToString(), identity.AppVersion());
}

TEST_F(GalvoraServicesClientTest, TheModuleWithoutAConfigurationHandsItsActionThePublishersDefaults) {
    // The action gets its configuration by reference, so a copy is kept to look at the defaults
    // after the run has ended.
    std::optional<GalvoraServicesClientConfig> seen;
    auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
        GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, [&](GalvoraServicesClientConfig& config) {
            seen = config;
        });
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(443, seen->Port);
    EXPECT_TRUE(seen->UseGZip);
    EXPECT_EQ(StartupConnectionMode::Open, seen->StartupConnectionMode);
    ASSERT_NE(nullptr, failure) << "the action left the key empty";
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ("AppKey", error.ParamName());
    }
}

// Votes on the designs voting handed the player add up on the server, once per design.
TEST_F(GalvoraServicesClientTest, VotesAddUpOnTheServer) {
    RunSignedIn();
    // Both designs belong to other users. The returned ids are what the votes and the later read
    // use to name them.
    auto first = Publisher().AddDesign("another-user", "room_1", "Bo", 2, "H4sI");
    auto second = Publisher().AddDesign("a-third-user", "room_1", "Cy", 2, "H4sI");
    auto voting = publisher->GetRoomDesignsForVotingAsync(2, {});
    ASSERT_EQ(2u, Result(voting).size());
    // One vote for and one against, so that total votes and won votes can be told apart: the first
    // design ends with 1 of 1, the second with 0 of 1.
    auto votes = publisher->VoteForRoomDesignAsync({{first, true}, {second, false}});
    Result(votes);
    auto again = publisher->VoteForRoomDesignAsync({{first, true}});
    EXPECT_ANY_THROW(Rethrow(again)) << "once per voter and design";

    auto reading = publisher->GetRoomDesignsAsync({first, second});
    auto designs = Result(reading);
    ASSERT_EQ(2u, designs.size());
    // The total is still 1 after two attempts on this design, so the refused second vote was not
    // counted.
    EXPECT_EQ(1, designs[0]->TotalVotes());
    EXPECT_EQ(1, designs[0]->WinVotes());
    EXPECT_EQ("Bo", designs[0]->Username());
    EXPECT_EQ(1, designs[1]->TotalVotes());
    EXPECT_EQ(0, designs[1]->WinVotes());
}

TEST_F(GalvoraServicesClientTest, StoredKeysComeInPagesUntilTheCursorIsEmpty) {
    auto user = RunSignedIn();
    // Three keys for the signed-in user and one for somebody else. With a page size of 2 the pages
    // hold 2 and 1; a foreign key in the listing would make the second page hold 2.
    for (const char* key : {"s1-header", "s1-block0", "s1-block1"}) Publisher().PutStorageKey(user, "game_saves", key);
    Publisher().PutStorageKey("another-user", "game_saves", "s9-header");

    auto first = publisher->ListUsersStorageDeclarationsAsync(2, std::nullopt);
    auto page1 = Result(first);
    ASSERT_TRUE(page1->Declarations().has_value());
    EXPECT_EQ(2u, page1->Declarations()->size());
    ASSERT_TRUE(page1->Cursor().has_value());
    // The cursor of the first page must not be empty, since it is what makes the next call
    // continue instead of starting over.
    ASSERT_FALSE(page1->Cursor()->empty());
    auto second = publisher->ListUsersStorageDeclarationsAsync(2, page1->Cursor());
    auto page2 = Result(second);
    ASSERT_TRUE(page2->Declarations().has_value());
    ASSERT_EQ(1u, page2->Declarations()->size());
    EXPECT_EQ("game_saves", page2->Declarations()->front().Collection);
    // A missing cursor and an empty one both mean the end of the list, so a caller has to stop on
    // either.
    EXPECT_TRUE(page2->Cursor().value_or("").empty());
}

TEST_F(GalvoraServicesClientTest, ARejectedTokenIsRestoredOnceAndTheCallSucceeds) {
    RunSignedIn();
    Publisher().AddDesign("another-user", "room_1", "Bo", 2, "H4sI");
    // The fault applies to one request only: the first read is answered with 401 and the next one
    // normally.
    Publisher().SetFault("GET /v1/room_design/voting", {.Mode = Server::PublisherFault::Kind::Status, .Count = 1, .Status = 401});

    auto voting = publisher->GetRoomDesignsForVotingAsync(2, {});
    auto designs = Result(voting);
    EXPECT_EQ(1u, designs.size());
    // One rejected request and one repeat with the restored token. The caller sees only the
    // successful result.
    EXPECT_EQ(2u, Sent("GET", "/v1/room_design/voting"));
}

TEST_F(GalvoraServicesClientTest, SentResourcesKeepWhatTheRequestHadRoomFor) {
    auto user = RunSignedIn();
    // A request for lives has room for 3, so sending 5 delivers 3 and hands 2 back.
    Publisher().SetGameConfig(Key, "lives_config", R"({"requestTimeLimit":60,"resources":{"life":{"maxCount":3}}})");
    auto request = publisher->CreateResourceRequestAsync("channel-1", "life");
    // The request has to exist on the server before anything can be sent to fill it.
    Result(request);

    auto sending = publisher->SendRequestedResourceAsync("channel-1", "life", 5, user);
    auto sent = Result(sending);
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(2, sent->ReturnedAmount());
    EXPECT_EQ(3, sent->Amount());

    // An amount of zero ends without a request and yields null, so the count below stays at the
    // one response sent before.
    auto none = publisher->SendRequestedResourceAsync("channel-1", "life", 0, user);
    EXPECT_EQ(nullptr, Result(none));
    EXPECT_EQ(1u, Sent("POST", "/v1/lives/response"));
}

TEST_F(GalvoraServicesClientTest, StaticLeaderboardsAreReadAgainOnlyWhenTheirTagChanged) {
    RunSignedIn();
    Publisher().SetFixture("leaderboards", R"([{"id":"1","name":"weekly"}])");
    auto first = publisher->ListLeaderboardsAsync(std::optional<std::string>());
    auto fresh = Result(first);
    ASSERT_TRUE(fresh->Modified());
    ASSERT_EQ(1u, fresh->Value().size());
    EXPECT_EQ("weekly", fresh->Value()[0]->Name());
    ASSERT_TRUE(fresh->ETag().has_value());

    // With a tag that still matches, the result has Modified false and an empty list. A caller
    // must therefore keep its earlier list and not take the empty one for the new state.
    auto again = publisher->ListLeaderboardsAsync(fresh->ETag());
    auto same = Result(again);
    EXPECT_FALSE(same->Modified());
    EXPECT_TRUE(same->Value().empty());

    // The inner quotes are part of the value, because an HTTP entity tag is written in quotes. A
    // tag the server does not match brings the full list again.
    auto stale = publisher->ListLeaderboardsAsync(std::optional<std::string>("\"stale\""));
    auto changed = Result(stale);
    EXPECT_TRUE(changed->Modified());
    EXPECT_EQ(1u, changed->Value().size());
}

TEST_F(GalvoraServicesClientTest, TheJoinedChannelReadsItsHistoryAndCarriesResourceRequests) {
    auto user = RunSignedIn();
    Publisher().SetGameConfig(Key, "lives_config", R"({"requestTimeLimit":60,"resources":{"life":{"maxCount":3}}})");
    auto joining = publisher->JoinChatAsync("lobby", ChannelType::Room);
    auto [channel, chat] = Result(joining);
    // Each message waits for its acknowledgement before the next is sent, which fixes the stored
    // order that the history checks rely on. The wait also keeps the flag alive until the callback
    // that writes to it has run.
    for (const char* text : {R"({"text":"one"})", R"({"text":"two"})", R"({"text":"three"})"}) {
        bool acknowledged = false;
        chat->SendMessage(*channel, text, [&](const ChannelMessageAck&) { acknowledged = true; });
        ASSERT_TRUE(PumpUntil([&] { return acknowledged; }));
    }

    // Reading forward starts at the oldest message: a limit of 2 returns "one" and "two", and the
    // cursor leads on to "three".
    auto byChannel = publisher->GetChatHistoryAsync(channel, 2, true, std::nullopt);
    auto first = Result(byChannel);
    ASSERT_EQ(2u, first->Messages.size());
    EXPECT_EQ(R"({"text":"one"})", first->Messages[0].Content);
    EXPECT_EQ(R"({"text":"two"})", first->Messages[1].Content);
    EXPECT_EQ(user, first->Messages[0].SenderId);
    // The cursor obtained with the channel object also works with the plain channel id, so the two
    // forms can be mixed within one listing.
    auto byId = publisher->GetChatHistoryAsync(channel->Id, 2, true, first->NextCursor);
    auto rest = Result(byId);
    ASSERT_EQ(1u, rest->Messages.size());
    EXPECT_EQ(R"({"text":"three"})", rest->Messages[0].Content);
    // Reading backward starts at the newest message, so a limit of 1 gives "three".
    auto newest = publisher->GetChatHistoryAsync(channel->Id, 1, false, std::nullopt);
    EXPECT_EQ(R"({"text":"three"})", Result(newest)->Messages.at(0).Content);

    auto request = publisher->CreateResourceRequestAsync(channel, "life");
    Result(request);
    auto requests = LocalServer().Journal().EntriesFor(Base("/v1/lives/request"));
    ASSERT_EQ(1u, requests.size());
    ASSERT_TRUE(requests[0].Details.Body.has_value());
    // The body carries the channel's id "1.lobby", not the room name "lobby" that was joined.
    EXPECT_EQ("1.lobby", nlohmann::json::parse(*requests[0].Details.Body).value("channelId", ""));
    auto sending = publisher->SendRequestedResourceAsync(channel, "life", 5, user);
    auto sent = Result(sending);
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(3, sent->Amount());

    // A default channel names no channel. All three calls refuse it through their tasks, with the
    // parameter name in the error.
    const LibraryChannel none;
    auto history = publisher->GetChatHistoryAsync(none, 2, true, std::nullopt);
    auto create = publisher->CreateResourceRequestAsync(none, "life");
    auto send = publisher->SendRequestedResourceAsync(none, "life", 5, user);
    Await(history);
    Await(create);
    Await(send);
    for (const auto& error : {history.Error(), create.Error(), send.Error()}) {
        try {
            std::rethrow_exception(error);
        } catch (const Platform::ArgumentNullException& failure) {
            EXPECT_EQ("channel", failure.ParamName());
        } catch (...) {
            ADD_FAILURE() << Platform::FullText(std::current_exception());
        }
    }
    // The socket's stream stays open, so nothing waits for every transfer to end here.
    EXPECT_EQ(1u, Sent("POST", "/v1/lives/request"));
    // The counts match the valid calls alone: one request, one response and three history reads.
    // The refused calls therefore sent nothing.
    EXPECT_EQ(1u, Sent("POST", "/v1/lives/response"));
    EXPECT_EQ(3u, Requests("GET", "/backend/v2/channel"));

    // Closing ends the socket's stream, which would otherwise still be open when the fixture is
    // taken down.
    auto closing = publisher->CloseAsync();
    Await(closing);
}

}  // namespace
