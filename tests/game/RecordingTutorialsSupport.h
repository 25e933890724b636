#pragma once
// An overlay that records what it is asked to show, one line a call: "hand <object> <y offset>
// after <ms>", "shade <object>", "shade <object> <w>x<h>" (a hole of that size), "hide all".
#include <functional>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"

namespace GameTests {

class RecordingTutorials final : public Game::ITutorialFlow {
public:
    void HideAll() override { calls.push_back("hide all"); }
    void HideAllImmediate() override {}
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3& offset, float delay) override;
    void ShowShadeOver(Platform::Transform* target, std::function<void()> clicked) override;
    void ShowShadeAround(Platform::Transform* target, Platform::Vector2 size, float delay) override;
    /// The calls since the last Take.
    std::vector<std::string> Take();

    std::vector<std::string> calls;
};

}  // namespace GameTests
