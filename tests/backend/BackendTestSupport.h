#pragma once
// Fixture for the backend tests: a fresh frame loop, data folder and no attached host around each
// test, a host run driven to its end, a builder that only records steps, and a logger that keeps
// lines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CapturingHostBuilder.h"
#include "app/CommonAppHostBuilder.h"
#include "app/HostRun.h"
#include "app/ioc/ServiceContainer.h"
#include "framework/ILogger.h"
#include "framework/RecordingLogger.h"
#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace BackendTests {

using RecordingLogger = TestSupport::RecordingLogger;

using StepRecordingBuilder = TestSupport::CapturingHostBuilder;

class BackendTest : public TestSupport::FrameLoopTest {
protected:
    TestSupport::TempDataFolder _data;

    /// Builds a host from what `arrange` adds and runs it to its end.
    std::shared_ptr<Vornis::IAppHost> RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange) {
        return TestSupport::RunHostToEnd(arrange);
    }
};

/// Expects exactly one step with this name, layer CommonServices and queue Main.
inline void ExpectOneCommonServicesStep(const std::vector<std::shared_ptr<Vornis::IAppHostAction>>& steps,
                                        const std::string& name) {
    ASSERT_EQ(1u, steps.size());
    EXPECT_EQ(name, steps[0]->ServiceName());
    EXPECT_EQ(Vornis::AppHostLayer::CommonServices, steps[0]->Layer());
    EXPECT_EQ(Vornis::AppHostQueue::Main, steps[0]->Queue());
}

}  // namespace BackendTests
