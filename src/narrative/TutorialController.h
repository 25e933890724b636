#pragma once
// The tutorial overlays as the level and its input use them: the game camera the overlays follow,
// the shade that keeps new touches out, and the UI rectangles that block touches.
#include <vector>

#include "game/GameFlowLinks.h"
#include "game/input/InputLinks.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// A UI rectangle that keeps touches off the level while its object is active and its button (if
/// any) is interactable. It registers itself with the tutorial controller while enabled.
class TouchBlocker : public Platform::Component {
public:
    /// The button whose interactable state it follows; none blocks whenever it is active.
    void SetButton(Wendax::UI::WenButton* button) { _button = button; }
    /// Whether the screen point (pixels) lies inside the rectangle, seen by the UI camera.
    bool Covers(Platform::Vector2 screenPos) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TouchBlocker>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
};

/// The hint overlays; none is shown yet, so hiding them has nothing to do. Main thread.
class TutorialController final : public ITutorialFlow, public ITouchBlockers {
public:
    void HideAll() override {}
    /// Also forgets the game camera (the game layer's tear-down).
    void HideAllImmediate() override { _gameCamera = nullptr; }

    /// The camera the world-bound overlays follow: the running level's room camera or the map's.
    void SetGameCamera(Platform::Camera* camera) override { _gameCamera = camera; }
    Platform::Camera* GameCamera() const override { return _gameCamera.Get(); }
    /// The shade's object, set when the overlays exist; none keeps no touch out.
    void SetShade(Platform::GameObject* shade) { _shade = shade; }

    bool ShadeIsActive() const override;
    bool BlockTouch(Platform::Vector2 screenPos) const override;

    /// The blockers that are enabled, as they register themselves.
    static void Register(TouchBlocker& blocker);
    static void Unregister(TouchBlocker& blocker);

private:
    Platform::ObjectRef<Platform::Camera> _gameCamera;
    Platform::ObjectRef<Platform::GameObject> _shade;
};

}  // namespace Game
