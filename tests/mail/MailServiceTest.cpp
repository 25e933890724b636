/*
 * Exercises the mail service from start-up to reset: which step must have run before a call is
 * answered, how letters of several providers are joined, how read and claimed marks are kept, and
 * how synchronisations are delayed, shared and reported. A typical test starts the host with its
 * providers, records the service's events, moves the frame loop by hand, and compares events, task
 * results and log lines. The fake provider finishes inside the call, so its tasks can be checked
 * at once. The local provider needs about 100 ms of frames after a letter is posted, so those
 * tests advance the loop before they look at the letters.
 */
#include "mail/MailService.h"

#include <gtest/gtest.h>

#include <limits>

#include "MailTestSupport.h"
#include "app/CapturingHostBuilder.h"
#include "app/HostRun.h"
#include "mail/JoinedSync.h"
#include "mail/LetterExtensions.h"
#include "mail/MailServiceModule.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/storage/FileSystem.h"

namespace Wendax::Mail {

// Passes a delay in whole milliseconds and a token straight to the service. The tests of shared
// and cancelled waits need both, while the other calls here give no argument or a number of
// seconds.
struct MailServiceTestAccess {
    static Platform::Task<SyncLettersResultPtr> SyncLettersAsync(std::int32_t delay,
                                                                 Platform::CancellationToken token) {
        return MailService::Instance().SyncLettersAsync(delay, std::move(token));
    }
};

}  // namespace Wendax::Mail

namespace {

using namespace Wendax::Mail;
using MailTests::ErrorMessage;
using MailTests::FakeMailProvider;
using MailTests::Ids;
using MailTests::Items;
using MailTests::MakeLetter;
using Wendax::Loggers::LogLevel;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void ResetLocalState() { MailService::Instance().ResetLocalState(); }
Platform::Task<void> ResetRemoteState() { return MailService::Instance().ResetRemoteStateAsync(); }
Platform::Task<bool> TryResetRemoteState() { return MailService::Instance().TryResetRemoteStateAsync(); }
#pragma GCC diagnostic pop

using MailServiceTest = MailTests::MailTest;

TEST_F(MailServiceTest, WithoutProvidersTheServiceRunsDisabled) {
    // An empty provider list is not an error: the service becomes ready but not enabled, and its
    // calls give neutral answers instead of throwing.
    StartMail({});
    EXPECT_EQ((std::vector<std::string>{"No mail providers. Disable service."}), Logged(LogLevel::Warning));
    EXPECT_TRUE(Mail().IsReady());
    EXPECT_FALSE(Mail().IsEnabled());
    EXPECT_FALSE(Mail().IsLetterRead("a"));
    EXPECT_FALSE(Mail().IsLetterClaimed("a"));
    Mail().ReadLetter("a");
    // Both the letters and the result are the shared empty instances, compared by pointer.
    EXPECT_EQ(LettersCollection<ILetter<>>::Empty(), Mail().Letters());
    auto sync = Mail().SyncLettersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(SyncLettersResult::Empty(), sync.Result());
    // The ReadLetter call above must leave no trace on disk either.
    EXPECT_FALSE(Platform::FileSystem::FileExists(StatePath())) << "no state file";
    EXPECT_EQ((std::vector<std::string>{"Service configured.", "Service started."}), Logged(LogLevel::Information));
}

TEST_F(MailServiceTest, SwitchedOffItConfiguresNoProvider) {
    auto provider = std::make_shared<LocalMailProvider>();
    // Switching the service off wins over having a provider, whose own configure step is then not
    // run.
    StartMail({provider}, false);
    EXPECT_FALSE(Mail().IsEnabled());
    EXPECT_FALSE(provider->IsConfigured());
    EXPECT_FALSE(Mail().IsLetterRead("a"));
    EXPECT_EQ(0, Mail().UnreadLettersCount());
}

TEST_F(MailServiceTest, EarlyCallsAndMissingArgumentsAreRefused) {
    // These calls need only the configure step, because the marks come from the stored state.
    // Letters needs the run step too, so its message differs even at this early point.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"IsLetterRead", [] { (void)Mail().IsLetterRead("a"); }},
        {"ReadLetter", [] { Mail().ReadLetter("a"); }},
        {"IsLetterClaimed", [] { (void)Mail().IsLetterClaimed("a"); }},
        {"ClaimLetter", [] { Mail().ClaimLetter("a"); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ("Service is not configured.", ErrorMessage(call));
    }
    EXPECT_EQ("Service is not ready.", ErrorMessage([] { Mail().Letters(); }));

    auto provider = std::make_shared<FakeMailProvider>("P", std::vector<LetterPtr>{MakeLetter("a")});
    MailServiceConfig config;
    config.Providers = {provider};
    // Running the configure step alone leaves the service between its two gates: marks can be
    // asked for, letters cannot.
    auto configure = Mail().ConfigureAsync(config, {});
    ASSERT_TRUE(configure.IsCompletedSuccessfully());
    EXPECT_FALSE(Mail().IsLetterRead("a")) << "configured: the marks answer";
    // The calls that return a task end in Result, so an error carried by the task is thrown here
    // and reaches ErrorMessage just like one thrown directly.
    const std::pair<const char*, std::function<void()>> early[] = {
        {"Letters", [] { Mail().Letters(); }},
        {"UnreadLettersCount", [] { Mail().UnreadLettersCount(); }},
        {"UnclaimedLettersCount", [] { Mail().UnclaimedLettersCount(); }},
        {"SyncLettersAsync", [] { Mail().SyncLettersAsync().Result(); }},
        {"ResetLocalState", [] { ResetLocalState(); }},
        {"ResetRemoteStateAsync", [] { ResetRemoteState().Result(); }},
        {"TryResetRemoteStateAsync", [] { TryResetRemoteState().Result(); }},
    };
    for (const auto& [name, call] : early) {
        SCOPED_TRACE(name);
        EXPECT_EQ("Service is not ready.", ErrorMessage(call));
    }

    // An empty id counts as a missing argument, the same as a null letter. The casts select the
    // overload that takes a letter pointer.
    const std::pair<const char*, std::function<void()>> missing[] = {
        {"id", [] { Mail().ReadLetter(std::string()); }},
        {"id", [] { (void)Mail().IsLetterClaimed(std::string()); }},
        {"letter", [] { Mail().ClaimLetter(static_cast<const ILetter<>*>(nullptr)); }},
        {"letter", [] { (void)Mail().IsLetterRead(static_cast<const ILetter<>*>(nullptr)); }},
    };
    for (const auto& [parameter, call] : missing) {
        SCOPED_TRACE(parameter);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentNullException& e) {
            EXPECT_EQ(parameter, e.ParamName());
        }
    }
}

TEST_F(MailServiceTest, WithOneProviderTheLettersAreItsOwnCollection) {
    auto provider = std::make_shared<FakeMailProvider>("P", std::vector<LetterPtr>{MakeLetter("a")});
    StartMail({provider});
    // The pointers are equal: with a single provider no joined copy is built, so a change made in
    // place to its collection shows through the service.
    EXPECT_EQ(provider->Letters(), Mail().Letters());
}

TEST_F(MailServiceTest, SeveralProvidersJoinInProviderOrderAndShareNoId) {
    auto a = std::make_shared<FakeMailProvider>("A", std::vector<LetterPtr>{MakeLetter("a1"), MakeLetter("a2")});
    auto b = std::make_shared<FakeMailProvider>("B", std::vector<LetterPtr>{MakeLetter("b1")});
    // B is configured first, so b1 leads although A sorts before it; within a provider the letters
    // keep their own order.
    StartMail({b, a});
    EXPECT_EQ((std::vector<std::string>{"b1", "a1", "a2"}), Ids(*Mail().Letters()));
    EXPECT_EQ(3, Mail().UnreadLettersCount());

    Restart();
    // Both providers hold x. The clash comes up when Letters joins the collections, not while the
    // service starts.
    StartMail({std::make_shared<FakeMailProvider>("A", std::vector<LetterPtr>{MakeLetter("x")}),
               std::make_shared<FakeMailProvider>("B", std::vector<LetterPtr>{MakeLetter("x")})});
    EXPECT_THROW(Mail().Letters(), Platform::DuplicateKeyException);
}

TEST_F(MailServiceTest, WithSeveralProvidersTheCompletionCarriesTheDifferenceOfTheJoinedLetters) {
    auto a = std::make_shared<FakeMailProvider>("A", std::vector<LetterPtr>{MakeLetter("a1", "1")});
    auto b = std::make_shared<FakeMailProvider>("B", std::vector<LetterPtr>{MakeLetter("b1")});
    StartMail({a, b});
    // Asking for the letters now makes the service build and cache the joined collection, which
    // gives the pointer comparison at the end something to differ from.
    auto before = Mail().Letters();
    auto events = RecordEvents();
    // A changes the hash of a1 from 1 to 2 and gains a3, but reportUnchanged makes its result deny
    // both. The event can therefore show these changes only if the service compares the joined
    // letters itself.
    a->nextLetters = {MakeLetter("a1", "2"), MakeLetter("a3")};
    a->reportUnchanged = true;
    // An empty list replaces B's letters with none, whereas leaving nextLetters unset would keep
    // them.
    b->nextLetters = std::vector<LetterPtr>{};

    auto sync = Mail().SyncLettersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    // The task strings the provider results together in provider order, so A's denial stands and B
    // adds the removal of b1.
    EXPECT_EQ((std::vector<std::string>{"a1:Unchanged", "a3:Unchanged", "b1:Removed"}), Items(*sync.Result()))
        << "the task gives what the providers reported";
    EXPECT_EQ(1, events->started);
    ASSERT_EQ(1u, events->completed.size());
    // The event compares old and new joined letters instead: a1 has another hash, a3 is new and b1
    // is gone.
    EXPECT_EQ((std::vector<std::string>{"a1:Changed", "a3:Added", "b1:Removed"}), Items(*events->completed[0]));
    EXPECT_NE(before, Mail().Letters()) << "a change drops the joined collection";
    EXPECT_EQ((std::vector<std::string>{"a1", "a3"}), Ids(*Mail().Letters()));
}

TEST_F(MailServiceTest, AProviderThatFailsCountsAsUnchangedAndTheOthersStillRun) {
    auto a = std::make_shared<FakeMailProvider>("A", std::vector<LetterPtr>{MakeLetter("a1")});
    auto b = std::make_shared<FakeMailProvider>("B");
    StartMail({a, b});
    // The error from A is logged under its id and its present letters enter the result as
    // unchanged. The service's task still succeeds, and B is asked as usual.
    a->failNext = std::make_exception_ptr(Platform::InvalidOperationException("down"));
    b->nextLetters = {MakeLetter("b1")};
    auto sync = Mail().SyncLettersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"a1:Unchanged", "b1:Added"}), Items(*sync.Result()));
    EXPECT_EQ(1, b->syncs);
    ASSERT_EQ(1u, Logged(LogLevel::Error).size());
    EXPECT_EQ(0u, Logged(LogLevel::Error)[0].rfind(
                      "A: Failed to synchronize letters.\nSystem.InvalidOperationException: down", 0))
        << Logged(LogLevel::Error)[0];
    EXPECT_FALSE(Mail().IsSyncInProgerss());
}

TEST_F(MailServiceTest, ThreePostsInOneFrameAreOneSynchronisationAFifthOfASecondLater) {
    auto provider = StartLocal();
    auto events = RecordEvents();
    // The first post starts the synchronisation and the other two join it, since no frame runs
    // between them.
    for (const char* id : {"a", "b", "c"}) provider->AddLetter(Model(id));
    EXPECT_EQ(1, events->started);
    EXPECT_TRUE(Mail().IsSyncInProgerss());
    // After 99 ms the synchronisation is still open and after 101 ms it is closed, which brackets
    // a wait of 100 ms.
    Advance(99);
    EXPECT_TRUE(events->completed.empty());
    Advance(2);
    ASSERT_EQ(1u, events->completed.size());
    EXPECT_EQ(1, events->started);
    EXPECT_EQ((std::vector<std::string>{"a:Added", "b:Added", "c:Added"}), Items(*events->completed[0]));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Ids(*Mail().Letters()));
    EXPECT_FALSE(Mail().IsSyncInProgerss());
}

TEST_F(MailServiceTest, ReadingTwiceRaisesTheEventOnceAndTellsTheProviderTwice) {
    auto provider = std::make_shared<FakeMailProvider>("P", std::vector<LetterPtr>{MakeLetter("a"), MakeLetter("b")});
    StartMail({provider});
    auto events = RecordEvents();
    EXPECT_EQ(2, Mail().UnreadLettersCount());
    Mail().ReadLetter("a");
    // The second read goes through the overload that takes a letter. The mark already exists, so
    // the event stays silent, but the provider is told again.
    Mail().ReadLetter(Mail().Letters()->FindLetter("a").get());
    EXPECT_EQ((std::vector<std::string>{"a"}), events->read);
    EXPECT_EQ((std::vector<std::string>{"a", "a"}), provider->readCalls);
    EXPECT_EQ(1, Mail().UnreadLettersCount());
    EXPECT_TRUE(Mail().Letters()->FindLetter("a")->IsRead());

    // The extension ends in the service's own claim path: the event is raised and the provider is
    // told, as with a direct call.
    LetterExtensions::Claim(*Mail().Letters()->FindLetter("b"));
    EXPECT_EQ((std::vector<std::string>{"b"}), events->claimed);
    EXPECT_EQ((std::vector<std::string>{"b"}), provider->claimCalls);
    EXPECT_FALSE(Mail().IsLetterRead("b")) << "claiming does not read";
    // Of a and b only b is claimed, so one letter is left to claim; b is also the one still
    // unread, because the two marks are independent.
    EXPECT_EQ(1, Mail().UnclaimedLettersCount());
}

TEST_F(MailServiceTest, ALetterNoProviderHoldsOrAFailingListenerChangesNothingForTheCaller) {
    auto provider = std::make_shared<FakeMailProvider>("P", std::vector<LetterPtr>{MakeLetter("a")});
    StartMail({provider});
    // An id that no provider holds gives a warning and nothing else: no mark is stored and no
    // provider is told.
    Mail().ReadLetter("x");
    Mail().ClaimLetter("x");
    EXPECT_EQ((std::vector<std::string>{"Failed to read letter x. The letter not found.",
                                        "Failed to claim letter x. The letter not found."}),
              Logged(LogLevel::Warning));
    EXPECT_FALSE(Mail().IsLetterRead("x"));
    EXPECT_TRUE(provider->readCalls.empty());

    // The mark must survive a listener that throws, and the exception must end in the log and not
    // in the caller.
    Mail().LetterRead.SubscribeForever([](const LetterPtr&) { throw Platform::InvalidOperationException("listener"); });
    Mail().ReadLetter("a");
    EXPECT_TRUE(Mail().IsLetterRead("a"));
    EXPECT_EQ((std::vector<std::string>{"System.InvalidOperationException: listener"}), Logged(LogLevel::Error));
}

TEST_F(MailServiceTest, AReadSurvivesAPauseAndARestart) {
    auto provider = StartLocal();
    provider->AddLetter(Model("a"));
    provider->AddLetter(Model("b"));
    // The posts must be synchronised before the read, because reading an id not yet among the
    // letters only logs a warning.
    Advance(100);
    Mail().ReadLetter("a");
    Restart();

    // Restart has paused the application, which puts the state on disk. No letter was claimed, so
    // that id list is still null.
    auto state = Platform::JsonText::Parse(ReadStateFile());
    EXPECT_EQ(Platform::JsonText::Parse(R"(["a"])"), state["ReadLettersIds"]);
    EXPECT_EQ(nullptr, state["ClaimedLetterIds"]);
    const auto& models = state["ProvidersData"]["LocalMailProvider"]["Letters"];
    ASSERT_EQ(2u, models.size());
    // A read is kept twice, in the service's id list and in the provider's own model, and both
    // must agree after the restart.
    EXPECT_EQ(true, models[0]["IsRead"]);
    EXPECT_EQ(false, models[1]["IsRead"]);

    auto again = StartLocal();
    EXPECT_TRUE(Mail().IsLetterRead("a"));
    EXPECT_TRUE(again->FindLetter("a")->IsRead());
    EXPECT_FALSE(again->FindLetter("b")->IsRead());
    EXPECT_EQ(1, Mail().UnreadLettersCount());
}

TEST_F(MailServiceTest, RequestsShareOnePendingSynchronisationAndAShorterDelayBringsItForward) {
    auto provider = std::make_shared<FakeMailProvider>("P");
    StartMail({provider});
    auto events = RecordEvents();
    // The first request would wait five seconds. The second has no delay of its own, joins the
    // pending task and shortens its wait, though not to zero: the change takes effect when the
    // running 100 ms step ends.
    auto delayed = MailServiceTestAccess::SyncLettersAsync(5000, {});
    auto now = Mail().SyncLettersAsync();
    EXPECT_EQ(delayed.State(), now.State()) << "one task";
    Advance(99);
    EXPECT_FALSE(now.IsCompleted());
    Advance(2);
    ASSERT_TRUE(now.IsCompletedSuccessfully());
    // Two requests led to one provider call, one start and one completion.
    EXPECT_EQ(1, provider->syncs);
    EXPECT_EQ(1, events->started);
    EXPECT_EQ(1u, events->completed.size());

    // Frames of a 60th of a second: each step ends on the first frame past its 100 ms.
    Mail().SyncLetters(0.25f);
    // 250 ms is rounded up to three whole steps, so nothing may have started after 299 ms.
    Loop().RunFor(299);
    EXPECT_EQ(1, events->started) << "a quarter of a second waits three steps of 100 ms";
    // Each step may overrun by part of a frame, so the check allows 399 ms in all for three steps
    // of 100 ms.
    Loop().RunFor(100);
    EXPECT_EQ(2, events->started);
    EXPECT_EQ(2, provider->syncs);
}

TEST_F(MailServiceTest, ACancelledWaitEndsWithNoEventAndNoProviderAsked) {
    auto provider = std::make_shared<FakeMailProvider>("P");
    StartMail({provider});
    auto events = RecordEvents();
    Platform::CancellationTokenSource source;
    // Cancelling after 100 ms falls well inside the wait of 1000 ms, and the two frames afterwards
    // give the waiting task a chance to end.
    auto sync = MailServiceTestAccess::SyncLettersAsync(1000, source.Token());
    Advance(100);
    source.Cancel();
    RunFrames(2);
    EXPECT_TRUE(sync.IsCanceled());
    EXPECT_EQ(0, provider->syncs);
    // The start event belongs to the synchronisation and not to the wait before it, so a cancelled
    // wait has no start that would need a completion.
    EXPECT_EQ(0, events->started);
    EXPECT_TRUE(events->completed.empty());
    EXPECT_FALSE(Mail().IsSyncInProgerss());
}

TEST_F(MailServiceTest, AProvidersOwnSynchronisationInsideTheServicesIsOneStartAndOneCompletion) {
    auto provider = StartLocal();
    auto events = RecordEvents();
    // Posting starts the provider's own synchronisation, and with it the service's start event.
    // The service's request then falls inside that one, so the count must stay at one until both
    // are over.
    provider->AddLetter(Model("a"));
    auto sync = Mail().SyncLettersAsync();
    EXPECT_EQ(1, events->started);
    auto result = ResultAfterFrames(sync);
    EXPECT_EQ((std::vector<std::string>{"a:Added"}), Items(*result));
    EXPECT_EQ(1, events->started);
    ASSERT_EQ(1u, events->completed.size());
    EXPECT_EQ(result, events->completed[0]) << "with one provider, its result";
}

TEST_F(MailServiceTest, ASynchronisationWithoutChangesKeepsTheCachedLetters) {
    auto provider = StartLocal();
    provider->AddLetter(Model("a"));
    Advance(100);
    auto letters = Mail().Letters();
    EXPECT_EQ(1, Mail().UnreadLettersCount());
    // No post is waiting, so the local provider finishes inside the call and no frames are needed.
    auto sync = Mail().SyncLettersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_FALSE(sync.Result()->HasChanges());
    EXPECT_EQ((std::vector<std::string>{"a:Unchanged"}), Items(*sync.Result()));
    // Pointer equality shows that a result without changes leaves the collection in place, both in
    // the service and in the provider.
    EXPECT_EQ(letters, Mail().Letters());
    EXPECT_EQ(letters, provider->Letters());
}

TEST_F(MailServiceTest, ResettingTheLocalStateForgetsLettersMarksAndTheFile) {
    auto provider = StartLocal();
    provider->AddLetter(Model("a"));
    Advance(100);
    Mail().ReadLetter("a");
    // The restart puts the state on disk, so that the reset below has a file to delete and marks
    // loaded from it to forget.
    Restart();
    ASSERT_TRUE(Platform::FileSystem::FileExists(StatePath()));
    provider = StartLocal();
    // This pointer is kept across the reset to tell a collection emptied in place from one that
    // was replaced.
    auto letters = Mail().Letters();
    ASSERT_EQ(1u, letters->Count());

    ResetLocalState();
    EXPECT_FALSE(Platform::FileSystem::FileExists(StatePath()));
    EXPECT_EQ(letters, Mail().Letters()) << "the provider's collection, emptied in place";
    EXPECT_EQ(0u, letters->Count());
    EXPECT_FALSE(Mail().IsLetterRead("a"));
    EXPECT_EQ(0, Mail().UnreadLettersCount());
    // Posting the same id again shows that the read mark is gone from the service and from the
    // provider's model; either one left over could make the letter read.
    provider->AddLetter(Model("a"));
    Advance(100);
    EXPECT_FALSE(Mail().Letters()->FindLetter("a")->IsRead());
}

TEST_F(MailServiceTest, ARemoteResetTriesEveryProviderAndReportsAllErrors) {
    auto a = std::make_shared<FakeMailProvider>("A");
    auto b = std::make_shared<FakeMailProvider>("B");
    auto c = std::make_shared<FakeMailProvider>("C");
    StartMail({a, b, c});
    auto ok = TryResetRemoteState();
    ASSERT_TRUE(ok.IsCompletedSuccessfully());
    EXPECT_TRUE(ok.Result());

    a->failRemoteReset = std::make_exception_ptr(Platform::InvalidOperationException("a down"));
    // A single error reaches the caller as it is, without an aggregate around it.
    auto one = ResetRemoteState();
    EXPECT_EQ("a down", Platform::ErrorMessage(one.Error()));

    // The fake does not clear its reset error, so A fails again. With C failing too there are two
    // errors, and they are gathered in provider order.
    c->failRemoteReset = std::make_exception_ptr(Platform::InvalidOperationException("c down"));
    auto both = ResetRemoteState();
    ASSERT_TRUE(both.IsFaulted());
    try {
        std::rethrow_exception(both.Error());
    } catch (const Platform::AggregateException& e) {
        ASSERT_EQ(2u, e.InnerExceptions().size());
        EXPECT_EQ("a down", Platform::ErrorMessage(e.InnerExceptions()[0]));
        EXPECT_EQ("c down", Platform::ErrorMessage(e.InnerExceptions()[1]));
    }
    // The Try form turns the same failures into a false result on a task that succeeds.
    auto failed = TryResetRemoteState();
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(failed.Result());
}

TEST_F(MailServiceTest, AProviderWhoseStartListenerFailsReleasesItsHoldAndCompletes) {
    auto provider = StartLocal();
    auto events = RecordEvents();
    // The subscription is held in a variable so that it can be dropped later in the test, after
    // which the provider must work normally again.
    auto failing = provider->SyncLettersStarted().Subscribe(
        [](IMailProvider&) { throw Platform::InvalidOperationException("listener"); });
    std::vector<SyncLettersResultPtr> completions;
    auto completed = provider->SyncLettersCompleted().Subscribe(
        [&](IMailProvider&, const SyncLettersResultPtr& result) { completions.push_back(result); });

    // The listener throws while the provider announces its start. The provider's task carries that
    // error, yet a completion without changes is still raised, so the service's start does not
    // stay open.
    auto sync = provider->SyncLettersAsync({});
    ASSERT_TRUE(sync.IsFaulted());
    EXPECT_EQ("listener", Platform::ErrorMessage(sync.Error()));
    ASSERT_EQ(1u, completions.size());
    EXPECT_FALSE(completions[0]->HasChanges());
    EXPECT_EQ(1, events->started);
    EXPECT_EQ(1u, events->completed.size()) << "the service's start is paired";
    EXPECT_FALSE(Mail().IsSyncInProgerss());

    failing.Reset();
    // A post after the failure must synchronise as usual, which it could not do if the failed
    // attempt still counted as running.
    provider->AddLetter(Model("a"));
    Advance(100);
    EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*Mail().Letters())) << "no sync left in progress";
}

TEST_F(MailServiceTest, AProviderSynchronisationBeforeTheRunStepRaisesNothingAndLeavesNoneInProgress) {
    auto provider = std::make_shared<LocalMailProvider>();
    MailServiceConfig config;
    config.Providers = {provider};
    config.Loggers = {_log};
    // Only the configure step runs, so the provider is usable while the service is not yet ready.
    auto configure = Mail().ConfigureAsync(config, {});
    ASSERT_TRUE(configure.IsCompletedSuccessfully());
    auto events = RecordEvents();

    // The service refuses the provider's start because it is not ready, and the refusal comes back
    // through the provider's task.
    auto early = provider->SyncLettersAsync({});
    ASSERT_TRUE(early.IsFaulted());
    EXPECT_EQ("Service is not ready.", Platform::ErrorMessage(early.Error()));
    provider->AddLetter(Model("a"));
    Advance(100);
    EXPECT_EQ(0, events->started);
    EXPECT_TRUE(events->completed.empty());
    EXPECT_FALSE(Mail().IsSyncInProgerss());

    // With the run step done, the letter posted too early is not lost: the first synchronisation
    // of the service reports it as added.
    auto run = Mail().RunAsync(nullptr, {});
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    auto sync = Mail().SyncLettersAsync();
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"a:Added"}), Items(*sync.Result()));
    EXPECT_EQ(1, events->started);
    EXPECT_EQ(1u, events->completed.size());
}

TEST(MailServiceDelays, SecondsBecomeWholeMillisecondsInFloat) {
    struct Case {
        float seconds;
        std::int32_t milliseconds;
    };
    // The product is formed in float and the fraction cut off: 0.7f lies just under 0.7, but times
    // 1000 it rounds to exactly 700, where double would give 699. 0.0009f gives 0.9 and so 0.
    // Negative values and NaN become 0, and values too large stop at the 32-bit maximum. In the
    // last case floats near 2147483500 lie 128 apart, and the nearest is 2147483520.
    const Case cases[] = {
        {0.1f, 100},
        {0.7f, 700},
        {0.25f, 250},
        {0.0f, 0},
        {-3.0f, 0},
        {0.0009f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e10f, 2147483647},
        {std::numeric_limits<float>::infinity(), 2147483647},
        {2147483.5f, 2147483520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(c.milliseconds, JoinedSync<int>::ToMilliseconds(c.seconds));
    }
}

TEST(MailServiceModule, EachShorthandAddsAConfigureAndARunStep) {
    using Builder = Vornis::IAppHostBuilder;
    using Add = std::function<Builder&(Builder&)>;
    auto config = std::make_shared<MailServiceConfig>();
    auto edit = [](MailServiceConfig&) {};
    // The return type is spelled out because a lambda would otherwise return the builder by value,
    // and the interface cannot be copied.
    const Add both = [&](Builder& b) -> Builder& {
        return MailServiceModuleExtensions::AddMailService(b, config, edit);
    };
    const Add action = [&](Builder& b) -> Builder& { return MailServiceModuleExtensions::AddMailService(b, edit); };
    const Add configuration = [&](Builder& b) -> Builder& {
        return MailServiceModuleExtensions::AddMailService(b, config);
    };
    const std::pair<const char*, const Add*> forms[] = {
        {"configuration and action", &both}, {"action", &action}, {"configuration", &configuration}};
    for (const auto& [name, add] : forms) {
        SCOPED_TRACE(name);
        TestSupport::CapturingHostBuilder builder;
        // The same builder must come back so that calls can be chained.
        EXPECT_EQ(&builder, &(*add)(builder));
        ASSERT_EQ(1u, builder.modules.size());
        EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules[0].options);
        // Both step lists get the same checks; only the function name at the end of the step's
        // text differs.
        for (const auto& [steps, function] :
             {std::pair{&builder.configureActions, "ConfigureAsync"}, std::pair{&builder.runActions, "RunAsync"}}) {
            ASSERT_EQ(1u, steps->size());
            EXPECT_EQ("MailService", (*steps)[0]->ServiceName());
            EXPECT_EQ(Vornis::AppHostLayer::CommonServices, (*steps)[0]->Layer());
            EXPECT_EQ(Vornis::AppHostQueue::Main, (*steps)[0]->Queue());
            EXPECT_EQ(std::string("Wendax.Mail.MailServiceModule.") + function, (*steps)[0]->ToString());
        }
    }
}

TEST_F(MailServiceTest, TheModulesOwnConfigurationIsEditedByItsAction) {
    auto provider = std::make_shared<LocalMailProvider>();
    auto config = std::make_shared<MailServiceConfig>();
    config->Providers = {provider};
    TestSupport::RunHostToEnd([&](Vornis::IAppHostBuilder& builder) {
        // The action edits the very configuration passed in, before the service is configured: the
        // logger it adds already receives the first message.
        MailServiceModuleExtensions::AddMailService(builder, config,
                                                    [&](MailServiceConfig& edited) { edited.Loggers.push_back(_log); });
    });
    EXPECT_TRUE(Mail().IsEnabled());
    EXPECT_TRUE(provider->IsConfigured());
    EXPECT_EQ((std::vector<std::string>{"Service configured.", "Service started."}), Logged(LogLevel::Information));
}

}  // namespace
