#pragma once
// The overlay of a hand that follows the first finger, for recording demonstration videos: the
// developer console switches it on with a hand picture and off again. It listens to touches only
// in development builds.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"

namespace Game {

class GameplayInputActions;

enum class HandType : std::int32_t { White1 = 0, White2 = 1, RedNail1 = 2, RedNail2 = 3, RedNail3 = 4, Hand = 5 };

/// Scene component on the overlay's rectangle (a full-screen rectangle of the main canvas, the
/// pictures below it); main thread. Started: registers itself, measures its rectangle, listens
/// (development builds only), deactivates itself.
class HandForCreatives : public Platform::Component {
public:
    HandForCreatives();
    HandForCreatives(const HandForCreatives& other);
    ~HandForCreatives() override;

    /// The hand pictures, indexed by hand type.
    std::vector<Platform::ObjectRef<Platform::Image>> hands;
    HandType handType = HandType::White1;

    /// With an overlay: activates it and selects the picture of the type.
    static void EnableHand(HandType type);
    /// Deactivates the overlay.
    static void DisableHand();
    static HandForCreatives* Instance() { return _instance; }

    /// Hides every picture and selects the one at the type's index (none beyond the list).
    void SetHandType(HandType type);
    Platform::Image* CurrentHand() const { return _currentHand.Get(); }
    bool TouchDetected() const { return _touchDetected; }
    /// Where the picture stands for a finger at `screen`: the screen's fractions of the overlay's
    /// size, centred, raised by 60 while an item is dragged.
    Platform::Vector2 HandPosition(Platform::Vector2 screen, bool itemDragged) const;

    static constexpr float DragOffset = 60.0f;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HandForCreatives>(*this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FingerDown();
    void FingerUp();
    static bool ItemDragged();

    static inline HandForCreatives* _instance = nullptr;
    std::unique_ptr<GameplayInputActions> _input;
    std::vector<Platform::Subscription> _subscriptions;
    Platform::Vector2 _screenSize;
    Platform::ObjectRef<Platform::Image> _currentHand;
    bool _touchDetected = false;
};

}  // namespace Game
