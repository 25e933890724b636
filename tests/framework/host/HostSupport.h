#pragma once
// Doubles shared by the framework host tests: a clean world per test, a bootstrap logger that
// keeps the host's step lines, and a splash view that records its calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CapturingHostBuilder.h"
#include "app/CommonAppHostBuilder.h"
#include "app/HostRun.h"
#include "app/IBootstrapLogger.h"
#include "app/ioc/ServiceContainer.h"
#include "framework/Resources.h"
#include "framework/host/WenAppSplash.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/core/Clock.h"
#include "platform/device/ApplicationInfo.h"
#include "support/FrameLoopFixture.h"

namespace HostSupport {

/// Frame loop helpers and a host run to its end.
class HostWorldTest : public TestSupport::FrameLoopTest {
protected:
    /// Frames of the default step until `predicate` holds (at most `limit` frames).
    template <class P>
    void RunUntil(P predicate, int limit = 1000) {
        for (int i = 0; i < limit && !predicate(); ++i) RunFrames(1);
    }
    static double Now() { return Platform::Clock::RealtimeSinceStartup(); }

    /// Builds a host made by `arrange`, runs it to the end and expects success.
    std::shared_ptr<Vornis::IAppHost> RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange,
                                              std::shared_ptr<Vornis::IBootstrapLogger> logger = nullptr) {
        return TestSupport::RunHostToEnd(
            [&](Vornis::IAppHostBuilder& builder) {
                if (logger) builder.SetBootstrapLogger(std::move(logger));
                arrange(builder);
            },
            1000);
    }
};

/// Keeps the names of the steps the host executes, in order ("== Execute action <name> [...]").
class StepLogger : public Vornis::IBootstrapLogger {
public:
    bool EnableAutostop() const override { return true; }
    bool IsRunning() const override { return _running; }
    std::shared_ptr<Vornis::BootstrapReports>& Reports() override { return _reports; }
    void Start() override { _running = true; }
    void Stop(bool, std::exception_ptr) override { _running = false; }
    void Log(int, const std::string& message) override {
        static const std::string prefix = "== Execute action ";
        if (message.rfind(prefix, 0) != 0) return;
        auto name = message.substr(prefix.size());
        steps.push_back(name.substr(0, name.find(" [")));
    }

    std::vector<std::string> steps;

private:
    bool _running = false;
    std::shared_ptr<Vornis::BootstrapReports> _reports;
};

/// What a RecordingSplash was asked to do; kept by the test, since the view frees itself.
struct SplashCalls {
    int shows = 0;
    int hides = 0;
    double shownAt = -1;  // real time, seconds
    double hiddenAt = -1;
};

/// A splash view that records its calls and destroys itself when hidden.
class RecordingSplash : public Wendax::WenAppSplash {
public:
    void Show(const Wendax::WenAppSplashConfig&) override {
        ++calls->shows;
        calls->shownAt = Platform::Clock::RealtimeSinceStartup();
    }
    void HideAndDestroy(const Wendax::WenAppSplashConfig&) override {
        ++calls->hides;
        calls->hiddenAt = Platform::Clock::RealtimeSinceStartup();
        Platform::Object::Destroy(&GetGameObject());
    }

    std::shared_ptr<SplashCalls> calls = std::make_shared<SplashCalls>();
};

using CapturingBuilder = TestSupport::CapturingHostBuilder;

}  // namespace HostSupport
