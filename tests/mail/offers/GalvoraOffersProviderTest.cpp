/*
 * Runs the offers service with a provider that fetches from a local server's publisher endpoint,
 * and with one that makes its own sets of offers. A server test sets the offers the endpoint
 * answers with, calls Start to run the host and sign in, then waits in NextCompletion, which
 * advances frames until the completion event subscribed in Start has added a result. Results are
 * compared as "id:Status" strings, log lines are read back from the shared recording logger, and
 * requests are counted by route. Tests of stored records write the state file before Start and
 * stay signed out, so that the offers can come only from that file.
 */
#include "mail/offers/GalvoraOffersProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "OffersTestSupport.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "app/storage/StorageServiceExtensions.h"
#include "backend/GalvoraServicesClient.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/client/StorageUserDataProvider.h"
#include "backend/client/BackendClientTestSupport.h"
#include "mail/offers/GalvoraTestOffersProvider.h"
#include "mail/offers/OffersService.h"
#include "mail/offers/OffersServiceModule.h"
#include "mail/offers/OffersServiceUtils.h"
#include "platform/core/Clock.h"
#include "platform/data/JsonText.h"
#include "platform/data/Members.h"
#include "platform/http/HttpClient.h"

namespace {

using namespace Wendax::Offers;
using OffersTests::Ids;
using OffersTests::Items;
using Wendax::Loggers::LogLevel;

// Serves both as the client's application key and as a segment of the expected routes, so the
// request counts hold only while the two agree. With "K" the fetch route is
// "/api/K/v1/offers/generate".
constexpr const char* Key = "K";
const std::string GenerateRoute = std::string("/api/") + Key + "/v1/offers/generate";

/// A server offer: publication id, hash, offer type (none: left out) and expiry in Unix seconds.
std::string ServerOffer(const std::string& id, const std::string& hash, std::optional<int> type = 1,
                        std::optional<long long> expireAt = std::nullopt) {
    // Each id is spelled differently: for "a" the server's own id is "a_srv", the unique id "a"
    // and the store product "store.a". A test can thus tell which of them ended up as the offer's
    // id.
    std::string text = R"({"id":")" + id + R"(_srv","uniqueId":")" + id + R"(","hash":")" + hash +
                       R"(","version":2,"priority":5,"productId":"store.)" + id + R"(","loot":{"Gems":5})";
    // Without a type the member is absent, not null; that is the input the provider answers with
    // "has no offer type".
    if (type) text += R"(,"offerType":)" + std::to_string(*type);
    if (expireAt) text += R"(,"expireAt":)" + std::to_string(*expireAt);
    return text + "}";
}
std::string Offers(std::initializer_list<std::string> offers) {
    std::string text = "[";
    // A text longer than the opening bracket already holds an offer, so the comma comes before the
    // second one onwards; an empty list gives "[]".
    for (const auto& offer : offers) text += (text.size() > 1 ? "," : "") + offer;
    return text + "]";
}

// The prefix shows that the resolver ran: "store.a" becomes "product:store.a". With a default
// configuration, which has no resolver, the offers are not valid.
GalvoraOffersProviderConfig Resolving() {
    GalvoraOffersProviderConfig config;
    config.IapProductIdResolver = [](const std::string& storeId) { return "product:" + storeId; };
    return config;
}

// Events reach the tests through `providerStarts` and `completions`. The subscriptions are
// declared after these two, so they are destroyed before the data their handlers write to.
class GalvoraOffersProviderTest : public BackendClientTests::BackendClientTest {
protected:
    // A destructor's body runs before the members and the base fixture are destroyed, so the wait
    // for the HTTP client happens while the services client and the base are still whole.
    ~GalvoraOffersProviderTest() override { Platform::Http::HttpClient::WaitIdle(); }

    Server::PublisherEndpoint& Publisher() { return LocalServer().Publisher(); }
    static OffersService& Service() { return OffersService::Instance(); }

    /// The storage service, the publisher services client and the offers service with the
    /// provider, on a host of the test's own; signed in when asked.
    void Start(std::shared_ptr<IOffersProvider> provider, bool signIn = true) {
        auto services = std::make_shared<Galvora::GalvoraServicesClientConfig>();
        services->ServerUrl = "http://127.0.0.1/";
        services->Port = LocalServer().Port();
        services->ServerKey = GameBackendTests::ServerKey;
        // The host opens no connection by itself. The login below does so, or nothing does when
        // `signIn` is false.
        services->StartupConnectionMode = Galvora::StartupConnectionMode::None;
        services->AppKey = Key;
        services->Loggers = {logger};
        auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
            Vornis::Storage::StorageServiceExtensions::AddStorageService(builder);
            Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, services);
            OffersServiceModuleExtensions::AddOffersService(builder, [&](OffersServiceConfig& config) {
                config.Providers = {provider};
                config.Loggers = {logger};
            });
        });
        // A fatal assertion leaves only the function it stands in, so a failure here ends Start
        // while the calling test runs on.
        ASSERT_EQ(nullptr, failure) << Platform::FullText(failure);
        _client = Vornis::Ioc::ServiceProviderExtensions::GetService<Galvora::GalvoraServicesClient>(
            host->ServiceContainer());
        ASSERT_NE(nullptr, _client);
        // Without retries a request that fails is not sent again, which keeps the request counts
        // equal to what the provider itself asked for.
        _client->LibraryClient()->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
        // Subscribed after the host has run but before the login, so the events of the first
        // fetch, which the connection sets off, are not missed.
        _started = provider->SyncOffersStarted().Subscribe([this](IOffersProvider&) { ++providerStarts; });
        _completed = provider->SyncOffersCompleted().Subscribe(
            [this](IOffersProvider&, const SyncOffersResultPtr& result) { completions.push_back(result); });
        // Signed out, the provider holds just what it read from the state file.
        if (!signIn) return;
        auto login = _client->LoginAsync();
        Result(login);
        // Waits for the account and not for offers. A test can therefore still change the server's
        // answer between Start and the first fetch.
        ASSERT_TRUE(PumpUntil([&] { return _client->HasAccount(); }));
    }
    /// Frames of 100 ms (the server's answers waited for) until `done`, at most 100.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is asked before each frame, so one that already holds costs no time. The
        // limit is 100 frames of 100 ms, ten seconds of frame time.
        for (int i = 0; i < 100 && !done(); ++i) {
            Advance(100);
            Settle();
        }
        // Asked once more so that a condition met by the hundredth frame still counts.
        return done();
    }
    /// The provider's next completion after the connection or a refresh asked for.
    SyncOffersResultPtr NextCompletion() {
        // Counts what has already arrived, so an earlier completion does not satisfy the wait:
        // with one result held, it waits for a second. Call this after asking for a refresh and
        // before running frames, or the result may already be among those seen.
        const auto seen = completions.size();
        EXPECT_TRUE(RunUntil([&] { return completions.size() > seen; }));
        // Null after a timeout, which is why callers check it before use. If several completions
        // arrived in the same frame, the latest is returned.
        return completions.size() > seen ? completions.back() : nullptr;
    }
    // The count runs over the whole test: the fetch on connection is the first, a refresh asked
    // for afterwards the second.
    std::size_t Fetches() { return Requests("GET", GenerateRoute); }
    // Takes lines of exactly this level, not of higher ones, so a check of the warnings is not
    // disturbed by errors.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& line : logger->lines)
            if (line.level == level) lines.push_back(line.message);
        return lines;
    }

    // Dereferences the client that Start stored, so it may be called only after Start.
    Galvora::GalvoraServicesClient& Client() { return *_client; }

    int providerStarts = 0;
    std::vector<SyncOffersResultPtr> completions;

private:
    std::shared_ptr<Galvora::GalvoraServicesClient> _client;
    Platform::Subscription _started;
    Platform::Subscription _completed;
};

TEST_F(GalvoraOffersProviderTest, AConnectionFetchesTheOffersWhichARepeatedAnswerKeepsEvenExpired) {
    // Ticks are 100 ns long, so 10,000,000 of them make a second. Taking off the Unix epoch first
    // gives Unix seconds, and the final 60 puts the expiry a minute into the past.
    const long long past = (Platform::DateTime::UtcNow().Ticks() - Platform::Clock::UnixEpochTicks) / 10'000'000 - 60;
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1"), ServerOffer("old", "h2", 2, past)}));
    auto provider = std::make_shared<GalvoraOffersProvider>(Resolving());
    Start(provider);
    auto first = NextCompletion();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((std::vector<std::string>{"a:Added", "old:Added"}), Items(*first));
    EXPECT_TRUE(provider->IsConnected());
    // The cast succeeds because the configuration has no offers factory, in which case the
    // provider makes the untyped GalvoraOffer.
    auto a = std::dynamic_pointer_cast<GalvoraOffer<>>(Service().GetOffer("a"));
    ASSERT_NE(nullptr, a);
    EXPECT_TRUE(a->IsValid());
    EXPECT_EQ("product:store.a", a->ProductId());
    EXPECT_EQ(OfferType::Simple, a->Type());
    // Expiry does not keep an offer out of the service; it is held and reports itself as expired.
    EXPECT_TRUE(Service().GetOffer("old")->IsExpired());

    provider->SyncOffers();
    auto again = NextCompletion();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ((std::vector<std::string>{"a:Unchanged", "old:Unchanged"}), Items(*again)) << "the same answer";
    // Comparing the shared pointers compares addresses: with the hash still "h1" the held object
    // is kept, so references held by callers stay current.
    EXPECT_EQ(a, Service().GetOffer("a")) << "the same object";
    // One fetch came from the connection and one from SyncOffers.
    EXPECT_EQ(2u, Fetches());
    const auto debug = Lines(LogLevel::Debug);
    EXPECT_NE(debug.end(), std::find_if(debug.begin(), debug.end(), [](const std::string& line) {
                  // Searching backwards from position 0 can match only at the start, so this is a
                  // prefix test; the user's id that follows differs from run to run.
                  return line.rfind("GalvoraOffersProvider: Connection is open (User = ", 0) == 0;
              }));
}

TEST_F(GalvoraOffersProviderTest, AnUnlistedOfferIsRemovedWithItsRecordAndAChangedOneRebuilt) {
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1"), ServerOffer("b", "h1")}));
    auto provider = std::make_shared<GalvoraOffersProvider>(Resolving());
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    // Both pointers are taken before the second fetch, as "b" can no longer be had from the
    // service after it.
    auto b = Service().GetOffer("b");
    auto a = Service().GetOffer("a");

    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h2")}));
    provider->SyncOffers();
    auto result = NextCompletion();
    ASSERT_NE(nullptr, result);
    // The hash of "a" went from "h1" to "h2", and "b" is missing from the new answer. Removed
    // offers follow those that were listed.
    EXPECT_EQ((std::vector<std::string>{"a:Changed", "b:Removed"}), Items(*result));
    EXPECT_NE(a, Service().GetOffer("a"));
    EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*Service().Offers()));
    // Serialising looks the record up by the offer's id, so this error shows that the record was
    // dropped along with the offer.
    EXPECT_EQ("Failed to find offer model with id 'b'.",
              OffersTests::ErrorMessage([&] { (void)provider->SerializeOffer(*b); }))
        << "its record went with it";
}

TEST_F(GalvoraOffersProviderTest, AnOfferWithoutATypeIsLeftOutAndTheRestIsMerged) {
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1"), ServerOffer("b", "h1"), ServerOffer("c", "h1")}));
    auto provider = std::make_shared<GalvoraOffersProvider>(Resolving());
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    auto b = Service().GetOffer("b");

    // One answer covers four cases: "a" has a new hash, "b" is held but has lost its type, "d" is
    // unknown and has none, and "c" is as before.
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h2"), ServerOffer("b", "h2", std::nullopt),
                                             ServerOffer("d", "h1", std::nullopt), ServerOffer("c", "h1")}));
    provider->SyncOffers();
    auto result = NextCompletion();
    ASSERT_NE(nullptr, result);
    // Although its hash is now "h2", "b" counts as Unchanged: an entry without a type is not
    // applied, yet it still shows that the offer is listed, so the offer is not removed. "d" has
    // no held offer to keep and yields no item.
    EXPECT_EQ((std::vector<std::string>{"a:Changed", "b:Unchanged", "c:Unchanged"}), Items(*result));
    EXPECT_EQ(b, Service().GetOffer("b")) << "the held offer stays";
    EXPECT_NO_THROW((void)provider->SerializeOffer(*b)) << "with its record";
    EXPECT_EQ((std::vector<std::string>{"GalvoraOffersProvider: Offer 'b' has no offer type.",
                                        "GalvoraOffersProvider: Offer 'd' has no offer type."}),
              Lines(LogLevel::Error));
}

TEST_F(GalvoraOffersProviderTest, OneTypelessOfferAmongThreeLeavesTwoMerged) {
    // This general answer must not show up below. Had the first fetch run before the player's own
    // offers were set, the result would hold "everyone".
    Publisher().SetFixture("offers", Offers({ServerOffer("everyone", "h1")}));
    Start(std::make_shared<GalvoraOffersProvider>(Resolving()));
    // The signed-in player's own offers, before the connection's first fetch.
    Publisher().SetUserOffers(Client().Account()->UserId().value_or(""),
                              Offers({ServerOffer("a", "h1"), ServerOffer("t", "h1", std::nullopt),
                                      ServerOffer("c", "h1")}));
    auto result = NextCompletion();
    ASSERT_NE(nullptr, result);
    // The entry without a type stands between two good ones, so the merge is seen to go on past
    // it.
    EXPECT_EQ((std::vector<std::string>{"a:Added", "c:Added"}), Items(*result));
    EXPECT_EQ((std::vector<std::string>{"GalvoraOffersProvider: Offer 't' has no offer type."}), Lines(LogLevel::Error));
}

/// Records the user data writes a provider asks for.
class RecordingUserData final : public Galvora::IUserDataProvider {
public:
    // Completes at once, so a fetch that waits for the write is not held up. The sender id
    // recorded is the id of the provider that asked.
    Platform::Task<void> WriteAsync(std::string senderId, Platform::CancellationToken) override {
        writes.push_back(std::move(senderId));
        return Platform::CompletedTask();
    }
    Platform::Task<void> DeleteAsync(std::string senderId, Platform::CancellationToken) override {
        deletes.push_back(std::move(senderId));
        return Platform::CompletedTask();
    }
    std::vector<std::string> writes;
    std::vector<std::string> deletes;
};

TEST_F(GalvoraOffersProviderTest, TheUserDataIsWrittenBeforeEachFetchAndItsAbsenceWarned) {
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1")}));
    auto config = Resolving();
    auto userData = std::make_shared<RecordingUserData>();
    config.UserDataProvider = userData;
    auto provider = std::make_shared<GalvoraOffersProvider>(config);
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    provider->SyncOffers();
    ASSERT_NE(nullptr, NextCompletion());
    // Two entries for two fetches: the data is written again for a refresh, not just on
    // connection.
    EXPECT_EQ((std::vector<std::string>{"GalvoraOffersProvider", "GalvoraOffersProvider"}), userData->writes);
    EXPECT_EQ(2u, Fetches());
    auto reset = provider->ResetRemoteStateAsync({});
    Result(reset);
    // A remote reset deletes the user data under the same sender id that wrote it.
    EXPECT_EQ((std::vector<std::string>{"GalvoraOffersProvider"}), userData->deletes);
}

TEST_F(GalvoraOffersProviderTest, WithoutUserDataTheFetchIsWarnedAndGoesOn) {
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1")}));
    Start(std::make_shared<GalvoraOffersProvider>(Resolving()));
    ASSERT_NE(nullptr, NextCompletion());
    const auto warnings = Lines(LogLevel::Warning);
    // The missing user data provider costs a warning only; the offer is fetched and held all the
    // same.
    EXPECT_NE(warnings.end(),
              std::find(warnings.begin(), warnings.end(), "GalvoraOffersProvider: There is no user data provider."));
    EXPECT_TRUE(Service().ContainsOffer("a"));
}

TEST_F(GalvoraOffersProviderTest, APredicateThatSaysNoKeepsTheProviderFromFetching) {
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1")}));
    auto config = Resolving();
    config.CanSyncPredicate = [] { return false; };
    auto provider = std::make_shared<GalvoraOffersProvider>(config);
    Start(provider);
    // A condition that is never met runs all 100 frames, which gives a refresh on connection time
    // to show itself if there were one.
    RunUntil([] { return false; });
    EXPECT_EQ(0u, Fetches()) << "no refresh on connection";

    auto sync = Service().SyncOffersAsync();
    ASSERT_TRUE(RunUntil([&] { return sync.IsCompleted(); }));
    // The provider's refusal does not fail the service's own task; it appears as a warning in the
    // log.
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    // The predicate is asked before the synchronisation starts, so neither the started nor the
    // completed event is raised.
    EXPECT_EQ(0, providerStarts);
    EXPECT_TRUE(completions.empty());
    const auto warnings = Lines(LogLevel::Warning);
    // Exactly one such warning: the explicit call logs it, while the refresh skipped on connection
    // logs none. The first line must match from the start, the reason may stand anywhere after it.
    ASSERT_EQ(1u, std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) {
                  return line.rfind("GalvoraOffersProvider: Failed to synchronize offers.\n", 0) == 0 &&
                         line.find("Cannot perform offers synchronization in current provider state.") !=
                             std::string::npos;
              }))
        << ::testing::PrintToString(warnings);
    EXPECT_EQ(0u, Fetches());
}

TEST_F(GalvoraOffersProviderTest, WithoutAResolverOffersAreNotValidAndARecordRoundTrips) {
    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1")}));
    // The default configuration has no product id resolver, the one difference from the other
    // server tests.
    auto provider = std::make_shared<GalvoraOffersProvider>(GalvoraOffersProviderConfig{});
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    auto a = Service().GetOffer("a");
    EXPECT_FALSE(a->IsValid());

    auto json = provider->SerializeOffer(*a);
    for (const char* member : {"Id", "ServerOfferId", "Priority", "Version", "StoreId", "Reward"}) {
        SCOPED_TRACE(member);
        EXPECT_TRUE(json.contains(member));
    }
    // With nothing to resolve the store ids, neither product id is written; the record keeps the
    // store's id under "StoreId".
    EXPECT_FALSE(json.contains("ProductId"));
    EXPECT_FALSE(json.contains("FullPriceProductId"));
    // These values come from ServerOffer: the id with "_srv" added, priority 5 and version 2.
    EXPECT_EQ("a_srv", json.at("ServerOfferId"));
    EXPECT_EQ(5, json.at("Priority"));
    EXPECT_EQ(2, json.at("Version"));
    auto back = std::dynamic_pointer_cast<GalvoraOffer<>>(provider->DeserializeOffer(json));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ("a", back->Id());
    EXPECT_EQ(a->Hash(), back->Hash());
    EXPECT_EQ("a_srv", back->ServerOfferId());
    // Reading the record back made a second offer with the same id, and this shows that the
    // provider's record of the first is still as it was.
    EXPECT_EQ(provider->SerializeOffer(*a), json);
}

TEST_F(GalvoraOffersProviderTest, StoredRecordsBecomeOffersAtConfigurationWithTheirProductIdsResolvedAnew) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // out and closed before Start reads it. The second record differs in having no reward.
    std::ofstream(_data.PathOf(OffersService::FileName)) << R"({"ProvidersData":{"GalvoraOffersProvider":{"Offers":[
        {"Id":"a","Hash":"h","Type":1,"ServerOfferId":"a_srv","Priority":0,"Version":1,"StoreId":"store.a","Reward":{"Gems":5}},
        {"Id":"none","Type":1,"ServerOfferId":"n","Priority":0,"Version":1,"StoreId":"store.n"}],
        "LastResponseHash":"r"}}})";
    auto provider = std::make_shared<GalvoraOffersProvider>(Resolving());
    // Signed out, so no fetch can add to or replace the stored offers.
    Start(provider, false);
    EXPECT_FALSE(provider->IsConnected());
    EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*Service().Offers())) << "a record without a reward is no offer";
    auto a = std::dynamic_pointer_cast<GalvoraOffer<>>(Service().GetOffer("a"));
    ASSERT_NE(nullptr, a);
    // The stored record has only "StoreId"; the product id is worked out by the resolver on
    // loading, so a changed resolver also takes effect on old records.
    EXPECT_EQ("product:store.a", a->ProductId());
    EXPECT_EQ((std::vector<std::string>{"Offer model 'none' has no reward."}), Lines(LogLevel::Error));
}

TEST_F(GalvoraOffersProviderTest, ARemoteResetNeedsTheConnectionAndCallsTheServer) {
    auto idle = std::make_shared<GalvoraOffersProvider>(Resolving());
    // This provider was never given to a service. The call does not throw but returns a task that
    // has already failed, so the error can be read without running frames.
    auto offline = idle->ResetRemoteStateAsync({});
    ASSERT_TRUE(offline.IsFaulted());
    EXPECT_EQ("No connection to server.", Platform::ErrorMessage(offline.Error()));

    Publisher().SetFixture("offers", Offers({ServerOffer("a", "h1")}));
    auto provider = std::make_shared<GalvoraOffersProvider>(Resolving());
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    auto reset = provider->ResetRemoteStateAsync({});
    Result(reset);
    EXPECT_EQ(1u, Requests("GET", std::string("/api/") + Key + "/v1/offers/reset"));
    // The single start is that of the fetch on connection; the reset raises none.
    EXPECT_EQ(1, providerStarts) << "no synchronisation events";
    // A synchronisation that completes after the reset shows that the reset no longer holds the
    // provider back.
    provider->SyncOffers();
    EXPECT_NE(nullptr, NextCompletion()) << "the hold was released";
}

// Describe ties the JSON member "Gems" to an integer, so {"Gems":5} reads and {"Gems":"many"} does
// not.
struct GemsReward {
    int Gems = 0;
    static void Describe(Platform::Members<GemsReward>& m) { m.Field("Gems", &GemsReward::Gems); }
};

TEST_F(GalvoraOffersProviderTest, AFactoryMakesTypedOffersAndOneThatFailsIsLoggedAndLeftOut) {
    // Two stored records that differ in their reward: a number for "a", and for "bad" a text where
    // the typed reward needs a number.
    std::ofstream(_data.PathOf(OffersService::FileName)) << R"({"ProvidersData":{"GalvoraOffersProvider":{"Offers":[
        {"Id":"a","Type":1,"ServerOfferId":"a_srv","Priority":0,"Version":1,"StoreId":"s","Reward":{"Gems":5}},
        {"Id":"bad","Type":1,"ServerOfferId":"b","Priority":0,"Version":1,"StoreId":"s","TrackingPayload":"t",
         "Reward":{"Gems":"many"}}]}}})";
    auto config = Resolving();
    // Called for each model in turn; the failure for "bad" is caught by the provider and leaves
    // "a" in place.
    config.OffersFactory = [](const GalvoraOfferModel& model) -> OfferPtr {
        return std::make_shared<GalvoraOffer<GemsReward>>(model);
    };
    Start(std::make_shared<GalvoraOffersProvider>(config), false);
    EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*Service().Offers()));
    auto a = std::dynamic_pointer_cast<GalvoraOffer<GemsReward>>(Service().GetOffer("a"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(5, a->Reward().Gems);
    const auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(1u, errors.size());
    // Only the beginning is compared, up to the line break; the cause of the failure follows it.
    EXPECT_EQ(0u, errors[0].rfind("Failed to create offer (Id = bad, Traacking payload = 't')\n", 0)) << errors[0];
}

/// Records of the test's own per synchronisation.
class SetsProvider final : public GalvoraTestOffersProvider {
public:
    using GalvoraTestOffersProvider::GalvoraTestOffersProvider;
    // The set numbers in the order they were asked for, which is how the test sees that a reset
    // does not start the numbering again.
    std::vector<std::int32_t> asked;

protected:
    std::vector<GalvoraOfferModel> GetOfferModels(std::int32_t number) override {
        asked.push_back(number);
        std::vector<GalvoraOfferModel> models;
        // Identical in each set, so it is reported as Unchanged from the second set on. It has no
        // server id and no hash, which the base class must fill in.
        models.push_back(CreateOfferModel("fixed", std::nullopt, std::nullopt, OfferType::Simple, 1, 1, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, "store.fixed", "product.fixed",
                                          std::nullopt, Platform::JsonText::Parse(R"({"Gems":1})"), {}));
        // Has a server id but no id of its own, so an id is generated. The set's number goes into
        // this model only.
        models.push_back(CreateOfferModel(std::nullopt, "server", std::nullopt, OfferType::OneTime, 1, number,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, "store.any",
                                          "product.any", std::nullopt, Platform::JsonText::Parse(R"({"Gems":2})"), {}));
        return models;
    }
};

class GalvoraTestOffersProviderTest : public OffersTests::OffersTest {};

TEST_F(GalvoraTestOffersProviderTest, SetsAreNumberedAcrossResetsAndMissingIdsAndHashesFilled) {
    auto provider = std::make_shared<SetsProvider>(GalvoraOffersProviderConfig{});
    StartOffers({provider});
    // Set 0 is asked for while the service starts, before any explicit synchronisation.
    EXPECT_EQ((std::vector<std::int32_t>{0}), provider->asked);
    const auto ids = Ids(*Service().Offers());
    ASSERT_EQ(2u, ids.size());
    EXPECT_EQ("fixed", ids[0]);
    // The shape of a random (version 4) UUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(ids[1], std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << ids[1];
    auto fixed = provider->SerializeOffer(*Service().GetOffer("fixed"));
    EXPECT_EQ("fixed_srv", fixed.at("ServerOfferId"));
    auto unhashed = Platform::RecordSerializer::FromDocument<GalvoraOfferModel>(fixed);
    // The stored hash was computed while the hash was still unset. It has to be cleared first,
    // because GenerateHash includes a hash that is set and would give another value.
    unhashed->SetHash(std::nullopt);
    EXPECT_EQ(OffersServiceUtils::GenerateHash(*unhashed), fixed.at("Hash").get<std::string>()) << "computed after both ids";
    EXPECT_EQ("server", provider->SerializeOffer(*Service().GetOffer(ids[1])).at("ServerOfferId"));

    auto sync = Service().SyncOffersAsync();
    // One millisecond short of the delay the provider keeps; the frames that follow take it past
    // 100 ms.
    Advance(99);
    EXPECT_FALSE(sync.IsCompleted()) << "at least 100 ms";
    for (int i = 0; i < 5 && !sync.IsCompleted(); ++i) Advance(100);
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), provider->asked);
    // Only the first item is compared, as the id of the second is generated.
    EXPECT_EQ("fixed:Unchanged", Items(*sync.Result())[0]);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Service().ResetLocalState();
#pragma GCC diagnostic pop
    // The local reset empties the service at once, without a synchronisation.
    EXPECT_EQ(0u, Service().Offers()->Count());
    auto next = Service().SyncOffersAsync();
    for (int i = 0; i < 6 && !next.IsCompleted(); ++i) Advance(100);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    // The set after the reset is number 2, not 0.
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2}), provider->asked) << "the numbering goes on";
}

}  // namespace
