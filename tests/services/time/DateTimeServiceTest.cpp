/*
 * Tests the runtime clock with scripted providers: the deviation it stores, its events, start-up,
 * shared synchronisation, retries, pause and resume. A test adds providers, makes or starts a
 * service, then drives the loop by frames or milliseconds; held answers wait for Release.
 * Providers and start timeout have to be set before the service is made. The verified state and
 * the deviation are separate: a failure or pause drops the first and keeps the second, so UtcNow
 * stays corrected while IsSynchronized is false.
 */
#include "services/time/DateTimeService_Runtime.h"

#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "platform/device/Network.h"

namespace {

using ClockTests::Answer;
using ClockTests::ClockTest;
using ClockTests::FakeProvider;
using Platform::DateTime;
using Platform::TimeSpan;
using Wendax::Loggers::LogLevel;

const std::string ProviderName = "ClockTests.FakeProvider";
// Logged once for each retry that is planned, so its count equals the number of failed attempts.
const std::string Scheduled = "Schedule sync retry attempts.";

class DateTimeServiceTest : public ClockTest {
protected:
    // The service asks providers in the order they are added here. The returned pointer lets a
    // test count calls, change the script or release a held answer.
    std::shared_ptr<FakeProvider> AddProvider(std::vector<Answer> script) {
        auto provider = std::make_shared<FakeProvider>(std::move(script));
        providers.push_back(provider);
        return provider;
    }
    // The service is ready on return even when the first answer is held; the worker started by
    // start-up is then still running.
    std::shared_ptr<Wendax::Timing::DateTimeService_Runtime> StartService() {
        auto service = MakeService(providers);
        Start(*service);
        return service;
    }
    /// Records every event as text: "started", "completed:true", "state:false", "changed:true".
    void Record(Wendax::Timing::IDateTimeService& service) {
        // Earlier events are not recorded. Call this before Start to include the first
        // synchronisation, or after it to leave that one out.
        service.SyncStarted().SubscribeForever([this] { events.push_back("started"); });
        service.SyncCompleted().SubscribeForever([this](bool ok) { events.push_back(std::string("completed:") + (ok ? "true" : "false")); });
        service.SyncStateChanged().SubscribeForever([this](DateTime, bool verified) {
            events.push_back(std::string("state:") + (verified ? "true" : "false"));
        });
        service.DateTimeChanged().SubscribeForever([this](DateTime, bool verified) {
            events.push_back(std::string("changed:") + (verified ? "true" : "false"));
        });
    }

    std::vector<std::shared_ptr<Wendax::Timing::IDateTimeProvider>> providers;
    std::vector<std::string> events;
};

TEST_F(DateTimeServiceTest, DeviationIsStoredOnlyBeyondOneMinute) {
    struct Case {
        double offsetSeconds;
        bool stored;
    };
    // The limit is exclusive and works in both directions: 60 seconds is ignored, 61 and -61 are
    // stored. A stored deviation keeps its fraction, as 3600.5 shows.
    const Case cases[] = {{59, false}, {60, false}, {61, true}, {-59, false}, {-61, true}, {0, false}, {3600.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offsetSeconds);
        providers.clear();
        AddProvider({Answer::AtSeconds(c.offsetSeconds)});
        auto service = StartService();
        // An answer within the limit still verifies the clock; it just leaves the device time
        // uncorrected.
        EXPECT_TRUE(service->IsSynchronized());
        auto expected = c.stored ? TimeSpan::FromSeconds(c.offsetSeconds) : TimeSpan::Zero();
        EXPECT_EQ(expected, service->UtcNow() - DeviceNow());
    }
}

TEST_F(DateTimeServiceTest, FirstSynchronisationRaisesItsEventsInOrderAndLogs) {
    AddProvider({Answer::AtSeconds(90)});
    auto service = MakeService(providers);
    Record(*service);
    Start(*service);
    // The deviation of 90 seconds is above the limit, so DateTimeChanged follows the state change.
    // It comes last.
    EXPECT_EQ((std::vector<std::string>{"started", "completed:true", "state:true", "changed:true"}), events);
    EXPECT_TRUE(logger->Contains(LogLevel::Information, "Synchronization started."));
    EXPECT_TRUE(logger->Contains(LogLevel::Information,
                                 "Synchronization successfully completed (Deviation = 00:01:30, IsSynchronized = True)."));
}

TEST_F(DateTimeServiceTest, DateTimeChangedOnlyWhenTheDeviationMovesByWholeSeconds) {
    struct Case {
        double first, second;
        bool raised;
    };
    // Deviations are compared after cutting the fraction towards zero. 90.4 and 90.9 both give 90,
    // so nothing is raised, while 90.9 to 91.0 goes from 90 to 91. For -90.9 to -91.0 the values
    // are -90 and -91; rounding down would make them equal. An answer of 30 is within the
    // one-minute limit and stored as zero, so 90 to 30 means 90 to 0.
    const Case cases[] = {
        {90.4, 90.9, false}, {90.9, 91.0, true}, {-90.9, -91.0, true}, {0, 0, false}, {90, 30, true}, {30, 90, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " -> " + std::to_string(c.second));
        providers.clear();
        AddProvider({Answer::AtSeconds(c.first), Answer::AtSeconds(c.second)});
        auto service = StartService();
        int changed = 0;
        // Subscribed after start-up, so the first answer's own change is not counted.
        auto counting = service->DateTimeChanged().Subscribe([&](DateTime, bool) { ++changed; });
        auto sync = service->SynchronizeAsync();
        ASSERT_TRUE(sync.IsCompletedSuccessfully());
        EXPECT_EQ(c.raised ? 1 : 0, changed);
    }
}

TEST_F(DateTimeServiceTest, FailingAfterVerifiedDropsTheStateButKeepsTheDeviation) {
    AddProvider({Answer::AtSeconds(120), Answer::Error()});
    auto service = StartService();
    Record(*service);
    DateTime stateTime;
    auto state = service->SyncStateChanged().Subscribe([&](DateTime time, bool) { stateTime = time; });
    auto sync = service->SynchronizeAsync();
    // A synchronisation without an answer is not an error for the caller: the task completes
    // normally and the failure shows in the event, the state and the log.
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsSynchronized());
    // There is no "changed" entry, because the deviation of 120 seconds stays in use.
    EXPECT_EQ((std::vector<std::string>{"started", "completed:false", "state:false"}), events);
    EXPECT_EQ(DeviceNow() + TimeSpan::FromSeconds(120), service->UtcNow());
    // The event carries the corrected service time, not the device time.
    EXPECT_EQ(service->UtcNow(), stateTime);
    EXPECT_TRUE(logger->Contains(LogLevel::Warning, "Synchronization failed. No responce from date/time providers."));
}

TEST_F(DateTimeServiceTest, ProvidersWithoutATimeAreLoggedAndTheNextIsAsked) {
    // A zero answer counts as no time received, which has its own message. A provider that throws
    // is logged as a warning with the exception text instead.
    auto empty = AddProvider({Answer::Zero()});
    auto failing = AddProvider({Answer::Error()});
    auto answering = AddProvider({Answer::AtSeconds(300)});
    auto service = StartService();
    EXPECT_TRUE(service->IsSynchronized());
    EXPECT_EQ(DeviceNow() + TimeSpan::FromSeconds(300), service->UtcNow());
    EXPECT_EQ(1, empty->Calls());
    EXPECT_EQ(1, answering->Calls());
    EXPECT_EQ(1u, logger->Count("No date/time received from provider " + ProviderName));
    EXPECT_TRUE(logger->Contains(LogLevel::Warning, "Failed to receive date/time from provider " + ProviderName +
                                                        "\nSystem.InvalidOperationException: provider down"));
}

TEST_F(DateTimeServiceTest, ProviderCancellationCancelsTheSynchronisation) {
    auto held = AddProvider({Answer::AtSeconds(0).Held()});
    auto later = AddProvider({Answer::AtSeconds(0)});
    auto service = StartService();
    Record(*service);
    // The pause cancels the worker's token, and the held provider answers that with a
    // cancellation.
    Loop().SetApplicationPaused(true);
    RunFrames(2);
    // Cancellation is not treated as a failed provider, so the next one is not asked.
    EXPECT_EQ(0, later->Calls());
    EXPECT_FALSE(service->IsSynchronized());
    // "started" came before Record, and a cancelled worker raises no completion. The state was not
    // verified before, so the pause has no change to report either.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(0u, logger->Count(Scheduled));
}

TEST_F(DateTimeServiceTest, StartUpWaitsAtMostTheTimeoutForTheFirstAnswer) {
    auto provider = AddProvider({Answer::AtSeconds(0).Held()});
    auto service = MakeService(providers);
    auto run = service->RunAsync(config, Platform::CancellationToken::None());
    // The two steps bracket the start timeout: start-up still waits after 150 ms and has ended by
    // 220 ms.
    Loop().RunFor(150);
    EXPECT_FALSE(run.IsCompleted());
    Loop().RunFor(70);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsReady());
    // Running out of time is no failure: the service becomes ready but stays unverified.
    EXPECT_FALSE(service->IsSynchronized());
    // The timeout ends just the wait. The worker is still there to take this late answer.
    provider->Release();
    RunFrames(2);
    EXPECT_TRUE(service->IsSynchronized());
}

TEST_F(DateTimeServiceTest, ZeroStartTimeoutIsReadyAtOnceAndSynchronisesInTheBackground) {
    auto provider = AddProvider({Answer::AtSeconds(0).Held()});
    config.SyncOnStartTimeout = TimeSpan::Zero();
    auto service = MakeService(providers);
    auto run = service->RunAsync(config, Platform::CancellationToken::None());
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsReady());
    // The provider has already been asked, so a zero timeout skips the wait and not the
    // synchronisation.
    EXPECT_EQ(1, provider->Calls());
    provider->Release();
    RunFrames(2);
    EXPECT_TRUE(service->IsSynchronized());
}

TEST_F(DateTimeServiceTest, HostCancellationEndsAWaitingStartUp) {
    AddProvider({Answer::AtSeconds(0).Held()});
    auto service = MakeService(providers);
    Platform::CancellationTokenSource host;
    auto run = service->RunAsync(config, host.Token());
    // Unlike the timeout, cancelling the host ends the run as cancelled and leaves the service not
    // ready.
    host.Cancel();
    RunFrames(2);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_FALSE(service->IsReady());
}

TEST_F(DateTimeServiceTest, ConcurrentCallersJoinOneWorker) {
    auto provider = AddProvider({Answer::AtSeconds(0).Held()});
    auto service = StartService();
    // Start-up's own worker is still waiting for the held answer. Both calls join it, which is why
    // the provider sees one call throughout.
    auto first = service->SynchronizeAsync();
    auto second = service->SynchronizeAsync();
    EXPECT_EQ(1, provider->Calls());
    EXPECT_FALSE(first.IsCompleted());
    provider->Release();
    RunFrames(2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(1, provider->Calls());
}

TEST_F(DateTimeServiceTest, CancellingACallerStopsOnlyItsWait) {
    auto provider = AddProvider({Answer::AtSeconds(0).Held()});
    config.SyncOnStartTimeout = TimeSpan::Zero();
    auto service = StartService();
    Platform::CancellationTokenSource caller;
    auto sync = service->SynchronizeAsync(caller.Token());
    caller.Cancel();
    RunFrames(1);
    EXPECT_TRUE(sync.IsCanceled());
    // The provider holds the worker's token, which a single caller's token does not cancel; other
    // callers may be waiting on the same worker.
    EXPECT_FALSE(provider->LastToken().IsCancellationRequested());
    provider->Release();
    RunFrames(2);
    EXPECT_TRUE(service->IsSynchronized());
}

TEST_F(DateTimeServiceTest, NotReadyAndNoProvidersAreRefused) {
    AddProvider({Answer::AtSeconds(0)});
    auto service = MakeService(providers);
    // SynchronizeAsync throws directly from the call, while GetVerifiedDateTimeAsync below reports
    // the same error through a faulted task. Callers have to handle each in its own way.
    try {
        (void)service->SynchronizeAsync();
        FAIL() << "no error";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ("Service not ready.", error.Message());
    }
    auto verified = service->GetVerifiedDateTimeAsync(true);
    ASSERT_TRUE(verified.IsFaulted());
    EXPECT_EQ("Service not ready.", Platform::ErrorMessage(verified.Error()));

    Wendax::Timing::DateTimeServiceConfig empty;
    Wendax::Timing::DateTimeService_Runtime unconfigured;
    try {
        // An empty provider list is refused at configuration, before any run.
        unconfigured.Configure(empty);
        FAIL() << "no error";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ("Providers required.", error.Message());
    }
}

TEST_F(DateTimeServiceTest, VerifiedTimeIsGivenOnlyWhenSynchronised) {
    auto provider = AddProvider({Answer::Error(), Answer::AtSeconds(100)});
    auto service = StartService();
    auto plain = service->GetVerifiedDateTimeAsync();
    ASSERT_TRUE(plain.IsCompletedSuccessfully());
    EXPECT_FALSE(plain.Result().has_value());
    // Without the flag no synchronisation is started: the one call is from start-up.
    EXPECT_EQ(1, provider->Calls());

    // The flag allows a synchronisation when the clock is unverified. This one uses the second
    // answer and succeeds.
    auto forced = service->GetVerifiedDateTimeAsync(true);
    ASSERT_TRUE(forced.IsCompletedSuccessfully());
    EXPECT_EQ(DeviceNow() + TimeSpan::FromSeconds(100), forced.Result());
    auto again = service->GetVerifiedDateTimeAsync(true);
    // Once the clock is verified, the flag causes no further request.
    EXPECT_EQ(2, provider->Calls());
    EXPECT_TRUE(again.Result().has_value());
}

TEST_F(DateTimeServiceTest, RetriesEveryFiveSecondsWhileNoProviderAnswers) {
    auto provider = AddProvider({Answer::Error()});
    auto service = StartService();
    EXPECT_EQ(1u, logger->Count(Scheduled));
    // The 4990 ms stop just short of the five-second retry, and the next 20 ms carry the loop past
    // it.
    Loop().RunFor(4990);
    EXPECT_EQ(1, provider->Calls());
    Loop().RunFor(20);
    EXPECT_EQ(2, provider->Calls());
    EXPECT_EQ(2u, logger->Count(Scheduled));
    // Each failure plans the next attempt, so the third call falls in the five seconds after the
    // second.
    Loop().RunFor(5000);
    EXPECT_EQ(3, provider->Calls());

    // The fourth attempt succeeds, which ends the retries.
    provider->SetScript({Answer::AtSeconds(0)});
    Loop().RunFor(5000);
    EXPECT_EQ(4, provider->Calls());
    EXPECT_TRUE(service->IsSynchronized());
    EXPECT_EQ(1u, logger->Count("Unschedule sync retry attempts."));
    Loop().RunFor(60000);
    EXPECT_EQ(4, provider->Calls());
    // Three failures planned three retries; a further minute adds neither a call nor a plan.
    EXPECT_EQ(3u, logger->Count(Scheduled));
}

TEST_F(DateTimeServiceTest, RetryWaitsForTheNetworkToComeBack) {
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    auto provider = AddProvider({Answer::Error(), Answer::AtSeconds(0)});
    auto service = StartService();
    // Thirty seconds cover six retry periods, yet the provider has just the call from start-up,
    // because attempts wait while the network is unreachable.
    Loop().RunFor(30000);
    EXPECT_EQ(1, provider->Calls());
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The waiting retry goes out within 200 ms of the network's return instead of after another
    // full period. A carrier connection is enough.
    Loop().RunFor(200);
    EXPECT_EQ(2, provider->Calls());
    EXPECT_TRUE(service->IsSynchronized());
}

TEST_F(DateTimeServiceTest, PauseDropsTheVerifiedStateAndResumeSynchronisesAgain) {
    // The second answer is held so that the moment between resume and the new result can be
    // checked.
    auto provider = AddProvider({Answer::AtSeconds(90), Answer::AtSeconds(90).Held()});
    auto service = StartService();
    Record(*service);
    Loop().SetApplicationPaused(true);
    EXPECT_FALSE(service->IsSynchronized());
    // Pausing raises only the state change; the deviation is kept, so DateTimeChanged stays
    // silent.
    EXPECT_EQ((std::vector<std::string>{"state:false"}), events);
    EXPECT_EQ(DeviceNow() + TimeSpan::FromSeconds(90), service->UtcNow());
    EXPECT_TRUE(logger->Contains(LogLevel::Debug, "Handle app pause."));

    Loop().SetApplicationPaused(false);
    EXPECT_TRUE(logger->Contains(LogLevel::Debug, "Handle app resume."));
    // Resume asks the provider within the call itself, before any frame runs.
    EXPECT_EQ(2, provider->Calls());
    provider->Release();
    RunFrames(2);
    EXPECT_TRUE(service->IsSynchronized());
    // The new answer gives the same 90 seconds, so no "changed" entry follows the state change.
    EXPECT_EQ((std::vector<std::string>{"state:false", "started", "completed:true", "state:true"}), events);
}

TEST_F(DateTimeServiceTest, PauseCancelsTheRunningSynchronisation) {
    auto provider = AddProvider({Answer::AtSeconds(0), Answer::AtSeconds(0).Held()});
    auto service = StartService();
    auto sync = service->SynchronizeAsync();
    Loop().SetApplicationPaused(true);
    // The token is cancelled during the pause call, but the waiting task ends only as frames run.
    EXPECT_TRUE(provider->LastToken().IsCancellationRequested());
    RunFrames(2);
    EXPECT_TRUE(sync.IsCanceled());
    EXPECT_FALSE(service->IsSynchronized());
}

TEST_F(DateTimeServiceTest, ResumeJoiningACancelledWorkerStartsAFreshOneWhenItEnds) {
    auto provider = AddProvider({Answer::AtSeconds(0), Answer::AtSeconds(0).Held(), Answer::AtSeconds(0)});
    auto service = StartService();
    (void)service->SynchronizeAsync();
    // Both in one frame: the worker of the cancelled session has not ended when resume comes.
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    // Resume finds the cancelled worker still in place and joins it, so no third request exists
    // yet.
    EXPECT_EQ(2, provider->Calls());
    RunFrames(2);
    EXPECT_EQ(3, provider->Calls());
    // The fresh worker starts after the old one has ended, so two requests are never open at once.
    EXPECT_EQ(1, provider->MaxActive());
    EXPECT_TRUE(service->IsSynchronized());
}

TEST_F(DateTimeServiceTest, ReplyUnderWayWhenPausedStillCounts) {
    // Held(false) lets the reply arrive although its token was cancelled, unlike the plain Held()
    // of the previous test.
    auto provider = AddProvider({Answer::AtSeconds(0), Answer::AtSeconds(200).Held(false), Answer::AtSeconds(0)});
    auto service = StartService();
    (void)service->SynchronizeAsync();
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    provider->Release();
    RunFrames(3);
    EXPECT_TRUE(service->IsSynchronized());
    EXPECT_EQ(DeviceNow() + TimeSpan::FromSeconds(200), service->UtcNow());
    // The late reply satisfies the resumed session, so the third answer is not requested.
    EXPECT_EQ(2, provider->Calls());
}

TEST_F(DateTimeServiceTest, HandlerErrorEndsTheWorkerAfterTheStepsDone) {
    AddProvider({Answer::AtSeconds(0)});
    auto service = StartService();
    // The pause drops the verified state, so the next success would normally raise
    // SyncStateChanged, and its absence below has a meaning.
    Loop().SetApplicationPaused(true);
    // SyncCompleted is raised before SyncStateChanged, so an exception here keeps the later event
    // from going out.
    auto broken = service->SyncCompleted().Subscribe([](bool) { throw Platform::InvalidOperationException("handler broke"); });
    int stateChanges = 0;
    auto counting = service->SyncStateChanged().Subscribe([&](DateTime, bool) { ++stateChanges; });
    auto sync = service->SynchronizeAsync();
    ASSERT_TRUE(sync.IsFaulted());
    EXPECT_EQ("handler broke", Platform::ErrorMessage(sync.Error()));
    // The verified state is set before the handlers run and is not rolled back when one throws.
    EXPECT_TRUE(service->IsSynchronized());
    EXPECT_EQ(0, stateChanges);
}

}  // namespace
