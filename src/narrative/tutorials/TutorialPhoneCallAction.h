#pragma once
// The scripted finale of a tutorial level: placing the phone makes it ring, and the level
// completes without its result screen.
#include "narrative/tutorials/AbstractTutorial.h"
#include "platform/core/Type.h"
#include "platform/math/Vector3.h"

namespace Game {

class Stuff;

/// On the phone item (a Stuff of the same object). Its animations, delayed feedbacks and the
/// completion are tagged with it and die with it. Main thread.
class TutorialPhoneCallAction final : public Platform::Component {
public:
    static constexpr float JumpHeight = 0.1f;
    static constexpr int JumpsCount = 10;
    static constexpr float JumpDuration = 6.0f;
    static constexpr float VibroDelay = 0.25f;
    static constexpr float MessageDelay = 1.75f;
    static constexpr float CameraTime = 3.0f;
    static constexpr float CameraSize = 6.0f;
    static constexpr float CompleteDelay = 3.0f;
    static constexpr int ShakeFrom = -7, ShakeTo = 7;

    TutorialPhoneCallAction() = default;
    TutorialPhoneCallAction(const TutorialPhoneCallAction& other) : Component(other) {}

    bool IsRinging() const { return _ringing; }
    /// The rotation the shake adds whole degrees to, as the snap left it (0 .. 360).
    Platform::Vector3 RestAngles() const { return _angles; }

protected:
    void Start() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TutorialPhoneCallAction>(*this); }

private:
    void Ring(Stuff& phone);
    void HideLevelButtons() const;
    void CloseDoors(Stuff& phone) const;

    Platform::Subscription _snapped;
    Platform::Vector3 _angles;
    bool _ringing = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::TutorialPhoneCallAction, "Game.TutorialPhoneCallAction")
