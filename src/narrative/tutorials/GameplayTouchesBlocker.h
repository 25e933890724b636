#pragma once
// UI rectangles over which the level's and the map's gestures ignore touches.
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Registered while active; blocks while its object is active and its button (the one on its
/// own object, if any) is interactable. Main thread.
class GameplayTouchesBlocker final : public Platform::Component {
public:
    GameplayTouchesBlocker() = default;
    GameplayTouchesBlocker(const GameplayTouchesBlocker&) : Component() {}
    ~GameplayTouchesBlocker() override;

    /// Whether the screen point (pixels) lies in its rectangle, as its canvas maps touches.
    bool BlockTouch(Platform::Vector2 screenPos) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameplayTouchesBlocker>(*this); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetRegistered(bool registered);

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::RectTransform> _rect;
    /// Found on first use.
    mutable Platform::ObjectRef<Platform::Canvas> _canvas;
    bool _registered = false;
};

/// The blockers active now, in the order they registered; the list outlives scenes.
class GameplayTouchesBlockerSystem {
public:
    static void AddBlocker(GameplayTouchesBlocker& blocker);
    /// The first matching entry.
    static void RemoveBlocker(const GameplayTouchesBlocker& blocker);
    /// The first registered blocker that blocks answers; false when none does.
    static bool BlockTouch(Platform::Vector2 screenPos);
    static std::size_t Count();
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GameplayTouchesBlocker, "Game.GameplayTouchesBlocker")
