/*
 * Checks how a server time is read from JSON and how it is fetched over HTTP. The first tests hand
 * text straight to the response model; the fixture's tests send a request to the local server that
 * the base class starts, and read the outcome from the returned task. Errors arrive inside that
 * task, where they are told apart by type name and message. A fault has to be set on the server
 * before the request that is meant to meet it.
 */
#include "services/time/GalvoraDateTimeProvider.h"

#include <gtest/gtest.h>

#include "RuntimeServerTest.h"
#include "platform/data/DataErrors.h"

namespace {

using Platform::DateTime;
using Wendax::Timing::GalvoraDateTimeProvider;
using Model = GalvoraDateTimeProvider::ResponseModel;

// An absent, null or empty value gives a model without a time, not an error. A time with an offset
// is moved to UTC, so 07:06:07+02:00 reads as 05:06:07.
TEST(GalvoraResponseModel, ReadsTheTimestampWhateverTheCaseOfItsName) {
    struct Case {
        const char* text;
        std::optional<DateTime> timestamp;
    };
    const Case cases[] = {
        {R"({"timestamp":"2026-03-04T05:06:07.890Z"})", DateTime(2026, 3, 4, 5, 6, 7, 890)},
        {R"({"TimeStamp":"2026-03-04T05:06:07Z","other":1})", DateTime(2026, 3, 4, 5, 6, 7)},
        {R"({"timestamp":"2026-03-04T07:06:07+02:00"})", DateTime(2026, 3, 4, 5, 6, 7)},
        {R"({})", std::nullopt},
        {R"({"timestamp":null})", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = Model::FromJson(c.text);
        EXPECT_EQ(c.timestamp, model.Timestamp);
        if (model.Timestamp) {
            EXPECT_EQ(Platform::DateTimeKind::Utc, model.Timestamp->Kind());
        }
    }
}

// Unlike empty text, malformed text must throw: an array, a bare string, JSON cut off inside a
// value, or a timestamp that is no date.
TEST(GalvoraResponseModel, TextThatIsNoTimeObjectFails) {
    for (const char* text : {"[1]", "\"2026-01-01\"", R"({"timestamp": "2026-0)", R"({"timestamp": "soon"})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Model::FromJson(text), Platform::SerializationException);
    }
}

TEST(GalvoraDateTimeProvider, UrlFollowsTheServerSetting) {
    GalvoraDateTimeProvider::SetServerUrl("http://127.0.0.1:4321/");
    EXPECT_EQ("http://127.0.0.1:4321/runtime", GalvoraDateTimeProvider::Url());
    // The address is static state, so leaving it changed would carry over into later tests.
    GalvoraDateTimeProvider::ResetServerUrl();
    EXPECT_EQ(GalvoraDateTimeProvider::ServerUrl() + "/runtime", GalvoraDateTimeProvider::Url());
}

class GalvoraDateTimeProviderTest : public ClockTests::RuntimeServerTest {
protected:
    // Returns once the task has ended in any way, so callers check for success or a fault before
    // they read the result or error.
    Platform::Task<DateTime> Ask(GalvoraDateTimeProvider& provider, Platform::CancellationToken token = {}) {
        auto task = provider.GetDateTimeAsync(token);
        PumpUntil([&] { return task.IsCompleted(); });
        return task;
    }
};

TEST_F(GalvoraDateTimeProviderTest, ReadsTheServerTime) {
    GalvoraDateTimeProvider provider;
    auto task = Ask(provider);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::FullText(task.Error());
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(ServerMs.count()), task.Result());
}

TEST_F(GalvoraDateTimeProviderTest, ServerFaultsAreProviderFailures) {
    struct Case {
        Server::FaultMode mode;
        std::string type;
        std::string message;
    };
    // An empty message means that only the error type is compared.
    const Case cases[] = {
        {Server::FaultMode::Error, "System.Exception", "Failed request date/time from server. Error message: HTTP/1.1 500"},
        {Server::FaultMode::Garbage, "System.Runtime.Serialization.SerializationException", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        server.SetRuntimeFault({c.mode});
        GalvoraDateTimeProvider provider;
        auto task = Ask(provider);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_EQ(c.type, Platform::ErrorTypeName(task.Error()));
        if (!c.message.empty()) {
            EXPECT_EQ(c.message, Platform::ErrorMessage(task.Error()));
        }
    }
}

TEST_F(GalvoraDateTimeProviderTest, UnreachableServerIsAFailure) {
    server.Stop();
    GalvoraDateTimeProvider provider;
    auto task = Ask(provider);
    ASSERT_TRUE(task.IsFaulted());
    // Position 0 means the message starts with this text; whatever follows it is left open.
    EXPECT_EQ(0u, Platform::ErrorMessage(task.Error()).find("Failed request date/time from server. Error message: "));
}

TEST_F(GalvoraDateTimeProviderTest, SlowAnswerIsAbortedAfterTheTimeOut) {
    server.SetRuntimeFault({Server::FaultMode::Delay, std::chrono::milliseconds(60000)});
    GalvoraDateTimeProvider provider;
    auto task = provider.GetDateTimeAsync();
    // Stops at 2.99 s, just short of the 3 s limit; the 30 ms below lead past it to 3.02 s. The 60
    // s delay keeps a real answer from coming first.
    Loop().RunFor(2990);
    EXPECT_FALSE(task.IsCompleted());
    Loop().RunFor(30);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ("System.ArgumentNullException", Platform::ErrorTypeName(task.Error()));
}

TEST_F(GalvoraDateTimeProviderTest, CancellationEndsTheRequestAsCancelled) {
    server.SetRuntimeFault({Server::FaultMode::Delay, std::chrono::milliseconds(60000)});
    Platform::CancellationTokenSource source;
    GalvoraDateTimeProvider provider;
    auto task = provider.GetDateTimeAsync(source.Token());
    // A frame runs before the cancel so that the request has had a chance to start, and another
    // after it so that the task can take the cancel in.
    RunFrames(1);
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
