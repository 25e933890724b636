#pragma once
// A character of the office: it stands, walks between its points along the navigation mesh, sits
// down on sitting points and stands up again, and may carry a screen pin that leads to the houses
// on the map or to the recycling yard. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/customisation/UiPin.h"
#include "map/office/INavMeshCharacter.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Event.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class OfficeCharactersController;

/// A place a character walks to: the transform's world position and forward.
class OfficePoint : public Platform::Component {
public:
    /// Editor drawing: a sphere of this radius and a line 3 units forward.
    static constexpr float GizmosSize = 0.5f;

    bool _isSittingPoint = false;

    bool IsSittingPoint() const { return _isSittingPoint; }
    Platform::Vector3 Position() const;
    Platform::Vector3 Direction() const;
    Platform::Quaternion Rotation() const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<OfficePoint>(*this); }
};

/// Where the houses pin leads now.
struct HousesPinTarget {
    enum class Kind { None, HouseScene, MapFocus };
    Kind kind = Kind::None;
    /// The level scene to load (HouseScene) or the map house to focus (MapFocus).
    std::string id;
    friend bool operator==(const HousesPinTarget&, const HousesPinTarget&) = default;
};

class OfficeCharacter : public Platform::Component, public INavMeshCharacter {
public:
    enum class State : std::int32_t { None = -1, Idle = 0, Walk = 1, SitDown = 2, Sitting = 3, StandUp = 4 };
    enum class PinType : std::int32_t { None = -1, Levels = 0, Houses = 1, Recycling = 2, Vizevo = 3 };

    /// Seconds of a clip's cross-fade; a one-shot clip calls back this long before its end.
    static constexpr float TransitionTime = 0.25f;
    /// Degrees per second of the turn at the end of a walk.
    static constexpr float TurnSpeed = 300.0f;
    /// The longest random wait between two walks.
    static constexpr float MaxWaitSeconds = 10.0f;
    /// Completed missions from which a Vizevo character shows.
    static constexpr std::int32_t VizevoMissions = 5;
    static constexpr float PinAnchorOffset = 2.0f;
    static constexpr float PinOwnOffset = 12.0f;
    /// The level source of a house opened from the pin.
    static constexpr const char* PinLevelSource = "office_wei_pin";
    /// Farther than this from its point after a move, the move found no path.
    static constexpr float ArrivalTolerance = 1.0f;

    // Scene settings.
    float _navSpeed = 5.0f;
    float _navRadius = 0.8f;
    float _navHeight = 6.0f;
    std::vector<Platform::ObjectRef<OfficePoint>> _points;
    std::shared_ptr<Platform::AnimationClip> _idle, _walk, _sitDown, _sitting, _standUp;
    PinType _pinType = PinType::None;
    Platform::ObjectRef<Platform::GameObject> _pinTransform;
    /// The pin's sprite by name.
    std::string _pinIcon;

    // INavMeshCharacter.
    Platform::GameObject& gameObject() const override { return GetGameObject(); }
    Platform::Rigidbody* Rigidbody() const override { return nullptr; }
    NavMeshCharacterAgent* CharacterAgent() const override { return _agent; }
    void SetCharacterAgent(NavMeshCharacterAgent* agent) override { _agent = agent; }
    float AgentSpeed() const override { return _navSpeed; }
    void SetAgentSpeed(float value) { _navSpeed = value; }
    float SpeedMultiplier() const override { return _speedMultiplier; }
    void SetSpeedMultiplier(float value) override { _speedMultiplier = value; }
    float AgentRadius() const override { return _navRadius; }
    float AgentHeight() const override { return _navHeight; }
    void Walk() override { SetState(State::Walk); }
    void Stay() override { SetState(State::Idle); }

    State ActiveState() const { return _activeState; }
    PinType GetPinType() const { return _pinType; }
    OfficePoint* CurrentPoint() const { return _currentPoint.Get(); }
    UiOfficePin* Pin() const { return _pin.Get(); }
    bool MovementsEnabled() const { return _enableCharacterMovements; }
    /// The wandering routine runs.
    bool IsWandering() const { return static_cast<bool>(_wandering); }

    /// Repeating the current state only runs the callback, at once. Idle and Sitting loop their
    /// clip (no callback); Walk, SitDown, StandUp play once and call back TransitionTime before
    /// the clip's end unless a later state comes first. Throws ArgumentOutOfRangeException
    /// ("state") for a value outside the enumeration.
    void SetState(State state, std::function<void()> callback = {});

    /// Levels, Houses: always; Recycling while recycling is available; Vizevo from the fifth
    /// completed mission; None never.
    bool IsCharacterShouldBeVisible() const;
    /// The houses pin's rule: a house being renovated, an unfinished house of an active event, or
    /// an unlocked map house other than the office.
    static bool IsHousePinEnabled();
    /// Where a tap on the houses pin leads: the renovated house's scene, the event house's scene,
    /// else the map focused on the first unlocked house; none when there is nothing.
    static HousesPinTarget HousesPinClickTarget();

    void CreatePin();
    void SetPinVisible(bool value);
    /// The object is active exactly when `value` and the visibility rule hold.
    void SetVisible(bool value);
    /// Active in the hierarchy only: teleport to the first point, then wander.
    void MoveToCharacterPoint();
    void TeleportToPoint(const OfficePoint& point);
    /// Ends the idle and sitting loops.
    void Release();
    void EnableMovements(bool value) { _enableCharacterMovements = value; }
    /// Dormant (nothing in the game calls it): the pin made and shown.
    void Init();
    /// Dormant: whether the pin's kind has news: Levels always, Houses by its rule, Recycling
    /// when an object can be loaded or claimed.
    bool ShowPinNotifications() const;

    /// The walk to a point as a routine stepped once a frame (stand up, move, turn, sit down).
    std::function<bool()> WalkToPointRoutine(OfficePoint& point);
    /// The turn to look along the point's direction at `degreesPerSecond`.
    std::function<bool()> TurnRoutine(const OfficePoint& point, float degreesPerSecond);
    /// The angle the turn from `from` to `to` covers, in degrees (0 when they nearly agree).
    static float TurnAngle(Platform::Quaternion from, Platform::Quaternion to);

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Seconds to wait before the next walk, uniform in [0, MaxWaitSeconds).
    virtual float RandomWait();
    /// A point index, uniform in [0, count).
    virtual int RandomPointIndex(int count);

private:
    Platform::AnimationPlayer* Player();
    OfficeCharactersController* Controller();
    const Platform::AnimationClip& ClipOf(State state) const;
    Platform::AnimationPlayerState* PlayClip(const Platform::AnimationClip& clip, std::function<void()> onEnd);
    void PlayLoop(State state);
    void StartWandering();
    /// Forgets the wandering routine's handle; false, for the routine to end with.
    bool StopWandering();
    void OnPinClicked();

    NavMeshCharacterAgent* _agent = nullptr;
    float _speedMultiplier = 0.0f;
    State _activeState = State::None;
    Platform::ObjectRef<Platform::AnimationPlayer> _player;
    Platform::ObjectRef<UiOfficePin> _pin;
    Platform::ObjectRef<OfficePoint> _currentPoint;
    bool _enableCharacterMovements = true;
    bool _playerUsed = false;
    Platform::RoutineHandle _wandering;
    std::vector<Platform::Subscription> _pinSubscriptions;
};

}  // namespace Game
