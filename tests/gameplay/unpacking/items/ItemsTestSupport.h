#pragma once
// What the item tests share beside the shelves' items (ShelvesTest::MakeSizedItem): a bare level
// whose record lives in the test and a recording haptics service.
#include <functional>
#include <string>
#include <vector>

#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "services/haptics/IHapticService.h"
#include "state/LevelData.h"

namespace ItemsTest {

/// A level that keeps its record in the test and never starts on its own (no game layer).
class RecordLevel : public Game::Level {
public:
    Game::LevelData data;
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

/// Counts the feedback asked for.
class RecordingHaptics : public Wendax::IHapticService {
public:
    std::vector<Wendax::HapticFeedbackType> feedback;
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    bool IsSupported() const override { return true; }
    void DoFeedback(Wendax::HapticFeedbackType type) override { feedback.push_back(type); }
    void DoMultipleFeedback(const Wendax::HapticMultipleFeedbackOptions&) override {}
    void StopMultipleFeedback(const std::string&) override {}
    bool IsEmphasisSupported() const override { return false; }
    void DoCustomFeedback(const Wendax::HapticEmphasisOptions&, Wendax::HapticFeedbackType) override {}
    void StartContinuousFeedback(const Wendax::HapticEmphasisContinuousOptions&) override {}
    void UpdateContinuousFeedback(const Wendax::HapticEmphasisOptions&) override {}
    void StopContinuousFeedback() override {}
};

}  // namespace ItemsTest
