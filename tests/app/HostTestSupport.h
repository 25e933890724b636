/*
 * Lets a host test see what a host did after the fact, by writing calls into plain containers that
 * the test reads. The logger keeps its calls in public fields, while the trace module writes to a
 * vector owned by the test, so several modules can share one vector and show their relative order.
 * Nothing here is locked, so the recorded calls must not overlap on different threads.
 */
#pragma once
// Doubles for host tests: a recording bootstrap logger and a module made of lambdas.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/IBootstrapLogger.h"
#include "support/FrameLoopFixture.h"

namespace HostTests {

// Start and Stop flip the running flag that IsRunning reports, and also leave a count or an entry,
// so a test can tell a logger stopped twice from one stopped once.
class RecordingBootstrapLogger : public Vornis::IBootstrapLogger {
public:
    bool EnableAutostop() const override { return autostop; }
    bool IsRunning() const override { return running; }
    // Returns the pointer itself by reference, so a caller can put a new object in it. It is null
    // until someone does.
    std::shared_ptr<Vornis::BootstrapReports>& Reports() override { return reports; }
    void Start() override {
        running = true;
        ++starts;
    }
    void Stop(bool success, std::exception_ptr error) override {
        running = false;
        stops.push_back({success, error});
    }
    void Log(int, const std::string& message) override { lines.push_back(message); }

    bool autostop = true;
    bool running = false;
    int starts = 0;
    std::shared_ptr<Vornis::BootstrapReports> reports;
    struct StopCall {
        bool success;
        std::exception_ptr error;
    };
    std::vector<StopCall> stops;
    std::vector<std::string> lines;
};

/// A module whose steps append "<name>.configure" / "<name>.run" to a trace.
class TraceModule : public Vornis::IAppHostModule {
public:
    // The trace is a borrowed pointer: it must not be null and must outlive the steps.
    TraceModule(std::string name, Vornis::AppHostLayer layer, std::vector<std::string>* trace,
                Vornis::AppHostQueue queue = Vornis::AppHostQueue::Main)
        : _name(std::move(name)), _layer(layer), _queue(queue), _trace(trace) {}

    // Both steps capture this and read the name and the trace when they run, so the module has to
    // stay alive until the host has run them. A module "a" leaves "a.configure" and "a.run" in the
    // trace.
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override {
        builder.AddConfigureAction(std::make_shared<Vornis::AppHostAction>(
            _layer, _queue, _name, [this](Vornis::IAppHost&) { _trace->push_back(_name + ".configure"); },
            "Trace." + _name + ".Configure"));
        builder.AddRunAction(std::make_shared<Vornis::AppHostAction>(
            _layer, _queue, _name, [this](Vornis::IAppHost&) { _trace->push_back(_name + ".run"); },
            "Trace." + _name + ".Run"));
    }
    std::string TypeFullName() const override { return "HostTests.TraceModule"; }

private:
    std::string _name;
    Vornis::AppHostLayer _layer;
    Vornis::AppHostQueue _queue;
    std::vector<std::string>* _trace;
};

class HostTest : public TestSupport::FrameLoopTest {};

}  // namespace HostTests
