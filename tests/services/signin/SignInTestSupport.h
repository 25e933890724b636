#pragma once
// A fixture for the sign-in tests: the game-services client reset around each test, a logger
// that keeps its lines, and a way to drive a task to its end on the frame loop.
#include <string>
#include <vector>

#include "framework/ILogger.h"
#include "framework/RecordingLogger.h"
#include "platform/mobile/GameServicesClient.h"
#include "platform/runtime/Task.h"
#include "support/FrameLoopFixture.h"

namespace SignInTests {

using RecordingLogger = TestSupport::RecordingLogger;

class SignInTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Platform::Mobile::GameServicesClient::SetPlayer("g-7", "Robin"); }

    /// Frames until the task has finished (at most `limit`).
    template <class T>
    void Drive(const Platform::Task<T>& task, int limit = 20) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) RunFrames(1);
    }
};

}  // namespace SignInTests
