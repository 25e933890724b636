#include "services/time/TimeUtils.h"

#include <gtest/gtest.h>

#include "RuntimeServerTest.h"
#include "platform/core/Console.h"
#include "platform/device/Network.h"

namespace {

using Platform::DateTime;
using Wendax::Timing::GalvoraDateTimeProvider;
using Wendax::Timing::TimeUtils;

class TimeUtilsTest : public ClockTests::RuntimeServerTest {
protected:
    std::size_t Requests() { return server.Journal().EntriesFor("/runtime").size(); }
    template <class T>
    void Finish(const Platform::Task<T>& task) {
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }

    const DateTime serverTime = DateTime::FromUnixTimeMilliseconds(ServerMs.count());
};

// Callers in one frame share the request; an answer is reused for a second of real time.
TEST_F(TimeUtilsTest, CallersShareOneRequestAndItsAnswerForASecond) {
    auto first = TimeUtils::GetServerTimeAsync({});
    auto second = TimeUtils::GetServerTimeAsync({});
    Finish(first);
    Finish(second);
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << Platform::FullText(first.Error());
    EXPECT_EQ(first.Result(), serverTime);
    EXPECT_EQ(second.Result(), serverTime);
    EXPECT_EQ(Requests(), 1u);

    server.Clock().Set(Server::ServerClock::TimePoint(ServerMs + std::chrono::hours(1)));
    Advance(500);
    auto cached = TimeUtils::GetServerTimeAsync({});
    Finish(cached);
    EXPECT_EQ(cached.Result(), serverTime) << "the answer of half a second ago";
    EXPECT_EQ(Requests(), 1u);

    Advance(1000);
    auto fresh = TimeUtils::GetServerTimeAsync({});
    Finish(fresh);
    EXPECT_EQ(fresh.Result(), serverTime + Platform::TimeSpan::FromHours(1));
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(TimeUtilsTest, CallbackFormsWithoutACallbackDoNothing) {
    TimeUtils::GetServerTime(nullptr);
    TimeUtils::TryGetServerTime(nullptr);
    TimeUtils::TryGetServerTime(2.0f, nullptr);
    RunFrames(5);
    server.Journal().WaitForArrivals("/runtime", 1, std::chrono::milliseconds(200));
    EXPECT_EQ(server.Journal().Arrivals("/runtime"), 0u);

    std::optional<DateTime> tried;
    DateTime got;
    TimeUtils::TryGetServerTime([&](std::optional<DateTime> time) { tried = time; });
    TimeUtils::GetServerTime([&](DateTime time) { got = time; });
    ASSERT_TRUE(PumpUntil([&] { return tried.has_value() && got == serverTime; }));
    EXPECT_EQ(*tried, serverTime);
    EXPECT_EQ(Requests(), 1u);
}

// A slow server: the Try form gives up at its time-out with no time and an error line; the callback
// form of a failure logs the error and never calls back.
TEST_F(TimeUtilsTest, FailuresGiveNoTime) {
    server.SetRuntimeFault({Server::FaultMode::Delay, std::chrono::milliseconds(60000)});
    Platform::ConsoleCapture console;
    auto tried = TimeUtils::TryGetServerTimeAsync(2.0f, {});
    Loop().RunFor(1990);
    EXPECT_FALSE(tried.IsCompleted());
    Loop().RunFor(30);
    Finish(tried);
    ASSERT_TRUE(tried.IsCompletedSuccessfully());
    EXPECT_FALSE(tried.Result().has_value());
    EXPECT_EQ(console.Count("System.ArgumentNullException"), 1u);

    server.SetRuntimeFault({Server::FaultMode::Error});
    Advance(1500);
    bool called = false;
    console.Clear();
    TimeUtils::GetServerTime([&](DateTime) { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return console.Count("Failed request date/time from server.") > 0; }));
    RunFrames(2);
    EXPECT_FALSE(called);
}

// Offline, a host that cannot be resolved is the expected failure: nothing is logged. Online the
// same failure is an error. (A label past 63 characters fails the lookup on the device itself.)
TEST_F(TimeUtilsTest, AnUnresolvableHostWhileOfflineLogsNothing) {
    GalvoraDateTimeProvider::SetServerUrl("http://" + std::string(70, 'a') + ".test");
    struct Case {
        Platform::NetworkReachability reachability;
        std::size_t lines;
    };
    for (const auto& c : {Case{Platform::NetworkReachability::NotReachable, 0},
                          Case{Platform::NetworkReachability::ReachableViaLocalAreaNetwork, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        Platform::Network::SetInternetReachability(c.reachability);
        Platform::ConsoleCapture console;
        auto tried = TimeUtils::TryGetServerTimeAsync({});
        Finish(tried);
        ASSERT_TRUE(tried.IsCompletedSuccessfully());
        EXPECT_FALSE(tried.Result().has_value());
        EXPECT_EQ(console.Count("Cannot resolve destination host"), c.lines);
    }
}

}  // namespace
