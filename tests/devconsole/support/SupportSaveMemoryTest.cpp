// The save goes out in chunks: a 5 MB save is never held whole on its way to the server.
#include <gtest/gtest.h>

#include <fstream>

#include "devconsole/support/CaptureServerSupport.h"
#include "devconsole/support/SupportService.h"
#include "support/CountingAllocator.h"
#include "support/FrameLoopFixture.h"
#include "support/TemporaryFolder.h"

namespace {

class SupportSaveMemoryTest : public TestSupport::FrameLoopTest {};

TEST_F(SupportSaveMemoryTest, AFiveMegabyteSaveIsNeverHeldWhole) {
    constexpr std::size_t SaveBytes = 5 * 1000 * 1000;
    TestSupport::TemporaryFolder folder{"support-save-memory-test-"};
    const auto save = (folder.Path() / "save.json").string();
    {
        std::ofstream out(save, std::ios::binary);
        const std::string line(1000, 'm');
        for (std::size_t written = 0; written < SaveBytes; written += line.size()) out << line;
    }
    // The server counts the bytes and keeps none.
    SupportTests::CaptureServer server(false);
    Wendax::Support::SupportServiceConfig config;
    config.Endpoint = server.BaseUrl();
    config.AppId = "com.example.game";
    config.AppVersion = "1.2.3";
    config.AppToken = "token";
    auto& service = Wendax::Support::SupportService::Instance();
    service.Run(config);

    bool sent = false;
    const auto peak = TestSupport::PeakBytesDuring([&] {
        auto task = service.SendFeedbackRequest()->SetGameSavePath(save).SendAsync();
        sent = PumpUntil([&] { return task.IsCompleted(); }) && !task.IsFaulted();
    });
    ASSERT_TRUE(sent);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_GT(server.Requests()[0].BodyBytes, SaveBytes);
    // Buffers of the transfer and the chunk, far below the save.
    EXPECT_LT(peak, static_cast<long long>(SaveBytes / 5)) << peak;
}

}  // namespace
