/*
 * Checks requests to the live server from the public Zentrik calls through the native side and
 * back to the caller's callback. The native side plays back prepared answers, and the tests run
 * frames until the callback has fired. Misuse, unreadable answers and exceptions from the callback
 * all show up as "zt_engine_exception" events, with the message in text 5 and the request's name
 * or raw answer in text 6.
 */
#include "sdk/LiveRequestManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/Zentrik.h"

namespace {

using namespace ZentrikSdk;

class LiveRequestManagerTest : public SdkTests::SdkTest {
protected:
    /// The native side answers the live-server requests with these texts, in order.
    void Answer(std::vector<std::string> answers) {
        // The answers are part of the native settings, so they take effect through a restart; call
        // this before making the requests.
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.LiveServerAnswers = std::move(answers);
        RestartNative(settings);
    }
    std::size_t NativeRequests() { return Native().Calls("requestLiveServer").size(); }
};

TEST_F(LiveRequestManagerTest, SwitchedOffRemotelyEveryRequestIsAnsweredAtOnceWithoutTheNativeSide) {
    RemoteConfigManager::Instance().Config.runtime.disable_live_request = 1;
    std::optional<std::string> answer;
    Zentrik::RequestLiveServer("levels", "{}", [&](const std::string& text) { answer = text; });
    // No frame has run since the request, so the callback was called from inside it. The optional
    // tells an empty answer from no answer at all.
    EXPECT_EQ(std::optional<std::string>(""), answer);
    std::optional<LiveRequestPayerPrediction> prediction;
    Zentrik::RequestPayerPrediction([&](const LiveRequestPayerPrediction* model) { prediction = *model; });
    ASSERT_TRUE(prediction.has_value());
    EXPECT_FALSE(prediction->result);
    EXPECT_EQ("Zentrik: Live request is disabled.", prediction->error);
    // Gives a request that was wrongly queued the time to reach the native side before the calls
    // are counted.
    Settle();
    EXPECT_EQ(0u, NativeRequests());
}

TEST_F(LiveRequestManagerTest, MisuseIsReportedAndRequestsNothing) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string extra1;
        std::string extra2;
    };
    const auto ignore = [](const std::string&) {};
    // Text 6 names the request when there is a name to give. The payer request shares the check of
    // the general one, so its message carries the "[RequestLiveServer]" prefix too.
    const Case cases[] = {
        {"empty name", [&] { Zentrik::RequestLiveServer("", "", ignore); }, "[RequestLiveServer] RequestName param is null or empty", ""},
        {"no name", [&] { Zentrik::RequestLiveServer(std::nullopt, "", ignore); }, "[RequestLiveServer] RequestName param is null or empty", ""},
        {"no callback", [] { Zentrik::RequestLiveServer("levels", "", {}); }, "[RequestLiveServer] onRequestResult action is null", "levels"},
        {"payer without callback", [] { Zentrik::RequestPayerPrediction({}); }, "[RequestLiveServer] onRequestResult action is null",
         "RequestPayerPrediction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh native side for each case, so that exactly one report can be expected every
        // time.
        RestartNative({});
        c.call();
        Settle();
        auto reports = Events("zt_engine_exception");
        ASSERT_EQ(1u, reports.size());
        EXPECT_EQ(c.extra1, reports[0].Text(5));
        EXPECT_EQ(c.extra2, reports[0].Text(6));
        EXPECT_EQ(0u, NativeRequests());
    }
}

TEST_F(LiveRequestManagerTest, ARequestPassesItsNameAndDataAndGetsTheAnswerOnTheMainThread) {
    std::optional<std::string> answer;
    Zentrik::RequestLiveServer("levels", R"({"from":3})", [&](const std::string& text) { answer = text; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    // Without prepared answers the native side replies with a text that names the request.
    EXPECT_EQ(R"({"request":"levels","status":"ok"})", *answer);
    auto calls = Native().Calls("requestLiveServer");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("levels", calls[0].Text(0));
    EXPECT_EQ(R"({"from":3})", calls[0].Text(1));
}

TEST_F(LiveRequestManagerTest, ThePayerAnswerIsReadIntoItsRecord) {
    // One answer for each way to read it: empty becomes a record with an error, the second is
    // valid although it has the extra field "served_by", and the third is no JSON.
    Answer({"", R"({"result":true,"data":{"probability":0.25},"served_by":"live-2"})", "not json"});
    std::vector<std::optional<LiveRequestPayerPrediction>> answers;
    for (int request = 0; request < 3; ++request)
        Zentrik::RequestPayerPrediction([&](const LiveRequestPayerPrediction* model) {
            // A null model is stored as nullopt, which keeps "no record" apart from a record whose
            // result is false.
            answers.push_back(model ? std::optional(*model) : std::nullopt);
        });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ("payer_prediction", Native().Calls("requestLiveServer")[0].Text(0));
    EXPECT_EQ("", Native().Calls("requestLiveServer")[0].Text(1));

    ASSERT_TRUE(answers[0].has_value());
    EXPECT_FALSE(answers[0]->result);
    EXPECT_EQ("Zentrik internal error.", answers[0]->error) << "an empty answer";
    ASSERT_TRUE(answers[1].has_value());
    EXPECT_TRUE(answers[1]->result);
    ASSERT_TRUE(answers[1]->data.has_value());
    // 0.25 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(0.25f, answers[1]->data->probability);
    EXPECT_FALSE(answers[2].has_value()) << "an answer that does not read reaches the caller as none";
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(1u, reports.size());
    // Only the start is compared, since the rest is the text of the parse error.
    EXPECT_TRUE(reports[0].Text(5).starts_with("[RequestPayerPrediction] requestResult exception: ")) << reports[0].Text(5);
    EXPECT_EQ("not json", reports[0].Text(6));
}

TEST_F(LiveRequestManagerTest, AnErrorOfTheCallbackIsReported) {
    Answer({R"({"result":false,"error":"quota"})"});
    bool called = false;
    Zentrik::RequestPayerPrediction([&](const LiveRequestPayerPrediction*) {
        called = true;
        throw std::runtime_error("caller broke");
    });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    // The flag is set before the throw, so the wait above can end before the report has arrived.
    Settle();
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(1u, reports.size());
    // An exception from the callback gets the same prefix as an unreadable answer; the text after
    // it tells them apart.
    EXPECT_EQ("[RequestPayerPrediction] requestResult exception: caller broke", reports[0].Text(5));
}

}  // namespace
