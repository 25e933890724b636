#pragma once
// The badge the level HUD shows over an item dropped on an invalid place: it follows the item on
// screen, fades out after 3 s and goes at the next touch of the screen or when the item is gone.
#include <memory>

#include "game/level/LevelHudPanels.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/ScreenTapDetector.h"

namespace Game {

/// Scene component in the level HUD's InvalidStuffBadge slot. The fades carry the image and the
/// text as ids and run on game time. Main thread.
class InvalidStuffBadge : public Platform::Component, public IInvalidStuffBadge {
public:
    static constexpr float FadeDelay = 3.0f;
    static constexpr float FadeTime = 0.25f;
    /// How far above the item's visible top the badge points.
    static constexpr float HeightAboveItem = 0.5f;

    InvalidStuffBadge() = default;
    /// A copy takes the scene settings, not the item or the subscription.
    InvalidStuffBadge(const InvalidStuffBadge& other);

    Platform::ObjectRef<Platform::Image> image;
    Platform::ObjectRef<Platform::Text> text;
    Platform::ObjectRef<Wendax::UI::ScreenTapDetector> tapDetector;

    // IInvalidStuffBadge
    /// Nothing outside a level or for an object that is no item.
    void ShowForStuff(Platform::GameObject& stuff, Platform::Canvas& canvas) override;
    void Hide() override;
    bool IsShown() const;
    Stuff* LinkedStuff() const { return _stuff.Get(); }
    /// Puts the badge over its item; hides it once the item is gone.
    void Place();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InvalidStuffBadge>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartFade();

    Platform::ObjectRef<Stuff> _stuff;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::ObjectRef<Platform::Camera> _camera;
    bool _linked = false;
    Platform::Subscription _tap;
    bool _tapSubscribed = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::InvalidStuffBadge, "Game.InvalidStuffBadge")
