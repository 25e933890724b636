#pragma once
// Fixture and doubles for console tests: a fresh frame loop, host, input and culture per test with
// the console's component kinds registered, a console that records its hooks, and a host with a
// chosen clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "devconsole/host/DevConsole.h"
#include "services/time/IDateTimeService.h"
#include "support/FrameLoopFixture.h"

namespace ConsoleTests {

class ConsoleTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds a host whose container holds `clock` (when given) as the IDateTimeService, and
    /// attaches it without running it.
    void AttachHostWith(std::shared_ptr<Wendax::Timing::IDateTimeService> clock);
    /// Runs the host until its run task ends; returns the task.
    Platform::Task<void> RunHost(Vornis::IAppHostBuilder& builder);

    std::shared_ptr<Vornis::IAppHost> host;
};

/// A console that records its hooks; OnInitialize runs `onInitialize` when set.
class RecordingConsole : public Vornis::DevConsole::DevConsole {
public:
    std::vector<std::string> trace;
    std::function<void(Vornis::DevConsole::IDevConsoleDesigner&)> onInitialize;
    /// Set before the host runs to make OnInitialize throw.
    static inline bool failInit = false;
    /// Run by every recording console's OnInitialize, when set.
    static inline std::function<void()> initHook;

protected:
    void OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) override;
    void OnConsoleOpening() override { trace.push_back("console.opening"); }
    void OnConsoleClosed() override { trace.push_back("console.closed"); }
};

/// A clock whose state a test sets; counts synchronisations.
class FakeClock : public Wendax::Timing::IDateTimeService {
public:
    bool enabled = true;
    bool synchronized = true;
    Platform::TimeSpan offset;
    int syncCalls = 0;

    bool IsEnabled() const override { return enabled; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return synchronized; }
    Platform::DateTime UtcNow() const override;
    Wendax::Timing::SyncStartedEvent& SyncStarted() override { return _syncStarted; }
    Wendax::Timing::SyncCompletedEvent& SyncCompleted() override { return _syncCompleted; }
    Wendax::Timing::DateTimeEvent& DateTimeChanged() override { return _dateTimeChanged; }
    Wendax::Timing::DateTimeEvent& SyncStateChanged() override { return _syncStateChanged; }
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken token = {}) override;
    using IDateTimeService::GetVerifiedDateTimeAsync;
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(bool forceSync,
                                                                               Platform::CancellationToken token = {}) override;

private:
    Wendax::Timing::SyncStartedEvent _syncStarted;
    Wendax::Timing::SyncCompletedEvent _syncCompleted;
    Wendax::Timing::DateTimeEvent _dateTimeChanged;
    Wendax::Timing::DateTimeEvent _syncStateChanged;
};

}  // namespace ConsoleTests
