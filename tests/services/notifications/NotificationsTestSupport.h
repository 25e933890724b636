#pragma once
// A fixture for the notification tests: a clean notification centre, host and shared service,
// the localization service running with the reminder texts, and a device clock two hours ahead
// of UTC.
#include <memory>

#include "platform/runtime/Task.h"
#include "services/notifications/LocalNotificationsServiceConfig.h"
#include "support/FrameLoopFixture.h"

namespace NotificationsTests {

class NotificationsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// Starts the shared service with `config` and runs it to its end.
    void StartSharedService(Wendax::LocalNotifications::LocalNotificationsServiceConfig config = {});
    /// Frames until the task has finished (at most `limit`).
    template <class T>
    void Drive(const Platform::Task<T>& task, int limit = 20) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) RunFrames(1);
    }
};

}  // namespace NotificationsTests
