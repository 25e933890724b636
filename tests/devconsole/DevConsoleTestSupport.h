#pragma once
// Fixture and doubles for console tests: a fresh frame loop, host, input and culture per test,
// a console that records its hooks, and a host with a chosen clock.
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "devconsole/CustomConsoleWindow.h"
#include "devconsole/DevConsole.h"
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

/// Appends "<name>.opening" / "<name>.closed" to a shared trace.
class TraceWindow : public Vornis::DevConsole::CustomConsoleWindow {
public:
    TraceWindow(std::string name, std::vector<std::string>* trace) : _name(std::move(name)), _trace(trace) {}
    void OnConsoleOpening() override { _trace->push_back(_name + ".opening"); }
    void OnConsoleClosed() override { _trace->push_back(_name + ".closed"); }

private:
    std::string _name;
    std::vector<std::string>* _trace;
};

/// A console that keeps what it saw at initialisation and records its hooks.
class RecordingConsole : public Vornis::DevConsole::DevConsole {
public:
    std::vector<std::string> trace;
    std::vector<std::string> recordsAtInit;
    /// Set before the host runs to make OnInitialize throw.
    static inline bool failInit = false;

protected:
    void OnInitialize() override;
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
