/*
 * Runs a mail provider against a local test server and checks what it requests, what it stores and
 * what the mail service then shows; a second, smaller part covers a provider that makes up its own
 * letters. The fixture starts an app host with storage, the services client and the mail service,
 * then signs in. Time moves only when a test steps it, and each finished synchronisation is
 * appended to one list that the tests wait on. Start must come before any use of the mail service
 * or the client, and the server's letters must be set before the frames that fetch them.
 */
#include "mail/GalvoraMailProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "MailTestSupport.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageServiceExtensions.h"
#include "backend/GalvoraServicesClient.h"
#include "backend/GalvoraServicesClientModule.h"
#include "backend/client/BackendClientTestSupport.h"
#include "mail/GalvoraTestMailProvider.h"
#include "mail/MailService.h"
#include "mail/MailServiceModule.h"
#include "platform/core/Application.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/device/SystemInfo.h"
#include "platform/http/HttpClient.h"

namespace {

using namespace Wendax::Mail;
using MailTests::Ids;
using MailTests::Items;
using Wendax::Loggers::LogLevel;

// Serves both as the client's AppKey and as part of the path in Route, so the two cannot drift
// apart and leave the request counts at zero.
constexpr const char* Key = "K";
std::string Route(const std::string& path) { return std::string("/api/") + Key + path; }

/// A server letter expiring `expiresIn` seconds from now.
std::string ServerLetter(const std::string& id, const std::string& hash, long long expiresIn = 3600) {
    const auto expiry = Platform::DateTime::UtcNow().AddSeconds(static_cast<double>(expiresIn));
    // The id and the hash go into the JSON unescaped, so they must not contain quotes or
    // backslashes. The expiry is fixed when the text is built, so a fixture served twice gives
    // exactly the same answer.
    return R"({"id":")" + id + R"(","hash":")" + hash + R"(","title":"T","description":"D","expired_at":")" +
           expiry.ToIsoString() + R"(","attachment":{"Gems":5}})";
}
std::string Letters(std::initializer_list<std::string> letters) {
    std::string text = "[";
    // The text holds only the opening bracket before the first letter, so a size above 1 means a
    // comma is due. An empty list gives "[]".
    for (const auto& letter : letters) text += (text.size() > 1 ? "," : "") + letter;
    return text + "]";
}

class GalvoraMailProviderTest : public BackendClientTests::BackendClientTest {
protected:
    // Runs before the members and the base class are destroyed, so no request is still under way
    // when the client and the test server go.
    ~GalvoraMailProviderTest() override { Platform::Http::HttpClient::WaitIdle(); }

    Server::PublisherEndpoint& Publisher() { return LocalServer().Publisher(); }
    static MailService& Mail() { return MailService::Instance(); }

    // Builds and runs the host, then signs in unless told not to. A failed ASSERT in here ends
    // only this function, not the test that called it.
    void Start(std::shared_ptr<IMailProvider> provider, bool signIn = true) {
        auto services = std::make_shared<Galvora::GalvoraServicesClientConfig>();
        services->ServerUrl = "http://127.0.0.1/";
        services->Port = LocalServer().Port();
        services->ServerKey = GameBackendTests::ServerKey;
        services->StartupConnectionMode = Galvora::StartupConnectionMode::None;
        services->AppKey = Key;
        services->Loggers = {logger};
        auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
            Vornis::Storage::StorageServiceExtensions::AddStorageService(builder);
            Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, services);
            MailServiceModuleExtensions::AddMailService(builder, [&](MailServiceConfig& config) {
                config.Providers = {provider};
                config.Loggers = {logger};
            });
        });
        ASSERT_EQ(nullptr, failure) << Platform::FullText(failure);
        _client = Vornis::Ioc::ServiceProviderExtensions::GetService<Galvora::GalvoraServicesClient>(
            host->ServiceContainer());
        ASSERT_NE(nullptr, _client);
        // Without retries a request that fails is sent once, which keeps the exact request counts
        // in the tests meaningful.
        _client->LibraryClient()->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
        // Subscribed before the sign-in, so that the completion of the very first fetch is
        // recorded too.
        _completed = provider->SyncLettersCompleted().Subscribe(
            [this](IMailProvider&, const SyncLettersResultPtr& result) { completions.push_back(result); });
        if (signIn) SignIn();
    }
    void SignIn() {
        auto login = _client->LoginAsync();
        Result(login);
        // The finished login call alone is not relied on; the tests read the account straight
        // afterwards, so frames are pumped until it is there.
        ASSERT_TRUE(PumpUntil([&] { return _client->HasAccount(); }));
    }
    /// One frame `ms` later, the server's answers waited for.
    void Step(double ms) {
        Advance(ms);
        Settle();
    }
    // Tests the condition before each step and once more at the end, so a condition that already
    // holds costs no time. The default limit of 100 steps is 10 seconds of stepped time.
    bool RunUntil(const std::function<bool()>& done, int steps = 100) {
        for (int i = 0; i < steps && !done(); ++i) Step(100);
        return done();
    }
    // Waits for a completion later than those present at the call, so call it after starting a
    // synchronisation and before stepping any frames. If none comes in time the test is marked as
    // failed and null is returned, which is why callers assert on the result.
    SyncLettersResultPtr NextCompletion() {
        const auto seen = completions.size();
        EXPECT_TRUE(RunUntil([&] { return completions.size() > seen; }));
        return completions.size() > seen ? completions.back() : nullptr;
    }
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& line : logger->lines)
            if (line.level == level) lines.push_back(line.message);
        return lines;
    }
    // Counts the messages that begin with the prefix; rfind with position 0 looks at the start
    // only and does not search the rest of the line.
    std::size_t Logged(LogLevel level, const std::string& prefix) const {
        const auto lines = Lines(level);
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    /// The provider's record as the state file will hold it.
    Platform::JsonValue Record() {
        // Pausing the app is what makes the state get saved. Flush then waits for the worker to
        // finish writing, as reading earlier could find an old file or none.
        Loop().SetApplicationPaused(true);
        Loop().SetApplicationPaused(false);
        Vornis::Storage::SaveWorker::Instance().Flush();
        std::ifstream file(_data.PathOf(MailService::FileName));
        std::stringstream text;
        text << file.rdbuf();
        return Platform::JsonText::Parse(text.str()).at("ProvidersData").at("GalvoraMailProvider");
    }

    Galvora::GalvoraServicesClient& Client() { return *_client; }
    // Gives up the fixture's own hold on the client and on the provider's event, so that neither
    // survives the host when a test restarts the app.
    void ResetClient() {
        _completed.Reset();
        _client.reset();
    }

    // Keeps growing through a restart inside a test, so waiting goes by the count and not by
    // whether the list is empty.
    std::vector<SyncLettersResultPtr> completions;

private:
    std::shared_ptr<Galvora::GalvoraServicesClient> _client;
    // Declared after the client, so it is destroyed first and the subscription ends while the
    // client still exists.
    Platform::Subscription _completed;
};

TEST_F(GalvoraMailProviderTest, AFetchSendsTheVersionsAndAShortPeriodRefreshesEveryThreeMinutes) {
    Publisher().SetFixture("letters", Letters({ServerLetter("a", "h1")}));
    GalvoraMailProviderConfig config;
    // One minute is under the minimum, so the provider warns and uses three minutes instead.
    config.AutoSyncPeriod = Platform::TimeSpan::FromMinutes(1);
    Start(std::make_shared<GalvoraMailProvider>(config));
    ASSERT_NE(nullptr, NextCompletion());
    EXPECT_EQ(1u, Logged(LogLevel::Warning, "GalvoraMailProvider: AutoSyncPeriod cannot be less than 3 minutes."));
    auto fetches = LocalServer().Journal().EntriesFor(Route("/v1/mails/list"));
    ASSERT_EQ(1u, fetches.size());
    EXPECT_EQ("version=1&versions=1&force_locale=true", fetches[0].Query);
    EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*Mail().Letters()));
    EXPECT_EQ(1u, Logged(LogLevel::Warning, "GalvoraMailProvider: There is no user data provider."))
        << "asked before the fetch";

    // Together the two steps make 179.1 seconds, just short of the period. NextCompletion then
    // goes on in steps of 100 ms and passes 180 seconds well within its limit.
    Step(179000);
    Step(100);
    EXPECT_EQ(1u, Requests("GET", Route("/v1/mails/list"))) << "not before 180 s";
    ASSERT_NE(nullptr, NextCompletion());
    EXPECT_EQ(2u, Requests("GET", Route("/v1/mails/list")));
    EXPECT_EQ(1u, Logged(LogLevel::Warning, "GalvoraMailProvider: AutoSyncPeriod")) << "warned once";
}

TEST_F(GalvoraMailProviderTest, ARepeatedAnswerKeepsTheLettersUnlessOneExpiredAndAnUnlistedOneStaysUntilItExpires) {
    Publisher().SetFixture("letters", Letters({ServerLetter("a", "h1"), ServerLetter("short", "h1", 2)}));
    auto provider = std::make_shared<GalvoraMailProvider>(GalvoraMailProviderConfig{});
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    // Kept to compare pointers later: an unchanged answer must leave the same letter object in
    // place, not an equal copy.
    auto a = Mail().Letters()->FindLetter("a");

    provider->SyncLetters();
    auto same = NextCompletion();
    ASSERT_NE(nullptr, same);
    EXPECT_EQ((std::vector<std::string>{"a:Unchanged", "short:Unchanged"}), Items(*same));
    EXPECT_EQ(a, Mail().Letters()->FindLetter("a"));

    // The new answer lists only b. In the result the server's letters come first and the stored
    // ones that it no longer lists follow.
    Publisher().SetFixture("letters", Letters({ServerLetter("b", "h1")}));
    provider->SyncLetters();
    auto unlisted = NextCompletion();
    ASSERT_NE(nullptr, unlisted);
    EXPECT_EQ((std::vector<std::string>{"b:Added", "a:Unchanged", "short:Unchanged"}), Items(*unlisted))
        << "letters the server stopped listing stay until they expire";

    // Three seconds pass the 2-second life of "short", while a and b last an hour. The server's
    // answer has not changed since the last synchronisation, so the expired letter is the only
    // reason to process it again.
    Step(3000);
    provider->SyncLetters();
    auto expired = NextCompletion();
    ASSERT_NE(nullptr, expired);
    EXPECT_EQ((std::vector<std::string>{"b:Unchanged", "a:Unchanged", "short:Removed"}), Items(*expired))
        << "the same answer, processed in full once a stored letter expired";
}

TEST_F(GalvoraMailProviderTest, AReadOfflineWaitsInTheRecordUntilTheConnectionReportsIt) {
    Publisher().SetFixture("letters", Letters({ServerLetter("x", "h1"), ServerLetter("y", "h1")}));
    auto provider = std::make_shared<GalvoraMailProvider>(GalvoraMailProviderConfig{});
    Start(provider);
    ASSERT_NE(nullptr, NextCompletion());
    // Signed out again: the marks wait.
    auto logout = Client().LogoutAsync();
    Await(logout);
    // Reading the letter before the connection is closed could report it at once, and nothing
    // would be left waiting in the record.
    ASSERT_TRUE(RunUntil([&] { return !provider->IsConnected(); }, 20)) << "the connection closed";

    Mail().ReadLetter("x");
    // The second read must not add a second mark; the record checked next holds x once.
    Mail().ReadLetter("x");
    EXPECT_EQ(Platform::JsonText::Parse(R"(["x"])"), Record().at("DeferredRead"));
    auto failures = [&] { return Logged(LogLevel::Warning, "Failed to process deferred operations."); };
    // Frames of a little over 100 ms, so that each of the run's 100 ms waits ends in one frame:
    // until the report run tried, then until it tried again.
    int steps = 0;
    // Ten waits of 100 ms make the one-second delay, and a step of 101 ms ends exactly one wait,
    // so the step count equals the number of waits. In the same way the next loop counts 600 waits
    // for one minute.
    for (; steps < 100 && failures() == 0; ++steps) Step(101);
    EXPECT_EQ(10, steps) << "a second later";
    EXPECT_EQ(1u, failures());
    int retry = 0;
    for (; retry < 1000 && failures() == 1; ++retry) Step(101);
    EXPECT_EQ(600, retry) << "the next try a minute later";

    // Claimed while still signed out, so at the sign-in a read of one letter and a claim of
    // another are both waiting.
    Mail().ClaimLetter("y");
    SignIn();
    // Three steps are 300 ms, far less than the minute between tries, so the report must have been
    // set off by the new connection and not by the timer.
    ASSERT_TRUE(RunUntil([&] { return Requests("PUT", Route("/v1/mails/x/read")) > 0; }, 3));
    // The result is not checked here because the request count below covers it, and that count
    // also catches a claim sent twice.
    RunUntil([&] { return Requests("PUT", Route("/v1/mails/y/claimed")) > 0; }, 3);
    EXPECT_EQ(1u, Requests("PUT", Route("/v1/mails/x/read")));
    EXPECT_EQ(1u, Requests("PUT", Route("/v1/mails/y/claimed")));
    auto record = Record();
    // Once everything is reported the lists vanish from the record instead of staying as empty
    // ones. The marks themselves are kept apart from them, as the last two checks show.
    EXPECT_FALSE(record.contains("DeferredRead"));
    EXPECT_FALSE(record.contains("DeferredClaim"));
    EXPECT_TRUE(Mail().IsLetterRead("x"));
    EXPECT_TRUE(Mail().IsLetterClaimed("y"));
}

TEST_F(GalvoraMailProviderTest, ANewPlayersLetterIsFetchedReadAndClaimedAndItsMarksOutliveARestart) {
    Start(std::make_shared<GalvoraMailProvider>(GalvoraMailProviderConfig{}));
    // The user id is known only after the sign-in, so the player's letters are set here, after
    // Start and before NextCompletion steps the frames that bring them in.
    const auto user = Client().Account()->UserId().value_or("");
    ASSERT_FALSE(user.empty());
    Publisher().SetUserLetters(user, Letters({ServerLetter("welcome", "w1")}));
    auto fetched = NextCompletion();
    ASSERT_NE(nullptr, fetched);
    EXPECT_EQ((std::vector<std::string>{"welcome:Added"}), Items(*fetched));

    Mail().ReadLetter("welcome");
    Mail().ClaimLetter("welcome");
    // The claim is made last, so the test waits for that one; the read is expected to have gone
    // out by then.
    ASSERT_TRUE(RunUntil([&] { return Requests("PUT", Route("/v1/mails/welcome/claimed")) > 0; }, 30));
    EXPECT_EQ(1u, Requests("PUT", Route("/v1/mails/welcome/read")));
    EXPECT_EQ(1u, Requests("PUT", Route("/v1/mails/welcome/claimed")));

    // The game quits and starts again on the same data folder, signed in as the same player.
    Loop().SetApplicationPaused(true);
    Vornis::Storage::SaveWorker::Instance().Flush();
    Platform::Http::HttpClient::WaitIdle();
    // The order matters: the state is saved and requests have ended before the client is let go,
    // the host is destroyed and the process state is reset.
    ResetClient();
    host.reset();
    Platform::ProcessState::ResetForTests();
    // Set again after the reset, so that the second run finds the first one's saved files and
    // signs in from the same device, which gives the same user id.
    Platform::Application::SetPersistentDataPath(_data.Path());
    Platform::SystemInfo::SetDeviceUniqueIdentifier(BackendClientTests::Device);
    Start(std::make_shared<GalvoraMailProvider>(GalvoraMailProviderConfig{}));
    EXPECT_EQ(user, Client().Account()->UserId().value_or(""));
    // Checked before the new run's first fetch has been waited for, so the marks must come from
    // the saved state and not from the server.
    EXPECT_TRUE(Mail().IsLetterRead("welcome"));
    EXPECT_TRUE(Mail().IsLetterClaimed("welcome"));
    ASSERT_NE(nullptr, NextCompletion());
    // The fetched letter has to take on the stored mark as well, otherwise the player could claim
    // its attachment again.
    EXPECT_TRUE(Mail().Letters()->FindLetter("welcome")->IsClaimed());
}

/// Models of the test's own per synchronisation.
class SetsProvider final : public GalvoraTestMailProvider {
public:
    using GalvoraTestMailProvider::GalvoraTestMailProvider;
    // The set numbers in the order they were asked for, which lets the test see both how often and
    // with which number the provider was called.
    std::vector<std::int32_t> asked;

protected:
    std::vector<GalvoraLetterModel> GetLetterModels(std::int32_t number) override {
        asked.push_back(number);
        std::vector<GalvoraLetterModel> models;
        // This letter has an id but no hash, and the next one has neither. The test checks that
        // the provider fills in what was left out.
        models.push_back(CreateLetterModel("fixed", std::nullopt, "Hello", std::nullopt, std::nullopt, std::nullopt,
                                           false, false, {}));
        models.push_back(CreateLetterModel(std::nullopt, std::nullopt, "Set " + std::to_string(number), std::nullopt,
                                           std::nullopt, std::nullopt, false, false, {}));
        return models;
    }
};

using GalvoraTestMailProviderTest = MailTests::MailTest;

TEST_F(GalvoraTestMailProviderTest, SetsAreAskedForAtTheRunEachSynchronisationAndAgainAfterAReset) {
    auto provider = std::make_shared<SetsProvider>(GalvoraMailProviderConfig{});
    StartMail({provider});
    // Starting the mail service already runs one synchronisation, so set 0 has been asked for
    // before the test requests any.
    EXPECT_EQ((std::vector<std::int32_t>{0}), provider->asked);
    const auto ids = Ids(*Mail().Letters());
    ASSERT_EQ(2u, ids.size());
    // The generated id is 36 characters of lower-case hex digits and dashes. It is not known
    // beforehand, so only its form is checked.
    EXPECT_TRUE(std::regex_match(ids[1], std::regex("[0-9a-f-]{36}"))) << ids[1];
    const auto& hash = Mail().Letters()->FindLetter("fixed")->Hash();
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(std::regex_match(*hash, std::regex("[0-9a-f]{32}"))) << *hash;

    auto sync = Mail().SyncLettersAsync();
    // One millisecond short of the minimum duration; the loop after it gives the synchronisation
    // up to 500 ms more to finish.
    Advance(99);
    EXPECT_FALSE(sync.IsCompleted()) << "at least 100 ms";
    for (int i = 0; i < 5 && !sync.IsCompleted(); ++i) Advance(100);
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), provider->asked);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The call is marked as deprecated, so the warning is switched off around this line only and
    // stays active for the rest of the code.
    Mail().ResetLocalState();
#pragma GCC diagnostic pop
    auto next = Mail().SyncLettersAsync();
    for (int i = 0; i < 6 && !next.IsCompleted(); ++i) Advance(100);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 0}), provider->asked) << "a reset starts the numbering again";
}

}  // namespace
