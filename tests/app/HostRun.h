#pragma once
// Runs a host built from a test's modules to its end on the frame loop. Header only, for test
// programs that link the host library.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"

namespace TestSupport {

/// Builds a host from what `arrange` adds and runs frames until its run ends (at most
/// `maxFrames`); a run that failed or did not end fails the test.
inline std::shared_ptr<Vornis::IAppHost> RunHostToEnd(const std::function<void(Vornis::IAppHostBuilder&)>& arrange,
                                                      int maxFrames = 100) {
    auto builder = Vornis::AppHost::CreateDefault();
    arrange(*builder);
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    for (int i = 0; i < maxFrames && !run.IsCompleted(); ++i) Platform::FrameLoop::Instance().RunFrames(1);
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << (run.Error() ? Platform::FullText(run.Error()) : "still running");
    return host;
}

}  // namespace TestSupport
