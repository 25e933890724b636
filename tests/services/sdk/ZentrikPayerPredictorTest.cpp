/*
 * Checks how the predictor turns replies from the native side into results, shares one request
 * among several callers and serves a stored result afterwards. A test scripts the native replies,
 * asks for predictions as a task or with a callback, runs the frame loop until the answer arrives,
 * and then counts the requests that reached the native side. That count tells a shared or cached
 * answer from a fresh one. The replies have to be in place before the first prediction, because
 * scripting them restarts the native side. The last test puts the same predictor behind the payer
 * service and follows the value into the player preferences.
 */
#include "services/sdk/ZentrikPayerPredictor.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/HostRun.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTestSupport.h"
#include "services/payer/PayerPredictionService.h"
#include "services/payer/PayerPredictionServiceModule.h"

namespace {

using namespace ZentrikSdk;
using Wendax::PayerPrediction::PayerPredictionResult;

class ZentrikPayerPredictorTest : public SdkTests::SdkTest {
protected:
    // Replies are used in list order, one per native request, so a second string is seen when a
    // second request really goes out.
    void Answer(std::vector<std::string> answers) {
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.LiveServerAnswers = std::move(answers);
        RestartNative(settings);
    }
    // Callers who join a running request or are served from the cache add nothing to this count.
    std::size_t NativeRequests() { return Native().Calls("requestLiveServer").size(); }
    // Uses EXPECT and not ASSERT because the fatal gtest macros need a function that returns void,
    // and this one returns the result.
    PayerPredictionResult Await(const Platform::Task<PayerPredictionResult>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Held by shared pointer so that the payer service's configuration can share this same object.
    std::shared_ptr<ZentrikPayerPredictor> _predictor = std::make_shared<ZentrikPayerPredictor>();
};

TEST_F(ZentrikPayerPredictorTest, CallersWhileARequestRunsShareItsAnswer) {
    Answer({R"({"result":true,"data":{"probability":0.25}})"});
    auto first = _predictor->PredictAsync({});
    // No frame has run since the first call, so its request is still open and this caller joins
    // it.
    auto second = _predictor->PredictAsync({});
    // Exact float comparison works here because 0.25, like the 0.5 and 0.75 used below, has an
    // exact binary form.
    EXPECT_EQ(0.25f, Await(first).Probability());
    EXPECT_TRUE(Await(second).Success());
    EXPECT_EQ(0.25f, Await(second).Probability());
    EXPECT_EQ(1u, NativeRequests());
    EXPECT_FALSE(_predictor->InProgress());
}

TEST_F(ZentrikPayerPredictorTest, EachAnswerBecomesItsResult) {
    struct Case {
        const char* name;
        std::string answer;
        bool success;
        std::string error;
    };
    // A true "result" flag is not enough for success: the first reply has the flag but no data and
    // still ends as a failure. An empty error text is replaced by "Unknown reason", while "quota"
    // is passed on as it came.
    const Case cases[] = {
        {"no data", R"({"result":true})", false, "No probability"},
        {"refused without a reason", R"({"result":false,"error":""})", false, "Unknown reason"},
        {"refused", R"({"result":false,"error":"quota"})", false, "quota"},
        {"empty answer", "", false, "Zentrik internal error."},
        {"unreadable answer", "{oops", false, "No response"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer({c.answer});
        // A new predictor for each case keeps a running request or stored result of the previous
        // case from answering this one.
        auto predictor = std::make_shared<ZentrikPayerPredictor>();
        auto result = Await(predictor->PredictAsync({}));
        EXPECT_EQ(c.success, result.Success());
        EXPECT_EQ(c.error, result.Error().value_or(""));
        EXPECT_EQ(0.0f, result.Probability());
        EXPECT_FALSE(predictor->InProgress()) << "idle again, whatever came";
    }
}

// An answer that does not read reaches every waiting caller once as "No response", and the
// predictor is idle again: a later wait ends too.
TEST_F(ZentrikPayerPredictorTest, AnUnreadableAnswerTellsEachWaitingCallerOnce) {
    Answer({"{oops", R"({"result":true,"data":{"probability":0.5}})"});
    Advance(10'000);  // past the first five seconds after start-up: a failure is not served from the cache
    std::vector<std::string> heard;
    // Both callbacks are registered before a frame runs, so they wait on the same request and the
    // second scripted reply stays unused until later.
    for (int caller = 0; caller < 2; ++caller)
        _predictor->RequestPayerPrediction([&](const PayerPredictionResult& result) { heard.push_back(result.Error().value_or("")); });
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    // Waiting ended as soon as two messages were heard; the extra time lets a repeated callback
    // show up as a third entry.
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"No response", "No response"}));
    EXPECT_FALSE(_predictor->InProgress());
    EXPECT_EQ(1u, NativeRequests());
    // The failure was not kept, so this call sends the second native request and reads the second
    // reply.
    EXPECT_EQ(0.5f, Await(_predictor->PredictAsync({})).Probability());
    EXPECT_EQ(2u, NativeRequests());
}

TEST_F(ZentrikPayerPredictorTest, ASuccessIsServedFromTheCacheForFiveSeconds) {
    Answer({R"({"result":true,"data":{"probability":0.25}})", R"({"result":true,"data":{"probability":0.5}})"});
    Advance(10'000);  // past the first five seconds after start-up
    EXPECT_EQ(0.25f, Await(_predictor->PredictAsync({})).Probability());
    // 4.9 seconds after the success is still inside the five-second window, so the old 0.25 comes
    // back without a request.
    Advance(4'900);
    EXPECT_EQ(0.25f, Await(_predictor->PredictAsync({})).Probability());
    EXPECT_EQ(1u, NativeRequests());
    // 4.9 + 0.2 = 5.1 seconds, just past the window, so the next call fetches 0.5. Changing the
    // cache time means changing both steps.
    Advance(200);
    EXPECT_EQ(0.5f, Await(_predictor->PredictAsync({})).Probability());
    EXPECT_EQ(2u, NativeRequests());
}

TEST_F(ZentrikPayerPredictorTest, ACancelledWaitEndsAtTheNextTurnAndALateAnswerStillFillsTheCache) {
    // The native side never answers by itself here: the late answer is handed over below.
    Platform::NativeSdk::NativeSdkSettings settings;
    settings.FailingMethods = {"requestLiveServer"};
    RestartNative(settings);
    Platform::CancellationTokenSource source;
    auto waiting = _predictor->PredictAsync(source.Token());
    // Shows that the wait is really pending before the cancel, so the cancellation below cannot be
    // confused with an early end.
    RunFrames(2);
    EXPECT_FALSE(waiting.IsCompleted());
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(_predictor->InProgress()) << "the request still runs";

    // Same shape as the JSON replies: the result flag, the data with its probability, and the
    // error text.
    const LiveRequestPayerPrediction late{true, LiveRequestPayerPredictionData{0.75f}, ""};
    _predictor->OnRequestCompleted(&late);
    // No frame runs between the request and the check, so a value here proves that the callback
    // ran inside the call itself.
    std::optional<PayerPredictionResult> cached;
    _predictor->RequestPayerPrediction([&](const PayerPredictionResult& result) { cached = result; });
    ASSERT_TRUE(cached.has_value()) << "answered at once from the cache";
    EXPECT_EQ(0.75f, cached->Probability());
    EXPECT_EQ(1u, NativeRequests());
}

TEST_F(ZentrikPayerPredictorTest, ACallerThatThrowsStopsNoneOfTheOthers) {
    Answer({R"({"result":true,"data":{"probability":0.25}})"});
    std::vector<float> heard;
    // Registered ahead of the well-behaved caller, whose callback must still receive its result.
    _predictor->RequestPayerPrediction([&](const PayerPredictionResult&) { throw std::runtime_error("first broke"); });
    _predictor->RequestPayerPrediction([&](const PayerPredictionResult& result) { heard.push_back(result.Probability()); });
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(std::vector<float>{0.25f}, heard);
    EXPECT_FALSE(_predictor->InProgress());
    Settle();
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(1u, reports.size());
    // The report carries the name of the entry point as a prefix and the text of the thrown
    // exception at the end.
    EXPECT_EQ("[RequestPayerPrediction] requestResult exception: first broke", reports[0].Text(5));
    EXPECT_EQ(0.25f, Await(_predictor->PredictAsync({})).Probability()) << "the stored result is the answer";
    EXPECT_EQ(1u, NativeRequests());
}

TEST_F(ZentrikPayerPredictorTest, ThePayerServiceRunsItsChainOnTheNativeSide) {
    using namespace Wendax::PayerPrediction;
    Answer({R"({"result":true,"data":{"probability":0.25}})"});
    auto host = TestSupport::RunHostToEnd([&](Vornis::IAppHostBuilder& builder) {
        PayerPredictionServiceModuleExtensions::AddPayerPredictionService(builder, [&](PayerPredictionServiceConfig& config) {
            config.Predictor = _predictor;
            // Gives tier 1 from a probability of 0.2 upwards and tier 0 below it, also for null
            // data or a missing probability. The scripted 0.25 therefore leads to tier 1.
            config.UserTierResolver = [](const IPayerPredictionData* data) -> std::optional<std::int32_t> {
                return data && data->Probability() && *data->Probability() >= 0.2f ? 1 : 0;
            };
        });
    });
    auto& service = PayerPredictionService::Instance();
    auto sync = service.SyncUserDataAsync({});
    ASSERT_TRUE(RunUntil([&] { return sync.IsCompleted(); }));
    EXPECT_EQ(0.25f, service.Probability());
    EXPECT_EQ(1, service.UserTier());
    // The saved record is compared as exact text, so renaming or reordering its fields breaks this
    // check. It holds tier 0 while the service reports 1, so the two values are asserted
    // separately.
    EXPECT_EQ(R"({"Probability":0.25,"PredictionsCount":1,"UserTier":0})",
              Platform::PlayerPrefs::GetString(PayerPredictionService::LocalDataKey));
    EXPECT_EQ(1u, NativeRequests());
}

}  // namespace
