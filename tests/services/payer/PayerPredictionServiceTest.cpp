/*
 * Checks how the payer prediction service runs a synchronisation, stores its outcome and derives
 * the user tier from it. A scripted predictor holds each prediction open until the test answers,
 * fails or cancels it; a frame then lets the service finish. The resolver returns the number of
 * predictions in the record, so the expected tier can be counted by hand. StartService wires both
 * into a host, and the tests then read the service, the stored text, the log and the event
 * counters.
 */
#include "services/payer/PayerPredictionService.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>

#include "app/HostRun.h"
#include "app/storage/StorageService.h"
#include "framework/RecordingLogger.h"
#include "platform/core/Errors.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/payer/PayerPredictionServiceModule.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using namespace Wendax::PayerPrediction;
using Wendax::Loggers::LogLevel;

/// Answers each prediction when the test says.
class ScriptedPredictor : public IPayerPredictor {
public:
    Platform::Task<PayerPredictionResult> PredictAsync(Platform::CancellationToken) override {
        ++calls;
        // A completion source finishes once, so each call needs a fresh one. An answer given
        // before the call would go to the source replaced here and be lost.
        pending = Platform::TaskCompletionSource<PayerPredictionResult>();
        return pending.GetTask();
    }
    void Answer(PayerPredictionResult result) { pending.TrySetResult(std::move(result)); }
    void Fail(const char* message) { pending.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException(message))); }

    int calls = 0;
    Platform::TaskCompletionSource<PayerPredictionResult> pending;
};

class PayerPredictionServiceTest : public TestSupport::FrameLoopTest {
protected:
    PayerPredictionService& Service() { return PayerPredictionService::Instance(); }
    /// A host with the service's module, configured with the scripted predictor, the resolver
    /// (the predictions made, unless one is given) and the logger, then `adjust`; run to its end.
    void StartService(const std::function<void(PayerPredictionServiceConfig&)>& adjust = {}) {
        // Subscribed before the host runs, so a change event raised during the start would be
        // counted too; the member keeps the subscription for the whole test.
        _tierChanged = Service().UserTierChanged.Subscribe([this] { ++tierChanges; });
        _host = TestSupport::RunHostToEnd([&](Vornis::IAppHostBuilder& builder) {
            PayerPredictionServiceModuleExtensions::AddPayerPredictionService(builder, [&](PayerPredictionServiceConfig& config) {
                config.Predictor = _predictor;
                config.UserTierResolver = [this](const IPayerPredictionData* data) -> std::optional<std::int32_t> {
                    // Counted first, so a call that throws is counted as well.
                    ++resolves;
                    if (resolverThrows) throw std::runtime_error("no tiers today");
                    // No record gives no answer, which is different from tier 0.
                    if (!data) return std::nullopt;
                    return data->PredictionsCount();
                };
                config.Loggers = {_logger};
                if (adjust) adjust(config);
            });
        });
    }
    // Matches the whole message; entries with a variable ending are compared by their beginning in
    // the tests that expect them.
    bool Logged(LogLevel level, const std::string& message) const {
        for (const auto& line : _logger->lines)
            if (line.level == level && line.message == message) return true;
        return false;
    }
    std::string Stored() const { return Platform::PlayerPrefs::GetString(PayerPredictionService::LocalDataKey); }

    TestSupport::TempDataFolder _data;
    std::shared_ptr<ScriptedPredictor> _predictor = std::make_shared<ScriptedPredictor>();
    std::shared_ptr<TestSupport::RecordingLogger> _logger = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Vornis::IAppHost> _host;
    Platform::Subscription _tierChanged;
    int resolves = 0;
    bool resolverThrows = false;
    int tierChanges = 0;
};

TEST_F(PayerPredictionServiceTest, AnEnabledServiceNeedsAPredictorAndAResolver) {
    struct Case {
        const char* name;
        std::function<void(PayerPredictionServiceConfig&)> config;
        std::string parameter;
    };
    // Each row leaves out one of the two required parts, and the exception must name that part.
    const Case cases[] = {
        {"no predictor", [](PayerPredictionServiceConfig& config) { config.UserTierResolver = [](auto*) { return 1; }; },
         "Predictor"},
        {"no resolver", [](PayerPredictionServiceConfig& config) { config.Predictor = std::make_shared<ScriptedPredictor>(); },
         "UserTierResolver"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PayerPredictionServiceConfig config;
        c.config(config);
        try {
            Service().Configure(*Vornis::AppHost::CreateDefault()->Build(), config);
            ADD_FAILURE() << "configured";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(c.parameter, error.ParamName());
        }
    }
    PayerPredictionServiceConfig disabled;
    // Neither part is set here, yet a disabled service accepts the configuration and holds no
    // record.
    disabled.Enabled = false;
    Service().Configure(*Vornis::AppHost::CreateDefault()->Build(), disabled);
    EXPECT_FALSE(Service().IsEnabled());
    EXPECT_EQ(nullptr, Service().Data());
}

TEST_F(PayerPredictionServiceTest, SynchronisingNeedsAReadyEnabledService) {
    // The exception must leave the call itself: the returned task is discarded, so an error kept
    // inside it would go unnoticed. The inner catch checks the text and throws again for the outer
    // check of the type.
    EXPECT_THROW(
        {
            try {
                (void)Service().SyncUserDataAsync({});
            } catch (const Platform::InvalidOperationException& error) {
                EXPECT_STREQ("Service not ready.", error.what());
                throw;
            }
        },
        Platform::InvalidOperationException);
    StartService([](PayerPredictionServiceConfig& config) { config.Enabled = false; });
    // Ready and enabled are separate: a disabled service finishes its start, and the same call
    // then fails for the other reason.
    EXPECT_TRUE(Service().IsReady());
    try {
        (void)Service().SyncUserDataAsync({});
        ADD_FAILURE() << "started";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ("Service not enabled.", error.what());
    }
    Service().Reset();
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(PayerPredictionService::LocalDataKey)) << "a disabled service keeps no record";
}

TEST_F(PayerPredictionServiceTest, ASuccessfulPredictionIsStoredAndResolvesTheTier) {
    StartService();
    EXPECT_EQ(0, Service().UserTier());
    std::vector<std::string> trace;
    auto started = Service().PredictionStarted.Subscribe([&](const std::any& data) {
        // any_cast needs the exact type that was put in, so the calls below pass std::string and
        // not a literal.
        trace.push_back("started " + std::any_cast<std::string>(data));
    });
    auto completed = Service().PredictionCompleted.Subscribe([&](const PayerPredictionResult& result, const std::any& data) {
        trace.push_back("completed " + std::any_cast<std::string>(data) + " " + std::to_string(result.Success()));
    });
    auto first = Service().SyncUserDataAsync(std::string("first"));
    // Joins the running synchronisation: the predictor is not asked again, and the data passed
    // here appears in neither event.
    auto second = Service().SyncUserDataAsync(std::string("second"));
    EXPECT_EQ(first.State(), second.State()) << "one synchronisation at a time";
    EXPECT_EQ(1, _predictor->calls);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(PayerPredictionService::LocalDataKey));

    _predictor->Answer(PayerPredictionResult(0.25f));
    RunFrames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"started first", "completed first 1"}), trace);
    // At this point the tier inside the record is 0 while the service already reports 1: the two
    // are separate values, and the resolver works from PredictionsCount.
    EXPECT_EQ(R"({"Probability":0.25,"PredictionsCount":1,"UserTier":0})", Stored());
    EXPECT_EQ(0.25f, Service().Probability());
    EXPECT_EQ(1, Service().UserTier()) << "the resolver reads the stored predictions";
    EXPECT_EQ(1, tierChanges);
    EXPECT_TRUE(Logged(LogLevel::Information, "Payer prediction = 0.25."));
    EXPECT_TRUE(Logged(LogLevel::Information, "Resolved user tier = 1."));

    auto third = Service().SyncUserDataAsync(std::string("third"));
    EXPECT_EQ(2, _predictor->calls) << "a finished synchronisation makes room for a new one";
}

TEST_F(PayerPredictionServiceTest, AFailedPredictionChangesAndWritesNothing) {
    StartService();
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string error;
        std::string logged;
    };
    // Three ways to fail: a result that says so, a task that fails and a task that is cancelled.
    // An empty error in a row means its text is not compared.
    const Case cases[] = {
        {"unsuccessful result", [this] { _predictor->Answer(PayerPredictionResult(std::string("offline"))); }, "offline",
         "Failed to make payer prediction. Error = 'offline'"},
        {"predictor error", [this] { _predictor->Fail("broken"); }, "broken", "Failed to make payer prediction.\n"},
        {"cancelled", [this] { _predictor->pending.TrySetCanceled(); }, "", "Failed to make payer prediction.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the first entry below belongs to this row; nothing may be logged ahead
        // of the error.
        _logger->lines.clear();
        std::optional<PayerPredictionResult> seen;
        auto completed = Service().PredictionCompleted.Subscribe(
            [&](const PayerPredictionResult& result, const std::any&) { seen = result; });
        auto sync = Service().SyncUserDataAsync({});
        c.fail();
        RunFrames(1);
        ASSERT_TRUE(sync.IsCompletedSuccessfully()) << "the failure is a result, not an error";
        ASSERT_TRUE(seen.has_value());
        EXPECT_FALSE(seen->Success());
        EXPECT_EQ(0.0f, seen->Probability());
        if (!c.error.empty()) EXPECT_EQ(c.error, seen->Error());
        ASSERT_FALSE(_logger->lines.empty());
        EXPECT_EQ(LogLevel::Error, _logger->lines[0].level);
        EXPECT_TRUE(_logger->lines[0].message.starts_with(c.logged)) << _logger->lines[0].message;
    }
    EXPECT_EQ(std::nullopt, Service().Probability());
    EXPECT_EQ(0, Service().Data()->PredictionsCount());
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(PayerPredictionService::LocalDataKey));
    EXPECT_EQ(0, tierChanges);
}

TEST_F(PayerPredictionServiceTest, AResolverThatThrowsKeepsTheTier) {
    // Set before the start, because the start itself already resolves a tier.
    resolverThrows = true;
    StartService([](PayerPredictionServiceConfig& config) { config.DefaultUserTier = 3; });
    EXPECT_EQ(3, Service().UserTier()) << "kept at the start";
    auto sync = Service().SyncUserDataAsync({});
    _predictor->Answer(PayerPredictionResult(0.5f));
    RunFrames(1);
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(3, Service().UserTier());
    EXPECT_EQ(0, tierChanges);
    bool logged = false;
    // Only the beginning of the message is fixed here, so Logged, which compares whole messages,
    // does not serve.
    for (const auto& line : _logger->lines)
        logged |= line.level == LogLevel::Error && line.message.starts_with("Failed to resolve user tier.");
    EXPECT_TRUE(logged);
}

TEST_F(PayerPredictionServiceTest, TheOverrideReportsOnlyRealChangesAndClearingItResolvesAgain) {
    StartService();
    // The start has already used the resolver, so later counts are measured from here.
    const int resolvedAtStart = resolves;
    // 0 is what the empty record resolved to, so setting it as the override raises no event.
    Service().SetUserTierOverride(0);
    EXPECT_EQ(0, tierChanges) << "the current tier again is no change";
    Service().SetUserTierOverride(5);
    EXPECT_EQ(5, Service().UserTier());
    EXPECT_EQ(1, tierChanges);
    Service().SetUserTierOverride(5);
    EXPECT_EQ(1, tierChanges);

    auto sync = Service().SyncUserDataAsync({});
    _predictor->Answer(PayerPredictionResult(0.9f));
    RunFrames(1);
    // The prediction is still recorded; only the resolving is held back, which is why clearing the
    // override gives 1 at once.
    EXPECT_EQ(resolvedAtStart, resolves) << "an override holds the tier";
    EXPECT_EQ(5, Service().UserTier());

    Service().SetUserTierOverride(std::nullopt);
    EXPECT_EQ(resolvedAtStart + 1, resolves);
    EXPECT_EQ(1, Service().UserTier());
    EXPECT_EQ(2, tierChanges);
}

TEST_F(PayerPredictionServiceTest, ResetStartsTheRecordOver) {
    StartService([](PayerPredictionServiceConfig& config) { config.DefaultUserTier = 2; });
    auto sync = Service().SyncUserDataAsync({});
    _predictor->Answer(PayerPredictionResult(0.75f));
    RunFrames(1);
    EXPECT_TRUE(Platform::PlayerPrefs::HasKey(PayerPredictionService::LocalDataKey));
    // Reset now has three things to undo: the record with one prediction, its stored copy and this
    // override.
    Service().SetUserTierOverride(9);

    Service().Reset();
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(PayerPredictionService::LocalDataKey));
    EXPECT_EQ(std::nullopt, Service().Probability());
    EXPECT_EQ(std::nullopt, Service().UserTierOverride());
    // The default tier of 2 does not return: the resolver answers 0 for a count of 0, and its
    // answer takes precedence.
    EXPECT_EQ(0, Service().UserTier()) << "resolved from the fresh record: no predictions";
}

TEST_F(PayerPredictionServiceTest, TheStoredRecordIsReadOnTheNextStart) {
    // Written before the start, which is when the record is read.
    Platform::PlayerPrefs::SetString(PayerPredictionService::LocalDataKey,
                                     R"({"Probability":0.5,"PredictionsCount":4,"UserTier":7})");
    StartService();
    EXPECT_EQ(0.5f, Service().Probability());
    // The count of 4 decides the tier, not the 7 in the record, which stays readable through Data.
    EXPECT_EQ(4, Service().UserTier()) << "resolved at run, without a change event";
    EXPECT_EQ(7, Service().Data()->UserTier());
    EXPECT_EQ(0, tierChanges);
    ASSERT_NE(nullptr, Vornis::Storage::StorageService::Instance().FindDataProvider(PayerPredictionService::LocalDataKey));
}

TEST_F(PayerPredictionServiceTest, TheCallbackFormCallsBackAfterTheSynchronisation) {
    StartService();
    int called = 0;
    Service().SyncUserData([&] { ++called; });
    // The synchronisation is still waiting for the predictor, so a callback that came too early
    // would show here.
    EXPECT_EQ(0, called);
    _predictor->Answer(PayerPredictionResult(0.1f));
    RunFrames(1);
    EXPECT_EQ(1, called);
}

}  // namespace
