#pragma once
// Fixture for the asset tests: a fresh frame loop, content catalogue and host around each test,
// and a progress sink that keeps what it hears.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "assets/AssetStore.h"
#include "assets/IOperationProgress.h"
#include "platform/runtime/Task.h"
#include "support/FrameLoopFixture.h"

namespace AssetsTests {

class RecordingProgress : public Wendax::Assets::IOperationProgress {
public:
    void ReportStarted() override { events.push_back("started"); }
    void ReportCompleted(Wendax::Assets::OperationStatus status, std::exception_ptr exception) override {
        events.push_back("completed");
        finalStatus = status;
        finalException = exception;
    }

    std::vector<std::string> events;
    Wendax::Assets::OperationStatus finalStatus = Wendax::Assets::OperationStatus::None;
    std::exception_ptr finalException;
};

class AssetsTest : public TestSupport::FrameLoopTest {
protected:
    /// Frames until the task has finished (at most `limit`).
    template <class T>
    void Drive(const Platform::Task<T>& task, int limit = 20) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) RunFrames(1);
    }

    std::shared_ptr<Wendax::Assets::AssetStore> _store = std::make_shared<Wendax::Assets::AssetStore>();
};

}  // namespace AssetsTests
