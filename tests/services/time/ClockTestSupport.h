#pragma once
// Doubles and a fixture for clock tests: scripted providers, a recording logger, and a virtual
// frame loop with the host state reset around each test.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "framework/ILogger.h"
#include "platform/core/TimeSpan.h"
#include "services/time/DateTimeServiceConfig.h"
#include "services/time/DateTimeService_Runtime.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace ClockTests {

struct LoggedLine {
    Wendax::Loggers::LogLevel Level;
    std::string Message;
};

class RecordingLogger : public Wendax::Loggers::ILogger {
public:
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) override { Lines.push_back({level, message}); }
    /// Lines whose message equals `message`.
    std::size_t Count(const std::string& message) const;
    bool Contains(Wendax::Loggers::LogLevel level, const std::string& message) const;
    std::vector<LoggedLine> Lines;
};

/// One scripted answer of a FakeProvider.
struct Answer {
    enum class Kind { Time, Zero, Error };
    Kind kind = Kind::Time;
    /// The answer is the device clock plus this, read when answering.
    Platform::TimeSpan offset;
    /// Wait until Release(); a held answer that watches the token ends cancelled with it.
    bool hold = false;
    bool watchToken = true;

    static Answer At(Platform::TimeSpan offset) { return {Kind::Time, offset}; }
    static Answer AtSeconds(double seconds) { return At(Platform::TimeSpan::FromSeconds(seconds)); }
    static Answer Zero() { return {Kind::Zero}; }
    static Answer Error() { return {Kind::Error}; }
    Answer Held(bool watchesToken = true) const {
        auto held = *this;
        held.hold = true;
        held.watchToken = watchesToken;
        return held;
    }
};

/// Answers calls from a script; after the last entry the last one repeats. Held calls wait on
/// the frame loop, so a loop reset frees them.
class FakeProvider : public Wendax::Timing::IDateTimeProvider {
public:
    explicit FakeProvider(std::vector<Answer> script);
    Platform::Task<Platform::DateTime> GetDateTimeAsync(Platform::CancellationToken token = {}) override;
    void SetScript(std::vector<Answer> script);
    /// Lets every held call answer (at the next frame).
    void Release();

    int Calls() const { return _state->calls; }
    int Active() const { return _state->active; }
    int MaxActive() const { return _state->maxActive; }
    Platform::CancellationToken LastToken() const { return _state->lastToken; }

private:
    struct State {
        std::vector<Answer> script;
        std::size_t next = 0;
        int calls = 0, active = 0, maxActive = 0, released = 0;
        Platform::CancellationToken lastToken;
    };
    std::shared_ptr<State> _state;
};

class ClockTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A configured production clock over the providers, logging to `logger` at every level.
    std::shared_ptr<Wendax::Timing::DateTimeService_Runtime> MakeService(
        std::vector<std::shared_ptr<Wendax::Timing::IDateTimeProvider>> providers);
    /// Runs the start-up to its end (frames of the default step).
    void Start(Wendax::Timing::DateTimeService_Runtime& service);
    /// The device clock now.
    static Platform::DateTime DeviceNow();
    /// A host with the clock module configured by `action`, started; returns its run.
    Platform::Task<void> StartHost(std::function<void(Wendax::Timing::DateTimeServiceConfig&)> action);

    // Player preferences in a fresh folder of their own.
    TestSupport::TempDataFolder data;
    std::shared_ptr<Vornis::IAppHost> host;

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    Wendax::Timing::DateTimeServiceConfig config;
};

}  // namespace ClockTests
