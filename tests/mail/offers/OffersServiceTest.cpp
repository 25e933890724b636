/*
 * These tests drive OffersService through fake providers: a test builds providers, starts the
 * service with StartOffers, acts on it, and compares offers, events, log messages and the state
 * file. The service is reached through one shared instance, so the steps of a test depend on the
 * state left by the steps before them. Restart separates two runs within a test, and what the
 * second run still knows must have come from the stored file. Time moves when a test calls Advance
 * or RunFrames, which makes waits countable in frames. The last test stands apart: it checks the
 * host builder shorthands and starts no service.
 */
#include "mail/offers/OffersService.h"

#include <gtest/gtest.h>

#include "OffersTestSupport.h"
#include "app/CapturingHostBuilder.h"
#include "app/HostRun.h"
#include "mail/offers/OfferExtensions.h"
#include "mail/offers/OffersServiceData.h"
#include "mail/offers/OffersServiceEventsHandler.h"
#include "mail/offers/OffersServiceModule.h"
#include "mail/offers/SyncOffersHandler.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/storage/FileSystem.h"

namespace Wendax::Offers {

// Reaches the SyncOffersAsync overload that takes a delay in milliseconds and a cancellation
// token; the tests otherwise use the overload without arguments.
struct OffersServiceTestAccess {
    static Platform::Task<SyncOffersResultPtr> SyncOffersAsync(std::int32_t delay, Platform::CancellationToken token) {
        return OffersService::Instance().SyncOffersAsync(delay, std::move(token));
    }
};

}  // namespace Wendax::Offers

namespace {

using namespace Wendax::Offers;
using OffersTests::ErrorMessage;
using OffersTests::FakeOffersProvider;
using OffersTests::Ids;
using OffersTests::Items;
using OffersTests::MakeOffer;
using Wendax::Loggers::LogLevel;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void ResetLocalState() { OffersService::Instance().ResetLocalState(); }
Platform::Task<void> ResetRemoteState() { return OffersService::Instance().ResetRemoteStateAsync(); }
Platform::Task<bool> TryResetRemoteState() { return OffersService::Instance().TryResetRemoteStateAsync(); }
#pragma GCC diagnostic pop

using OffersServiceTest = OffersTests::OffersTest;

// Offers are created in the order of the ids, which the tests on joined order rely on. Without ids
// the provider starts with no offers, enough for tests that look at calls or resumes only.
std::shared_ptr<FakeOffersProvider> Provider(const std::string& id, std::vector<std::string> offerIds = {}) {
    std::vector<OfferPtr> offers;
    for (const auto& offerId : offerIds) offers.push_back(MakeOffer(offerId));
    return std::make_shared<FakeOffersProvider>(id, offers);
}

// Ready and enabled are separate states: with an empty provider list the start completes and
// IsReady is true, while IsEnabled stays false and calls on consumed marks still throw.
TEST_F(OffersServiceTest, WithoutProvidersTheServiceRunsDisabledWithoutARecord) {
    StartOffers({});
    EXPECT_EQ((std::vector<std::string>{"No offer providers. Disable service."}), Logged(LogLevel::Warning));
    EXPECT_TRUE(Service().IsReady());
    EXPECT_FALSE(Service().IsEnabled());
    EXPECT_EQ(OffersCollection<IOffer>::Empty(), Service().Offers());
    EXPECT_EQ("Service is not configured.", ErrorMessage([] { (void)Service().IsOfferConsumed("a"); }));
    EXPECT_EQ("Service is not configured.", ErrorMessage([] { Service().ConsumeOffer("a"); }));
    // The task is already complete on return, with no frame run in between, and yields the shared
    // empty result.
    auto sync = Service().SyncOffersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(SyncOffersResult::Empty(), sync.Result());
    EXPECT_FALSE(Platform::FileSystem::FileExists(StatePath())) << "no state file";
    // The whole list is compared after the synchronisation, so this also shows that a disabled
    // service logs no synchronisation message at this level.
    EXPECT_EQ((std::vector<std::string>{"Service configured.", "Service started."}), Logged(LogLevel::Information));
}

// The second argument of StartOffers switches the service off although a provider is present.
// Queries for offers then answer as if there were none, while calls that need the marks throw.
TEST_F(OffersServiceTest, SwitchedOffItConfiguresNoProviderAndHasNoRecord) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider}, false);
    EXPECT_FALSE(Service().IsEnabled());
    EXPECT_EQ(nullptr, provider->record) << "not configured";
    EXPECT_EQ(OffersCollection<IOffer>::Empty(), Service().Offers());
    EXPECT_FALSE(Service().ContainsOffer("a"));
    for (const auto& call : std::vector<std::function<void()>>{[] { (void)Service().IsOfferConsumed("a"); },
                                                               [] { (void)Service().IsOfferDismissed("a"); },
                                                               [] { Service().DismissOffer("a"); }})
        EXPECT_EQ("Service is not configured.", ErrorMessage(call));
    EXPECT_EQ(nullptr, HostObject().Find(OffersService::EventsHandlerName)) << "no pause reporter";
}

// Walks through three stages in order: nothing configured, configured but not run, and calls with
// missing arguments. The order matters, because configuring the shared instance ends the first
// stage for good.
TEST_F(OffersServiceTest, EarlyCallsAndMissingArgumentsAreRefused) {
    const std::pair<const char*, std::function<void()>> unconfigured[] = {
        {"IsOfferConsumed", [] { (void)Service().IsOfferConsumed("a"); }},
        {"ConsumeOffer", [] { Service().ConsumeOffer("a"); }},
        {"IsOfferDismissed", [] { (void)Service().IsOfferDismissed("a"); }},
        {"DismissOffer", [] { Service().DismissOffer("a"); }},
        {"IsConsumed", [] { (void)MakeOffer("a")->IsConsumed(); }},
        {"Consume", [] { OfferExtensions::Consume(*MakeOffer("a")); }},
    };
    // The table includes calls made through an offer, which must fail with the same message as
    // calls made by id.
    for (const auto& [name, call] : unconfigured) {
        SCOPED_TRACE(name);
        EXPECT_EQ("Service is not configured.", ErrorMessage(call));
    }
    // Reading the offers depends on readiness rather than configuration, so even before
    // configuration the message is the "not ready" one.
    EXPECT_EQ("Service is not ready.", ErrorMessage([] { Service().Offers(); }));

    // ConfigureAsync is called directly instead of StartOffers, which leaves the service between
    // its configure and run steps.
    auto provider = Provider("P", {"a"});
    OffersServiceConfig config;
    config.Providers = {provider};
    auto configure = Service().ConfigureAsync(config, {});
    ASSERT_TRUE(configure.IsCompletedSuccessfully());
    EXPECT_FALSE(Service().IsOfferConsumed("a")) << "configured: the marks answer";
    // The asynchronous entries ask for Result(), so an error held in the returned task surfaces
    // just like one thrown by the call itself.
    const std::pair<const char*, std::function<void()>> early[] = {
        {"Offers", [] { Service().Offers(); }},
        {"GetOffer", [] { Service().GetOffer("a"); }},
        {"SyncOffersAsync", [] { Service().SyncOffersAsync().Result(); }},
        {"ResetLocalState", [] { ResetLocalState(); }},
        {"ResetRemoteStateAsync", [] { ResetRemoteState().Result(); }},
        {"TryResetRemoteStateAsync", [] { TryResetRemoteState().Result(); }},
    };
    for (const auto& [name, call] : early) {
        SCOPED_TRACE(name);
        EXPECT_EQ("Service is not ready.", ErrorMessage(call));
    }

    // An empty id counts as missing, just like a null offer. The casts on nullptr select the
    // overload for offers, since a bare nullptr could also convert to a string.
    const std::pair<const char*, std::function<void()>> missing[] = {
        {"id", [] { Service().ConsumeOffer(std::string()); }},
        {"id", [] { (void)Service().IsOfferDismissed(std::string()); }},
        {"offer", [] { Service().DismissOffer(static_cast<const IOffer*>(nullptr)); }},
        {"offer", [] { (void)Service().IsOfferConsumed(static_cast<const IOffer*>(nullptr)); }},
    };
    for (const auto& [parameter, call] : missing) {
        SCOPED_TRACE(parameter);
        // A plain try block is used because the parameter name inside the exception is checked as
        // well as its type. Without ADD_FAILURE a call that throws nothing would pass unnoticed.
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentNullException& e) {
            EXPECT_EQ(parameter, e.ParamName());
        }
    }
}

// With a single provider no joined copy is made: both sides return the same collection. FindOffer
// answers null for an unknown id, GetOffer throws.
TEST_F(OffersServiceTest, WithOneProviderTheOffersAreItsOwnCollection) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    EXPECT_EQ(provider->Offers(), Service().Offers());
    EXPECT_TRUE(Service().ContainsOffer("a"));
    EXPECT_EQ(provider->Offers()->FindOffer("a"), Service().GetOffer("a"));
    EXPECT_EQ(nullptr, Service().FindOffer("x"));
    EXPECT_THROW(Service().GetOffer("x"), Platform::KeyNotFoundException);
}

TEST_F(OffersServiceTest, SeveralProvidersJoinInProviderOrderAndShareNoId) {
    auto a = Provider("A", {"a1", "a2"});
    auto b = Provider("B", {"b1"});
    // B is passed before A, so the expected b1, a1, a2 follows the configured order and not the
    // order of provider ids.
    StartOffers({b, a});
    EXPECT_EQ((std::vector<std::string>{"b1", "a1", "a2"}), Ids(*Service().Offers()));
    EXPECT_EQ(Service().Offers(), Service().Offers()) << "cached";

    Restart();
    // Both providers hold x. The start itself succeeds; the clash shows up when the offers are
    // first read and joined.
    StartOffers({Provider("A", {"x"}), Provider("B", {"x"})});
    EXPECT_THROW(Service().Offers(), Platform::DuplicateKeyException);
}

// Consumes the same offer once by id and once through the offer itself. Events and provider calls
// happen per call, while the stored ids form a set.
TEST_F(OffersServiceTest, ConsumingTwiceRaisesTheEventTwiceAndRecordsTheIdOnce) {
    auto provider = Provider("P", {"a", "b"});
    StartOffers({provider});
    auto events = RecordEvents();
    Service().ConsumeOffer("a");
    OfferExtensions::Consume(*Service().GetOffer("a"));
    EXPECT_EQ((std::vector<std::string>{"a", "a"}), events->consumed);
    EXPECT_EQ((std::vector<std::string>{"a", "a"}), provider->consumeCalls);
    EXPECT_TRUE(Service().GetOffer("a")->IsConsumed());
    EXPECT_FALSE(Service().GetOffer("a")->IsAvailable());
    EXPECT_FALSE(Service().IsOfferDismissed("a")) << "consuming does not dismiss";

    OfferExtensions::Dismiss(*Service().GetOffer("b"));
    EXPECT_EQ((std::vector<std::string>{"b"}), events->dismissed);
    EXPECT_EQ((std::vector<std::string>{"b"}), provider->dismissCalls);
    EXPECT_FALSE(Service().IsOfferConsumed("b")) << "dismissing does not consume";
    EXPECT_TRUE(Service().GetOffer("b")->IsDismissed());
    // The check works from a model carrying just an id, so the answer comes from the service's
    // marks. The id c, never marked, gives the opposite case.
    for (const char* id : {"a", "b"}) EXPECT_TRUE(OfferModelExtensions::IsConsumedOrDismissed(OffersTests::Model(id)));
    EXPECT_FALSE(OfferModelExtensions::IsConsumedOrDismissed(OffersTests::Model("c")));

    // The file is read after the restart, so the check does not depend on when during the run the
    // state is written.
    Restart();
    auto state = Platform::JsonText::Parse(ReadStateFile());
    // Two consume calls for a leave one entry.
    EXPECT_EQ(Platform::JsonText::Parse(R"(["a"])"), state.at("ConsumedOfferIds"));
    EXPECT_EQ(Platform::JsonText::Parse(R"(["b"])"), state.at("DismissedOfferIds"));
    EXPECT_TRUE(state.at("ProvidersData").contains("P")) << "the provider's record";

    // New provider objects are used here, so the marks can only have come from the stored state.
    StartOffers({Provider("P", {"a", "b"})});
    EXPECT_TRUE(Service().IsOfferConsumed("a"));
    EXPECT_TRUE(Service().IsOfferDismissed("b"));
}

TEST_F(OffersServiceTest, TheIdSetsAreStoredAsNullUntilUsed) {
    StartOffers({Provider("P", {"a"})});
    Service().ConsumeOffer("a");
    Restart();
    auto state = Platform::JsonText::Parse(ReadStateFile());
    EXPECT_EQ(Platform::JsonText::Parse(R"(["a"])"), state.at("ConsumedOfferIds"));
    // at() throws for an absent key, so the key must be present with a JSON null rather than left
    // out or stored as an empty array.
    EXPECT_EQ(nullptr, state.at("DismissedOfferIds"));
    // The three keys are the two id lists and ProvidersData; a further stored field would make
    // this fail.
    EXPECT_EQ(3u, state.size()) << ReadStateFile();
}

TEST_F(OffersServiceTest, AnOfferNoProviderHoldsOrAFailingListenerChangesNothingForTheCaller) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    // Marking an unknown id is not an error for the caller: it logs a warning, records no mark and
    // reaches no provider.
    Service().ConsumeOffer("x");
    Service().DismissOffer("x");
    EXPECT_EQ((std::vector<std::string>{"Failed to consume offer x. Offer not found.",
                                        "Failed to dismiss offer x. Offer not found."}),
              Logged(LogLevel::Warning));
    EXPECT_FALSE(Service().IsOfferConsumed("x"));
    EXPECT_TRUE(provider->consumeCalls.empty());

    // The exception from the listener is logged and does not leave ConsumeOffer, and the mark is
    // kept.
    Service().OfferConsumed.SubscribeForever([](const OfferPtr&) { throw Platform::InvalidOperationException("listener"); });
    Service().ConsumeOffer("a");
    EXPECT_TRUE(Service().IsOfferConsumed("a"));
    EXPECT_EQ((std::vector<std::string>{"System.InvalidOperationException: listener"}), Logged(LogLevel::Error));
}

TEST_F(OffersServiceTest, AResumeTellsEachHandlingProviderOnceHowLongTheApplicationWasAway) {
    auto a = Provider("A");
    auto b = Provider("B");
    StartOffers({a, b});
    auto* handler = HostObject().Find(OffersService::EventsHandlerName);
    ASSERT_NE(nullptr, handler) << "the pause reporter is under the host's root object";
    ASSERT_NE(nullptr, handler->GetComponent<OffersServiceEventsHandler>());

    // Advance takes milliseconds and the clock reports seconds, hence the factor. With the clock
    // at 0.2 s this advances 10000 - 200 = 9800 ms, so the pause begins at 10 s whatever the start
    // has used up.
    Advance(10000 - Platform::Clock::RealtimeSinceStartup() * 1000);
    Loop().SetApplicationPaused(true);
    Advance(30000);
    EXPECT_TRUE(a->resumes.empty()) << "nothing on pause";
    // The engine reports the resume twice.
    Platform::SceneSystem::Instance().OnApplicationPause(false);
    Platform::SceneSystem::Instance().OnApplicationPause(false);
    // The second report finds no open pause and is dropped. The 30000 ms spent away arrive as 30
    // seconds, with a tolerance for rounding in the clock values.
    ASSERT_EQ(1u, a->resumes.size());
    EXPECT_NEAR(30.0f, a->resumes[0], 0.01f);
    EXPECT_EQ(a->resumes, b->resumes);
}

// The reporter is tested alone on its own object, with no service started.
TEST_F(OffersServiceTest, ThePauseReporterRaisesOnlyChangesAndAPauseWhenDestroyed) {
    auto& object = Platform::GameObject::Create("reporter");
    auto& reporter = object.AddComponent<OffersServiceEventsHandler>();
    std::vector<bool> raised;
    auto subscription = reporter.ApplicationPause().Subscribe([&](bool paused) { raised.push_back(paused); });
    // The first report says "not paused" to a reporter that has not been paused, so it raises
    // nothing.
    Loop().SetApplicationPaused(false);
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    Platform::Object::Destroy(&object);
    // A frame runs after Destroy so that the teardown has taken place before the events are
    // compared.
    RunFrames(1);
    // Of the reports false, true, false, the last two are changes; the destruction adds the final
    // true.
    EXPECT_EQ((std::vector<bool>{true, false, true}), raised);
}

// The delay belongs to the service rather than to one request: once 5000 ms has been asked for,
// later requests without a delay wait as long.
TEST_F(OffersServiceTest, ADelayOnceAskedForIsWaitedByEveryLaterSynchronisation) {
    auto provider = Provider("P");
    StartOffers({provider});
    auto events = RecordEvents();
    auto delayed = OffersServiceTestAccess::SyncOffersAsync(5000, {});
    auto joined = Service().SyncOffersAsync();
    EXPECT_EQ(delayed.State(), joined.State()) << "one task, whatever delay it asked for";
    // Frames of 100 ms until the condition holds.
    auto framesUntil = [&](const std::function<bool()>& done) {
        int frames = 0;
        for (; frames < 1000 && !done(); ++frames) Advance(100);
        return frames;
    };
    const int first = framesUntil([&] { return joined.IsCompleted(); });
    // 5000 ms at 100 ms a frame is 50 frames. Only a lower bound is set, since completion may be
    // seen a frame later than the end of the wait.
    EXPECT_GE(first, 50) << "the join does not bring it forward";
    ASSERT_TRUE(joined.IsCompletedSuccessfully());
    EXPECT_EQ(1, provider->syncs);

    Service().SyncOffers();
    EXPECT_EQ(1, provider->syncs) << "not at once";
    const int second = framesUntil([&] { return provider->syncs == 2; });
    // Here the count stops at the provider's second call rather than at the end of a task, so it
    // can be exact.
    EXPECT_EQ(50, second) << "the later request waits 5000 ms too";
    EXPECT_EQ(2, provider->syncs);
    EXPECT_EQ(2, events->started);
}

// The token is cancelled after 100 ms of a 1000 ms wait, before the start event. Since that event
// was not raised, no completion is due either.
TEST_F(OffersServiceTest, ACancelledWaitEndsWithNoEventAndNoProviderAsked) {
    auto provider = Provider("P");
    StartOffers({provider});
    auto events = RecordEvents();
    Platform::CancellationTokenSource source;
    auto sync = OffersServiceTestAccess::SyncOffersAsync(1000, source.Token());
    Advance(100);
    source.Cancel();
    // Gives the waiting task frames in which to notice the cancellation.
    RunFrames(2);
    EXPECT_TRUE(sync.IsCanceled());
    EXPECT_EQ(0, provider->syncs);
    EXPECT_EQ(0, events->started);
    EXPECT_FALSE(Service().IsSyncInProgerss());
}

// The provider raises its own start and completion while the service is already synchronising;
// listeners of the service must still see one of each.
TEST_F(OffersServiceTest, WithOneProviderItsOwnEventsNestInsideTheServicesAndItsResultIsReported) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    auto before = Service().Offers();
    auto events = RecordEvents();
    provider->nextOffers = {MakeOffer("b")};
    auto sync = Service().SyncOffersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(1, events->started);
    ASSERT_EQ(1u, events->completed.size());
    // Compares the result object itself: with one provider the service passes its result on and
    // computes no difference of its own.
    EXPECT_EQ(sync.Result(), events->completed[0]) << "with one provider, its result";
    // Items follow the new collection first, and removed offers come after it.
    EXPECT_EQ((std::vector<std::string>{"b:Added", "a:Removed"}), Items(*sync.Result()));
    EXPECT_NE(before, Service().Offers()) << "a change drops the cache";
    EXPECT_EQ((std::vector<std::string>{"b"}), Ids(*Service().Offers()));
    const auto info = Logged(LogLevel::Information);
    EXPECT_NE(info.end(), std::find(info.begin(), info.end(), "Offers synchronization started by OffersService."));
    EXPECT_NE(info.end(), std::find(info.begin(), info.end(), "P: Offers synchronization completed (has changes = True)."));

    (void)provider->SyncOffersAsync({});
    // Called straight on the provider, outside any request to the service, and still the service
    // raises both of its events.
    EXPECT_EQ(2, events->started) << "a provider's own synchronisation is one of the service's";
    EXPECT_EQ(2u, events->completed.size());
}

// With several providers the result is worked out by comparing the joined offers before and after,
// so it also covers a provider that failed.
TEST_F(OffersServiceTest, WithSeveralProvidersTheCompletionCarriesTheDifferenceOfTheJoinedOffers) {
    auto a = Provider("A", {"a1"});
    auto b = Provider("B", {"b1"});
    StartOffers({a, b});
    auto events = RecordEvents();
    // The new a1 is built with a different second argument and so counts as changed; a3 is new.
    a->nextOffers = {MakeOffer("a1", "2"), MakeOffer("a3")};
    a->failNext = nullptr;
    b->failNext = std::make_exception_ptr(Platform::InvalidOperationException("down"));
    auto sync = Service().SyncOffersAsync();
    // One provider failing does not fail the task. The failure is visible only in the error log,
    // and b1 keeps its place among the offers.
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"a1:Changed", "a3:Added", "b1:Unchanged"}), Items(*sync.Result()))
        << "the failed provider's offers count as unchanged";
    ASSERT_EQ(1u, events->completed.size());
    EXPECT_EQ((std::vector<std::string>{"a1:Changed", "a3:Added", "b1:Unchanged"}), Items(*events->completed[0]));
    ASSERT_EQ(1u, Logged(LogLevel::Error).size());
    // rfind with position 0 returns 0 only when the message starts with this text; whatever
    // follows the exception message is not compared.
    EXPECT_EQ(0u, Logged(LogLevel::Error)[0].rfind("B: Failed to synchronize offers.\nSystem.InvalidOperationException: down", 0))
        << Logged(LogLevel::Error)[0];
    EXPECT_EQ((std::vector<std::string>{"a1", "a3", "b1"}), Ids(*Service().Offers()));
    EXPECT_FALSE(Service().IsSyncInProgerss());
}

// The provider synchronises while the service is still starting. The refusal reaches the provider
// inside its start event and does not stop the service from becoming ready.
TEST_F(OffersServiceTest, AProviderSynchronisationBeforeTheRunStepEndedIsRefusedInsideItsStartEvent) {
    auto provider = Provider("P", {"a"});
    provider->syncOnRun = true;
    StartOffers({provider});
    EXPECT_EQ((std::vector<std::string>{"Service is not ready."}), provider->startErrors);
    // A count left raised here would make the service look busy after the start.
    EXPECT_FALSE(Service().IsSyncInProgerss()) << "the completion lowered the count again";
    EXPECT_TRUE(Service().IsReady());

    // A later synchronisation gives the full result and one pair of events, so the refused one
    // left nothing behind.
    auto events = RecordEvents();
    provider->nextOffers = {MakeOffer("b")};
    auto sync = Service().SyncOffersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"b:Added", "a:Removed"}), Items(*sync.Result()));
    EXPECT_EQ(1, events->started);
    EXPECT_EQ(1u, events->completed.size());
}

// Unlike a failing consume listener, a failing start listener does fail the operation: its
// exception becomes the error of the task and the provider is not asked. Completion is still
// raised, so listeners that track progress are not left waiting.
TEST_F(OffersServiceTest, AFailingStartListenerFailsTheSynchronisationAndPairsItsCompletion) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    auto events = RecordEvents();
    auto failing = Service().SyncOffersStarted.Subscribe([] { throw Platform::InvalidOperationException("listener"); });
    auto sync = Service().SyncOffersAsync();
    ASSERT_TRUE(sync.IsFaulted());
    EXPECT_EQ("listener", Platform::ErrorMessage(sync.Error()));
    EXPECT_EQ(0, provider->syncs);
    EXPECT_EQ(1u, events->completed.size());
    EXPECT_FALSE(Service().IsSyncInProgerss());

    // Once the listener is removed the next request succeeds, which shows that the failed one does
    // not block those after it.
    failing.Reset();
    auto next = Service().SyncOffersAsync();
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(1, provider->syncs);
}

// The restart first brings the mark back from the file, so the reset has both loaded state and a
// file on disk to clear.
TEST_F(OffersServiceTest, ResettingTheLocalStateForgetsMarksAndTheFile) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    Service().ConsumeOffer("a");
    auto firstRecord = provider->record;
    Restart();
    ASSERT_TRUE(Platform::FileSystem::FileExists(StatePath()));
    provider = Provider("P", {"a"});
    StartOffers({provider});
    auto offers = Service().Offers();
    ASSERT_TRUE(Service().IsOfferConsumed("a"));
    // Taken right before the reset, for the comparison that the record object has been replaced.
    firstRecord = provider->record;

    ResetLocalState();
    EXPECT_FALSE(Platform::FileSystem::FileExists(StatePath()));
    EXPECT_FALSE(Service().IsOfferConsumed("a"));
    EXPECT_EQ(1, provider->localResets);
    EXPECT_NE(firstRecord, provider->record) << "the provider takes its record from the new state";
    // The provider must hold the very record that the new state hands out for its id; with the old
    // one it would go on changing data that is no longer the service's.
    EXPECT_EQ(Service().Data()->ResolveProviderData<OfferModel>("P", false), provider->record);
    EXPECT_EQ(0u, Service().Offers()->Count());
    EXPECT_EQ("Offers service local state was resetted.", Logged(LogLevel::Information).back());
}

// A failing provider does not stop the others from being tried. One error is reported as it is,
// several are wrapped in an AggregateException.
TEST_F(OffersServiceTest, ARemoteResetTriesEveryProviderAndReportsAllErrors) {
    auto a = Provider("A");
    auto b = Provider("B");
    auto c = Provider("C");
    StartOffers({a, b, c});
    auto ok = TryResetRemoteState();
    ASSERT_TRUE(ok.IsCompletedSuccessfully());
    EXPECT_TRUE(ok.Result());
    EXPECT_EQ("Offers service remote state was sucessfully resetted.", Logged(LogLevel::Information).back());

    a->failRemoteReset = std::make_exception_ptr(Platform::InvalidOperationException("a down"));
    auto one = ResetRemoteState();
    EXPECT_EQ("a down", Platform::ErrorMessage(one.Error()));

    // The failure set on A stays in force, so this call meets two errors with the successful B
    // between them.
    c->failRemoteReset = std::make_exception_ptr(Platform::InvalidOperationException("c down"));
    auto both = ResetRemoteState();
    ASSERT_TRUE(both.IsFaulted());
    try {
        // Rethrowing is how the stored error is inspected by type; any other type passes the
        // handler and fails the test.
        std::rethrow_exception(both.Error());
    } catch (const Platform::AggregateException& e) {
        ASSERT_EQ(2u, e.InnerExceptions().size());
        EXPECT_EQ("a down", Platform::ErrorMessage(e.InnerExceptions()[0]));
        EXPECT_EQ("c down", Platform::ErrorMessage(e.InnerExceptions()[1]));
    }
    // Two entries, one for each failed reset so far. The second wraps both provider errors in a
    // single message.
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(2u, errors.size());
    EXPECT_EQ(0u, errors[1].rfind("Failed to reset offers service remote state.\nSystem.AggregateException", 0))
        << errors[1];
    // The Try form turns the same failure into false in a task that completes normally.
    auto failed = TryResetRemoteState();
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(failed.Result());
}

// Damage is contained at two levels: an unparsable file is replaced as a whole, an unreadable
// provider record only by itself.
TEST_F(OffersServiceTest, ADamagedStateFileOrProviderRecordStartsAfresh) {
    WriteStateFile("{not json");
    // The file message is looked for on the console rather than among the service's log entries,
    // so the capture has to exist before the start.
    Platform::ConsoleCapture capture;
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    EXPECT_EQ(1u, capture.Count("Failed to load file 'offers-service.json'. Create new instead."));
    EXPECT_NE(nullptr, provider->record);
    EXPECT_FALSE(Service().IsOfferConsumed("a"));

    Restart();
    // Valid JSON, but the record of P is an array that cannot be read as its record, while the
    // consumed ids are intact.
    WriteStateFile(R"({"ProvidersData":{"P":[1]},"ConsumedOfferIds":["a"]})");
    provider = Provider("P", {"a"});
    StartOffers({provider});
    const auto warnings = Logged(LogLevel::Warning);
    ASSERT_EQ(1u, warnings.size());
    EXPECT_EQ(0u, warnings[0].rfind("P: Stored record is unreadable. Create new instead.", 0)) << warnings[0];
    EXPECT_TRUE(Service().IsOfferConsumed("a")) << "the rest of the file stays";
}

// While synchronisation is not allowed, the handler merges the results it receives and hands over
// the combined difference when it is allowed again.
TEST_F(OffersServiceTest, ADeferredHandlerDeliversOnlyTheNetChangeOnceAllowed) {
    auto provider = Provider("P", {"a"});
    StartOffers({provider});
    std::vector<SyncOffersResultPtr> delivered;
    SyncOffersHandler handler([&](const SyncOffersResultPtr& result) { delivered.push_back(result); }, false);

    // The first result adds b and the second removes it. The two cancel out, so allowing delivery
    // calls nothing.
    provider->nextOffers = {MakeOffer("a"), MakeOffer("b")};
    (void)Service().SyncOffersAsync();
    provider->nextOffers = {MakeOffer("a")};
    (void)Service().SyncOffersAsync();
    handler.SetSyncAllowed(true);
    EXPECT_TRUE(delivered.empty()) << "added and removed again: nothing";

    (void)Service().SyncOffersAsync();
    // The offers have not changed this time, yet the result is delivered: while allowed, results
    // are passed on without filtering.
    ASSERT_EQ(1u, delivered.size()) << "allowed: each result as it comes";

    handler.SetSyncAllowed(false);
    provider->nextOffers = {MakeOffer("c")};
    (void)Service().SyncOffersAsync();
    EXPECT_EQ(1u, delivered.size());
    handler.SetSyncAllowed(true);
    ASSERT_EQ(2u, delivered.size());
    // The held change is measured against the offers last in place, a, and arrives in one delivery
    // when allowed.
    EXPECT_EQ((std::vector<std::string>{"c:Added", "a:Removed"}), Items(*delivered[1]));

    // After Dispose the handler receives nothing more, even though delivery was allowed at that
    // point.
    handler.Dispose();
    (void)Service().SyncOffersAsync();
    EXPECT_EQ(2u, delivered.size());
}

// Uses a capturing builder that keeps the registered steps, so they can be examined without
// running a host.
TEST(OffersServiceModule, EachShorthandAddsAConfigureAndARunStep) {
    using Builder = Vornis::IAppHostBuilder;
    using Add = std::function<Builder&(Builder&)>;
    auto config = std::make_shared<OffersServiceConfig>();
    auto edit = [](OffersServiceConfig&) {};
    // The explicit return type matters: without it the lambda would return the builder by value
    // instead of by reference.
    const Add both = [&](Builder& b) -> Builder& {
        return OffersServiceModuleExtensions::AddOffersService(b, config, edit);
    };
    const Add action = [&](Builder& b) -> Builder& { return OffersServiceModuleExtensions::AddOffersService(b, edit); };
    const Add configuration = [&](Builder& b) -> Builder& {
        return OffersServiceModuleExtensions::AddOffersService(b, config);
    };
    const std::pair<const char*, const Add*> forms[] = {
        {"configuration and action", &both}, {"action", &action}, {"configuration", &configuration}};
    for (const auto& [name, add] : forms) {
        SCOPED_TRACE(name);
        TestSupport::CapturingHostBuilder builder;
        // The address comparison shows that the same builder comes back, so calls can be chained.
        EXPECT_EQ(&builder, &(*add)(builder));
        ASSERT_EQ(1u, builder.modules.size());
        EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules[0].options);
        // Pairs each list of captured steps with the function name expected in its description, so
        // both kinds go through the same checks.
        for (const auto& [steps, function] :
             {std::pair{&builder.configureActions, "ConfigureAsync"}, std::pair{&builder.runActions, "RunAsync"}}) {
            ASSERT_EQ(1u, steps->size());
            EXPECT_EQ("OffersService", (*steps)[0]->ServiceName());
            EXPECT_EQ(Vornis::AppHostLayer::CommonServices, (*steps)[0]->Layer());
            EXPECT_EQ(Vornis::AppHostQueue::Main, (*steps)[0]->Queue());
            EXPECT_EQ(std::string("Wendax.Offers.OffersServiceModule.") + function, (*steps)[0]->ToString());
        }
    }
}

}  // namespace
