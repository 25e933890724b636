/*
 * Implements the doubles and the fixture for the clock tests. A fake provider answers from a
 * script and can hold a call until it is released, counting calls and how many overlap. The
 * fixture puts such providers into a configuration, builds a clock from it and runs its start-up
 * on the frame loop, or starts a whole host with the clock module. MakeService has to come before
 * Start, since both use the fixture's one configuration.
 */
#include "ClockTestSupport.h"

#include <algorithm>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "platform/runtime/Awaitables.h"
#include "services/time/DateTimeServiceModuleExtensions.h"

namespace ClockTests {

using Platform::DateTime;
using Wendax::Loggers::LogLevel;

// Compares the whole message and ignores the level, unlike Contains, which needs both to match.
std::size_t RecordingLogger::Count(const std::string& message) const {
    return static_cast<std::size_t>(
        std::count_if(Lines.begin(), Lines.end(), [&](const LoggedLine& line) { return line.Message == message; }));
}

bool RecordingLogger::Contains(LogLevel level, const std::string& message) const {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const LoggedLine& line) { return line.Level == level && line.Message == message; });
}

FakeProvider::FakeProvider(std::vector<Answer> script) : _state(std::make_shared<State>()) {
    _state->script = std::move(script);
}

// Starts again at the first entry but keeps the call counters and the release count.
void FakeProvider::SetScript(std::vector<Answer> script) {
    _state->script = std::move(script);
    _state->next = 0;
}

void FakeProvider::Release() { ++_state->released; }

Platform::Task<DateTime> FakeProvider::GetDateTimeAsync(Platform::CancellationToken token) {
    // The coroutine keeps its own reference, so a held call can go on after the provider itself is
    // destroyed.
    auto state = _state;
    // The index stops at the last entry: with two answers, three calls read 0, 1 and 1. An empty
    // script makes at() throw.
    auto answer = state->script.at(std::min(state->next, state->script.size() - 1));
    ++state->next;
    ++state->calls;
    state->lastToken = token;
    state->maxActive = std::max(state->maxActive, ++state->active);
    // Lowers the active count however the call ends, including by an exception or a cancelled
    // wait.
    struct ActiveGuard {
        std::shared_ptr<State> state;
        ~ActiveGuard() { --state->active; }
    } guard{state};
    if (answer.hold) {
        // Waits for the next release after this point, so earlier ones do not count. With two
        // releases so far the target is 3, and one Release frees all calls waiting for it.
        int target = state->released + 1;
        // Built outside the co_await: GCC 12 destroys argument temporaries of an awaited call
        // twice when the await throws (here: cancelled).
        auto released = Platform::WaitUntil([state, target] { return state->released >= target; },
                                            answer.watchToken ? token : Platform::CancellationToken::None());
        co_await std::move(released);
    }
    if (answer.kind == Answer::Kind::Error) throw Platform::InvalidOperationException("provider down");
    if (answer.kind == Answer::Kind::Zero) co_return DateTime();
    // The clock is read after the hold, so a held answer carries the time of its release.
    co_return DateTime::UtcNow() + answer.offset;
}

void ClockTest::SetUp() { config.Loggers.push_back(logger); }

void ClockTest::TearDown() {
    // Destroys the host while the frame loop is still there, before the base class tears down.
    host.reset();
    FrameLoopTest::TearDown();
}

std::shared_ptr<Wendax::Timing::DateTimeService_Runtime> ClockTest::MakeService(
    std::vector<std::shared_ptr<Wendax::Timing::IDateTimeProvider>> providers) {
    config.Providers = std::move(providers);
    auto service = std::make_shared<Wendax::Timing::DateTimeService_Runtime>();
    service->Configure(config);
    return service;
}

void ClockTest::Start(Wendax::Timing::DateTimeService_Runtime& service) {
    auto run = service.RunAsync(config, Platform::CancellationToken::None());
    // The frame limit turns a start-up that hangs into a failed assertion.
    for (int frame = 0; frame < 100 && !run.IsCompleted(); ++frame) RunFrames(1);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

DateTime ClockTest::DeviceNow() { return DateTime::UtcNow(); }

Platform::Task<void> ClockTest::StartHost(std::function<void(Wendax::Timing::DateTimeServiceConfig&)> action) {
    auto builder = Vornis::AppHost::CreateDefault();
    Wendax::Timing::DateTimeServiceModuleExtensions::AddDateTimeService(*builder, std::move(action));
    // Kept in the fixture so that the host outlives this function while the returned run is still
    // going.
    host = builder->Build();
    return Vornis::AppHostExtensions::RunAsync(*host);
}

}  // namespace ClockTests
