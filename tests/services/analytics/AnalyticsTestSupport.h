#pragma once
// Analytics fixture: a started SDK over a fresh native stand-in, a fake game state, and the
// native calls made since the SDK finished starting.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/nativesdk/NativeSdk.h"
#include "services/analytics/IAnalyticsGameState.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace AnalyticsTests {

class FakeGameState : public Wendax::Analytics::IAnalyticsGameState {
public:
    std::int32_t PlayerLevel = 0;
    std::int32_t CompletedLevels = 0;
    bool CloudSaveEnabled = false;
    bool CloudSaveActivated = false;
    bool CloudSaveChangedManually = false;
    std::map<std::string, std::string> HouseIds;
    std::set<std::string> SoldScenes;

    std::int32_t PlayerLevelNumber() const override { return PlayerLevel; }
    std::int32_t CompletedLevelsCount() const override { return CompletedLevels; }
    bool IsCloudSaveServiceEnabled() const override { return CloudSaveEnabled; }
    bool IsCloudSaveActivated() const override { return CloudSaveActivated; }
    bool IsCloudSaveChangedManually() const override { return CloudSaveChangedManually; }
    std::optional<std::string> HouseIdForScene(const std::string& scene) const override {
        auto found = HouseIds.find(scene);
        return found != HouseIds.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    bool IsHouseSold(const std::string& scene) const override { return SoldScenes.count(scene) > 0; }
};

/// One operation and the one native call it must make, as the journal writes it.
struct PayloadCase {
    const char* Operation;
    std::function<void()> Send;
    std::string Expected;
};

/// "trackEvent(args)".
std::string Event(const std::string& args);

class AnalyticsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    Platform::NativeSdk::NativeSdk& Native() { return Platform::NativeSdk::NativeSdk::Instance(); }
    /// Runs the queued native calls, then returns every call made since start-up as
    /// "method(arg, ...)" texts.
    std::vector<std::string> Sent();
    /// The "trackEvent" calls since start-up, after running the queued ones.
    std::vector<Platform::NativeSdk::NativeCall> SentEvents();
    /// Each case must add exactly its expected call to the journal.
    void Check(const std::vector<PayloadCase>& cases);

    TestSupport::TempDataFolder _data;
    std::shared_ptr<FakeGameState> _state = std::make_shared<FakeGameState>();

private:
    std::vector<Platform::NativeSdk::NativeCall> SentCalls();

    std::size_t _startupCalls = 0;
};

}  // namespace AnalyticsTests
